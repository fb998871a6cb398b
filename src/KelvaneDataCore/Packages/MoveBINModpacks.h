#pragma once

#include <filesystem>

#include "KelvaneDataCore/Game/GameProfile.h"

namespace KelvaneDataCore {

/// Moves the edition's mod packs that the user left in the base folder into its packages folder, if that exists.
/// It overwrites nothing; the first error is logged and leaves the rest for the next start.
void MoveBINModpacks(const std::filesystem::path& baseDir, const GameProfile& profile);

}  // namespace KelvaneDataCore
