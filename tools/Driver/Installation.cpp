#include "Driver/Installation.h"

#include "Driver/Waiting.h"

namespace Driver {

Installation::Installation() {
    RunToEnd(KELVANE_CMAKE, {"--install", KELVANE_BUILD_DIR, "--prefix", BaseDir().c_str()});
}

void Installation::AddSampleGames() const {
    RunToEnd(KELVANE_BUILD_DIR "/tools/MakeSamples", {BaseDir().c_str(), GamesFolder().c_str()});
}

}  // namespace Driver
