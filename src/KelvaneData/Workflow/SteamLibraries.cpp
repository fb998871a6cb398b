/*
 * Looks for the game under a few likely folder names in each library and gives the path of its
 * patch FAT, or nothing when no folder fits.
 */
#include "KelvaneData/Workflow/SteamLibraries.h"

#include "KelvaneDataCore/Foundation/Logging.h"
#include "KelvaneDataCore/Foundation/Text.h"
#include "KelvaneDataCore/Game/Game.h"

namespace fs = std::filesystem;
using namespace KelvaneDataCore;

namespace KelvaneData {
namespace {

bool IsThere(const Game& game) {
    // An error while looking counts as not there, so an unreadable library doesn't stop the
    // search.
    std::error_code unreadable;
    // Vantrel 6 ships without a patch archive.
    return fs::is_regular_file(game.PatchFatPath, unreadable) ||
           (game.Profile.Type == GameType::VT6 && fs::is_regular_file(game.ExePath(), unreadable));
}

}  // namespace

std::vector<fs::path> SteamDeckLibraries() {
    return {"/home/deck/.steam/steam/steamapps/common", "/run/media/mmcblk0p1/steamapps/common",
            "/home/deck/Documents"};
}

std::optional<fs::path> FindInLibraries(const GameProfile& profile, const std::vector<fs::path>& libraries) {
    Logging::Write("Running under Linux, expected Steam Deck, trying to find the game via default SD path...");
    const std::string exact = "Vantrel " + profile.GameLabel;
    const std::string joined = "Vantrel" + profile.GameLabel;

    std::optional<fs::path> found;
    for (const fs::path& library : libraries) {
        for (const std::string& name : {exact, joined, ToLower(exact), ToLower(joined)}) {
            const Game game = Game::AtRoot(profile.Type, library / name);
            // After a first find only the exact name can replace it. For label "6", "vantrel6" in
            // the first library gives way to "Vantrel 6" in the second; of two exact finds the
            // later one stays.
            if ((!found || name == exact) && IsThere(game)) {
                found = game.PatchFatPath;
                Logging::Write("Got game path by default Steam Deck location.");
            }
        }
    }
    return found;
}

}  // namespace KelvaneData
