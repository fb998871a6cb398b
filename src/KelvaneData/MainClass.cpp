/*
 * Builds the parts of one edition window, connects them and runs them from start to end. Create
 * constructs the object, InitWindow then carries out the start sequence, and CloseWindow or
 * EndWithoutSaving winds it down, both by way of StopWork. The parts share the game data in
 * `Core`, the running work in `Work` and the settings in `Settings`. `Modes`, fixed at
 * construction from the command line, decides which steps of starting, loading and saving take
 * place.
 */
#include "KelvaneData/MainClass.h"

#include <QDir>
#include <QThread>

#include "KelvaneData/Settings/Configuration.h"
#include "KelvaneData/Settings/DataFile.h"
#include "KelvaneData/Settings/SettingsBackup.h"
#include "KelvaneData/Workflow/Dialogs.h"
#include "KelvaneData/Workflow/PackageFileTypes.h"
#include "KelvaneDataCore/Foundation/Logging.h"
#include "KelvaneDataCore/Install/Credits.h"

namespace fs = std::filesystem;
using namespace KelvaneDataCore;

namespace KelvaneData {
// The one place that catches what the constructor throws, whether from a member or from its body,
// so a caller has to test for null.
std::unique_ptr<MainClass> MainClass::Create(Launch launch, Dialogs& dialogs) {
    try {
        // The constructor is private, which rules out std::make_unique.
        return std::unique_ptr<MainClass>(new MainClass(std::move(launch), dialogs));
    } catch (const std::exception& error) {
        Logging::Write("Serious error during launch. Can't continue.");
        Logging::Write(error.what());
        dialogs.RequestExit();
        return nullptr;
    }
}

// Members are initialised in the order of their declaration in the class, not of this list. A part
// that receives another one must be declared after it. `Work` is missing from the list because it
// is default-constructed, between `Core` and `Panels`. Everything reads `m_launch`, since `launch`
// has been moved from by the first entry.
MainClass::MainClass(Launch launch, Dialogs& dialogs)
    : m_launch(std::move(launch)),
      m_dialogs(dialogs),
      m_tempFolder(m_launch.SystemTempDir.empty() ? ToPath(QDir::tempPath()) : m_launch.SystemTempDir),
      Modes{.Saves = m_launch.Args["saves"] == "true", .Scripts = m_launch.Args["scripts"] == "true"},
      Core(m_launch.Type, m_launch.BaseDir),
      Panels(m_launch.Type),
      Settings(Core.BaseDir, Core.Game, Core.Packages, m_categories, dialogs),
      Description(m_launch.Type, m_launch.Colors, m_tempFolder.Path(), Core.BaseDir, Core.Secrets),
      FirstRun(m_launch.Args, Core.LanguageList, Settings, Description, Panels),
      Check(Core, dialogs, Work),
      Locator(Core.Game, Check, Settings, dialogs, Work),
      Packing(Core, Check, Settings.Values, dialogs, Work),
      Restoring(Core, Check, dialogs, Work),
      Editors(Core, Panels, dialogs, Work),
      List(Core.Packages, Core.PackagesFolder(), m_categories, Settings.Values, Panels),
      Details(m_launch.Type, Core.Packages, List, Description, Panels, dialogs, Work, m_launch.HoverDelay),
      Loader(Core, m_categories, Settings, Panels, dialogs, Work, m_launch.WatchDelay),
      Scripts(Core, List, Details, Description, Panels, dialogs, Work),
      Unpacker(Core, dialogs, Work),
      Selection(Core.Packages, Core.Game, List, Details, Scripts, Unpacker, Settings, dialogs, Work),
      Presets(Core.Packages, Core.Game, List, Settings, dialogs, Work),
      Drops(Core, Presets, dialogs, Work),
      Report(Core.Packages, Core.Game, List, Description, Panels, Settings, dialogs, Work),
      Sites(LoadSites(DataFile(Core.BaseDir))),
      Saves(Core.BaseDir, m_launch.Type, Settings, Description, Panels, dialogs, Work),
      Updates(Sites.DownloadSite),
      Help(Description, Panels, Core.Game, Settings.Values, Updates),
      Wiki(Description, Panels, [this] { return CreditsMarkup(); }),
      Presence(Sites),
      Background(m_launch.Type),
      Snow(m_launch.Type),
      Lost(dialogs, Work) {
    CreateBackup(Core.BaseDir, BackupStamp());

    const DataFile dataFile(Core.BaseDir);
    Core.Threads = LoadMultithreadSettings(dataFile, QThread::idealThreadCount());
    Core.Secrets = LoadPackageSecrets(dataFile);
    Core.LanguageList = Languages::GetAllLanguages(dataFile);

    // With `this` as the receiver, these connections end together with the controller. Handlers
    // that start a coroutine hand it to Detach, as a signal cannot wait for it.
    connect(&Loader, &PackageReload::packagesReplaced, this, &MainClass::ShowNewPackages);
    connect(&Description, &DescriptionPane::dependencyLinkClicked, this,
            [this](const QString& link) { Detach(Selection.SelectDependencyPackages(link)); });
    // The image is looked up when the signal arrives, so the handler sees the settings as they are
    // then.
    connect(&Settings, &SettingsStore::backgroundImageRead, this,
            [this] { Background.RandomBackground(Settings.Values.BackgroundImage); });
    connect(&List, &PackageList::searched, this, [this](const QString& text) { Detach(Lost.EasterEggLost(text)); });
    connect(&Lost, &Countdown::ranOut, this, [this] { Detach(EndWithoutSaving()); });
    // Only connected here; InitWindow starts the timer if the presence is enabled.
    connect(&DiscordTimer, &QTimer::timeout, this, [this] { Presence.SetState(""); });
    // A saves folder chosen anew says where it now is, as the folder button's help does.
    connect(&Saves, &SavesManager::folderChanged, this, [this] { Help.UIHelpDescriptions("profile_path"); });

    Logging::Write("Running under Linux, some functions will not be available.");
}

// The members are still alive while this body runs, so workers that use them can end first.
// Cancelling comes before waiting, or the wait would last for the whole of the work. A destructor
// cannot co_await, hence the blocking call in place of Finish.
MainClass::~MainClass() {
    Core.CancelRequested.Request("the program's end");
    Work.FinishNow();
}

QCoro::Task<> MainClass::InitWindow() {
    // Held across every co_await below, until the coroutine ends, so that the whole start counts
    // as work.
    const Activity::Scope busy(Work);
    Snow.EasterEggSnow(Settings.Values.SnowEE, m_launch.Today);
    co_await Locator.DetectLaunchLocation(Core.BaseDir);
    co_await Settings.TellIfUnreadable();
    if (Modes.Saves)
        co_await Saves.ShowPanel();
    if (Modes.Scripts)
        Scripts.ScriptsToggle();
    // False as soon as either panel was asked for: such a start skips choosing the patch file, the
    // wiki pages, the loading texts and the update check.
    const bool wholeWindow = !Modes.Saves && !Modes.Scripts;
    if (wholeWindow) {
        co_await Locator.SelectPatchFile();
        Wiki.WikiLoadPages(DataFile(Core.BaseDir));
    }
    co_await LoadWithCommandLineFiles();
    if (wholeWindow) {
        Hints.LoadingTextsLoad(DataFile(Core.BaseDir), Core.Game.Profile);
        // Not awaited, so the rest of the start does not depend on how long the check takes.
        Detach(Updates.Updater());
    }
    if (Settings.Values.EnableDiscordPresence) {
        Presence.Connect(m_launch.Type);
        DiscordTimer.start(std::chrono::seconds(5));
        Presence.SetState("");  // the timer's first tick, at once
    }
}

// Installs the packages named on the command line one after another, in their order, and only then
// loads the list. A preset is put off until the packages are loaded, and a later one replaces an
// earlier one: of "a", "b" and "c", where "a" and "c" are presets and "b" is a package, "b" is
// installed and "c" imported.
QCoro::Task<> MainClass::LoadWithCommandLineFiles() {
    fs::path pendingPreset;
    for (const Arguments::Entry& argument : m_launch.Args.AsEnumerable()) {
        const fs::path file = argument.Key;
        if (PresetCommand::IsPreset(file))
            pendingPreset = file;
        else if (std::error_code unreadable; EndsLikePackage(argument.Key) && fs::is_regular_file(file, unreadable))
            co_await Drops.PackageInstall(file);
    }
    // A start for the saves alone loads no packages and imports no preset. With both modes set,
    // loading goes on.
    if (Modes.Saves && !Modes.Scripts)
        co_return;
    co_await Loader.LoadPackages(Modes.Scripts ? PackageReload::Watch::No : PackageReload::Watch::Yes);
    // Also reached with an empty path, when no preset was named.
    co_await Presets.Import(pendingPreset);
}

QCoro::Task<> MainClass::StopWork(std::string cause) {
    // Noted before the work is cancelled and awaited, since afterwards the restore is over and
    // could no longer be told from none at all.
    const bool restoring = Restoring.IsRestoring();
    if (Packing.IsInstalling())
        Logging::Write(
            "Ending while the game's files are being changed: the work stops at the next point from which "
            "the game can be restored.");
    // Must precede the wait below, which would otherwise last until the work had run its full
    // course.
    Core.CancelRequested.Request(std::move(cause));
    auto finishing = Work.Finish();
    co_await finishing;
    // A restore is not stopped halfway: once begun it runs to its end, from which the game needs nothing more.
    if (restoring) {
        Logging::Write(Restoring.HasBegun()
                           ? "Ending now that the restore under way has ended: a restore is not stopped halfway."
                           : "Ending before the restore began; the game's files are as they were.");
    }
}

// Settings are saved after the work has stopped, so no worker is still running while they are
// written. This does not request the program's exit, unlike EndWithoutSaving.
QCoro::Task<> MainClass::CloseWindow(std::string cause) {
    auto stopping = StopWork(std::move(cause));
    co_await stopping;
    // Until the first-run panel has been left, no settings file has been chosen and read.
    if (!Panels.FirstRunOpen()) {
        // The player has been told already that a file which cannot be read keeps none of their changes.
        constexpr auto untold = SettingsStore::WhenLeftAlone::OnlyLog;
        // The saves panel has its own way of saving and comes first, also when both modes are set;
        // a start for the scripts alone saves nothing.
        if (Modes.Saves)
            co_await Settings.SavesSaveSettings(untold);
        else if (!Modes.Scripts)
            co_await Settings.SaveSettings(untold);
    }
    if (Settings.Values.EnableDiscordPresence) {
        // Stopped before disconnecting, so that no further tick sets a state on a closed
        // connection.
        DiscordTimer.stop();
        Presence.Disconnect();
    }
    Logging::Write("Proper Kelvane exit.");
}

// Runs when the countdown is over. The exit is requested only once the work has stopped.
QCoro::Task<> MainClass::EndWithoutSaving() {
    auto stopping = StopWork("the countdown");
    co_await stopping;
    m_dialogs.RequestExit();
}

// Answers the loader's signal that the packages were replaced. The list comes last, when the
// viewer, the details and the script mark have already been dealt with.
void MainClass::ShowNewPackages() {
    Description.HideViewer();
    Details.Forget();
    Scripts.MarkInstalledScript();
    List.ShowNewPackages();
}

// Put together anew on each call, so the credits follow the languages and packages that `Core`
// holds at that moment.
QString MainClass::CreditsMarkup() const {
    return ToQString(Credits::ReturnBBCredits(m_launch.Type, {Core.LanguageList, &Core.Packages}));
}

}  // namespace KelvaneData
