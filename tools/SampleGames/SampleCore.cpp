/*
 * Runs the engine on a sample game: the constructor builds the game, Add writes packages, Select
 * or Install loads them, and GameFile reads a result back. Packages have to be added before
 * Select, which loads what the folder holds at that moment.
 */
#include "SampleGames/SampleCore.h"

#include "KelvaneDataCore/Game/GameArchive.h"
#include "KelvaneDataCore/Packages/PackageLoader.h"

using namespace KelvaneDataCore;

namespace SampleGames {

// Members are initialised in the order the class declares them, and Setup needs Folder just as
// Core needs Setup, so that order must stay.
SampleCore::SampleCore(GameType type)
    : Setup(SampleSetup::Make(type, Folder / "Kelvane", Folder / "Games")), Core(type, Setup.BaseDir) {
    Core.Game.PatchFatPath = Setup.Game.PatchFatPath;
}

void SampleCore::Add(const std::string& fileName, const Builders::PackageBuilder& package) const {
    package.Write(Core.PackagesFolder() / fileName);
}

void SampleCore::Select(const std::vector<std::string>& fileNames) {
    if (Core.VerifyPatchFiles() != GameStatus::Good)
        throw std::runtime_error("The sample game does not verify.");
    PackageLoadOptions options{.BaseDir = Core.BaseDir, .Secrets = Core.Secrets};
    for (const std::string& name : fileNames)
        options.SavedPackageSelections[name] = true;
    Core.Packages = LoadPackagesC(Core.Game, options);
    // A selection is only a name in a map, so this turns a name without a loaded package into an
    // error.
    for (const std::string& name : fileNames) {
        if (!Core.Packages.FindNamed(name))
            throw std::runtime_error(name + " did not load.");
    }
}

PackResult SampleCore::Install(const std::vector<std::string>& fileNames) {
    Select(fileNames);
    return Core.Pack(false).Result;
}

std::optional<std::string> SampleCore::GameFile(std::string_view gamePath, const std::string& archive) const {
    const ArchiveFiles files(archive.empty() ? Core.Game.PatchFatPath : Data(archive));
    const std::optional<Bytes> content = GameArchive::Current(files, Core.Game.Profile).Read(gamePath);
    return content ? std::optional<std::string>(AsText(*content)) : std::nullopt;
}

}  // namespace SampleGames
