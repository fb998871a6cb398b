#pragma once

#include <cstdint>

#include "KelvaneDataCore/Game/GameProfile.h"

namespace KelvaneDataCore {

/// A path as the games spell it: in lower case, with backslashes.
std::string ToGamePath(std::string_view path);

/// The hash under which the game's archives store a path. A file whose name was never found out lies in an
/// "__unknown" folder and is named by its hash.
std::uint64_t FileNameToHash(std::string_view path, GameType type);

}  // namespace KelvaneDataCore
