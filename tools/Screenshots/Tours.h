#pragma once

#include "Screenshots/Album.h"

// A tour installs Kelvane with the sample games, walks through a window and takes a picture at each stop.
namespace Screenshots {

void TourLauncher(const Album& album);
void TourVT5(const Album& album);

}  // namespace Screenshots
