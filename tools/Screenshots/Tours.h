#pragma once

#include "KelvaneDataCore/Game/GameProfile.h"
#include "Screenshots/Album.h"

// A tour installs Kelvane with the sample games, walks through a window and takes a picture at each stop.
namespace Screenshots {

void TourLauncher(const Album& album);
void TourEdition(const Album& album, KelvaneDataCore::GameType type);
/// Only the pickers and the saves, in German.
void TourPickers(const Album& album, KelvaneDataCore::GameType type);

}  // namespace Screenshots
