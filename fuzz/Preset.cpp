// A preset file, applied as the preset command applies it to the loaded packages. The command tells the user the file's
// name beside whatever the reader refuses, so the refusal need not name it.
#include "KelvaneDataCore/Packages/Preset.h"

#include "Builders/PackageBuilder.h"
#include "KelvaneDataCore/Foundation/Text.h"
#include "KelvaneDataCore/Packages/PackageLoader.h"
#include "Support/Fuzzing.h"

using namespace KelvaneDataCore;

namespace {

/// Two packages, one with an option, loaded anew for each preset.
PackageSet Loaded(const Game& game) {
    const PackageLoadOptions options{.BaseDir = Fuzzing::Scratch() / "Preset" / "Kelvane"};
    static const bool written = [&] {
        const std::filesystem::path folder = options.BaseDir / game.Profile.PackagesFolder();
        Builders::PackageBuilder("Plain").Write(folder / "Plain.a3");
        Builders::PackageBuilder("Choice")
            .Info(
                R"(<Options><Option ID="1" name="Size"><option name="Small"/><option name="Large"/></Option></Options>)")
            .Write(folder / "Choice.a3");
        return true;
    }();
    (void)written;
    return LoadPackagesC(game, options);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Game game = Game::AtRoot(GameType::VT5, Fuzzing::Scratch() / "Preset" / "Game");
    const std::filesystem::path file = Fuzzing::Scratch() / "Preset" / ("Fuzz" + std::string(PresetExtension));
    Fuzzing::Write(file, ByteView(data, size));

    PackageSet packages = Loaded(game);
    Fuzzing::Refused([&] {
        const KVXDocument document = KVXDocument::Load(file);
        const KVXElement& preset = document.RequiredElement(PresetRootName);
        if (GameType{ParseNumber<int>(preset.RequiredElement("GameType").Value())} == game.Profile.Type)
            PresetImportRead(preset, packages, game);
    });
    return 0;
}
