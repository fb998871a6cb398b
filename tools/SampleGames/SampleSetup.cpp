/*
 * Lays out a sample game on disk with all that belongs to it. Make builds the game and its saves
 * below the games folder, then adds digests and a packages folder to the base folder.
 * WriteSettings is a separate step for callers that need a settings file.
 */
#include "SampleGames/SampleSetup.h"

#include "Builders/Files.h"
#include "KelvaneDataCore/Foundation/KVXDocument.h"
#include "SampleGames/SampleGame.h"

using namespace Builders;
using namespace KelvaneDataCore;
namespace fs = std::filesystem;

namespace SampleGames {
namespace {

std::vector<std::string> SaveFileNames(GameType type) {
    if (type == GameType::VT6)
        return {"character0_1.char.save", "saveSlot0_1.sav.save"};
    return {"1.save", "2.save"};
}

fs::path WriteSaves(const GameProfile& profile, const fs::path& gamesFolder) {
    fs::path folder = gamesFolder / "Saves" / profile.EditionTag;
    // VT2 keeps its saves one folder deeper, under the game's id.
    if (profile.Type == GameType::VT2)
        folder /= profile.FindAndGetGameID();
    std::uint64_t seed = 0;
    // Raising the seed first gives the two files seeds 1 and 2, so it differs between them.
    for (const std::string& name : SaveFileNames(profile.Type))
        WriteFile(folder / name, CompressibleNoise(4096, ++seed));
    return folder;
}

}  // namespace

SampleSetup SampleSetup::Make(GameType type, const fs::path& baseDir, const fs::path& gamesFolder) {
    const GameProfile& profile = GameProfile::Of(type);
    SampleSetup setup{baseDir, SampleGame(type).Build(gamesFolder / ("Vantrel " + profile.GameLabel)),
                      WriteSaves(profile, gamesFolder)};
    // Takes the built game, so it has to follow Build above.
    WriteGameDigests(baseDir, setup.Game);
    fs::create_directories(setup.PackagesFolder());
    return setup;
}

void SampleSetup::WriteSettings(const std::string& language) const {
    KVXElement settings("Settings");
    settings.Add("Language", language);
    settings.Add("PatchLocationLinux", Game.PatchFatPath);
    settings.Add("ProfileLocationLinux", SavesFolder);
    settings.Add("ZipPairs");
    KVXDocument(std::move(settings)).Save(BaseDir / (Game.Profile.SettingsSection() + ".xml"));
}

}  // namespace SampleGames
