// An edition's settings file, as the controller loads it at start and as the launcher reads its language.
#include "Builders/DataFile.h"
#include "ControllerDriver/ScriptedDialogs.h"
#include "KelvaneData/Settings/SettingsStore.h"
#include "KelvaneData/Settings/StartupLanguage.h"
#include "KelvaneDataCore/Game/Game.h"
#include "KelvaneDataCore/Packages/PackageSet.h"
#include "Support/Fuzzing.h"

using namespace KelvaneDataCore;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ByteView input(data, size);
    const GameProfile& profile = Fuzzing::Edition(input);
    const std::filesystem::path baseDir = Fuzzing::Scratch() / "Settings";
    // The comma expression lets a static initializer write the data file once per process, before
    // the first store is made.
    static const bool hasDataFile = (Builders::WriteDataFile(baseDir), true);
    (void)hasDataFile;

    // Game, dialogs and store are new on each run, so settings loaded from one input do not carry
    // over into the next.
    Game game(profile.Type);
    const PackageSet packages;
    const std::vector<KelvaneData::Category> categories;
    ControllerDriver::ScriptedDialogs dialogs;
    KelvaneData::SettingsStore settings(baseDir, game, packages, categories, dialogs);
    // The store decides the path, so it must exist before the file can be written, and the file
    // before it is loaded.
    Fuzzing::Write(settings.FilePath(), input);

    settings.LoadSettings(KelvaneData::SettingsStore::WindowSize::FromFile);
    KelvaneData::StoredLanguage(settings.FilePath());
    return 0;
}
