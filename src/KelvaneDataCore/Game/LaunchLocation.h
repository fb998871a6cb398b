#pragma once

#include <filesystem>

#include "KelvaneDataCore/Game/GameProfile.h"

namespace KelvaneDataCore {

/// In a temporary folder the user's packages and saves would not last; in the game's they would mix with its files.
enum class LaunchLocation { Allowed, TempFolder, GameFolder };

/// Logs why, when the program must not run from `baseDir`.
LaunchLocation DetectLaunchLocation(const std::filesystem::path& baseDir, const GameProfile& profile);

}  // namespace KelvaneDataCore
