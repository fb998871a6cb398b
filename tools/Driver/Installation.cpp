/*
 * Builds a throw-away installation by running CMake's install step and the sample maker as child
 * processes; RunToEnd throws when one fails, so a constructed object has a completed install.
 */
#include "Driver/Installation.h"

#include "Driver/Waiting.h"
#include "KelvaneDataCore/Foundation/KVXDocument.h"

namespace Driver {

Installation::Installation() {
    RunToEnd(KELVANE_CMAKE, {"--install", KELVANE_BUILD_DIR, "--prefix", BaseDir().c_str()});
}

void Installation::AddSampleGames() const {
    RunToEnd(KELVANE_BUILD_DIR "/tools/MakeSamples", {BaseDir().c_str(), GamesFolder().c_str()});
}

// The edition's settings file must already exist: "VT2" loads, extends and rewrites
// SettingsVT2.xml.
void Installation::AddSetting(const std::string& edition, const std::string& name, const std::string& value) const {
    const auto file = BaseDir() / ("Settings" + edition + ".xml");
    auto settings = KelvaneDataCore::KVXDocument::Load(file);
    settings.Root().Add(name, value);
    settings.Save(file);
}

}  // namespace Driver
