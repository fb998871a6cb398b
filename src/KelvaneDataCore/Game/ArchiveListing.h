#pragma once

#include "KelvaneDataCore/Game/Game.h"

namespace KelvaneDataCore {

/// Every archive under the data folder as the game shipped it: the patch archive first, the others by path.
/// One that cannot be read is logged and lists nothing.
std::vector<ArchiveListing> ListArchives(const Game& game, int threads);

}  // namespace KelvaneDataCore
