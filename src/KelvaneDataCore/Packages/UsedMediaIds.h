#pragma once

#include <span>

#include "KelvaneDataCore/Game/GameProfile.h"

namespace KelvaneDataCore {

/// The media IDs below 1,000,000 that the game's own sounds have, ascending. None for a game without Wwise.
std::span<const int> LoadWwiseMediaIDs(GameType game);

}  // namespace KelvaneDataCore
