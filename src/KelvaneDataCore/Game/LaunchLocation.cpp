/*
 * Tells whether the program sits in a temporary folder or inside the game, and logs the reason if
 * so. The temporary folder is tested first and wins.
 */
#include "KelvaneDataCore/Game/LaunchLocation.h"

#include "KelvaneDataCore/Foundation/Logging.h"
#include "KelvaneDataCore/Foundation/Text.h"

namespace fs = std::filesystem;

namespace KelvaneDataCore {

LaunchLocation DetectLaunchLocation(const fs::path& baseDir, const GameProfile& profile) {
    // Joining with "" adds a closing slash, so a base folder of "/tmp" becomes "/tmp/" and
    // matches, while "/template" does not.
    const std::string folders = ToLower((baseDir / "").native());
    if (folders.find("/temp/") != std::string::npos || folders.find("/tmp/") != std::string::npos) {
        Logging::Write("Kelvane is in temp directory. Exiting.");
        return LaunchLocation::TempFolder;
    }
    // Covers the game root, its `bin` folder and the data folder.
    if (fs::exists(baseDir / "bin" / profile.ExeName) || fs::exists(baseDir / profile.ExeName) ||
        fs::exists(baseDir / profile.PatchArchive())) {
        Logging::Write("Kelvane is in game directory. Exiting.");
        return LaunchLocation::GameFolder;
    }
    return LaunchLocation::Allowed;
}

}  // namespace KelvaneDataCore
