#include "KelvaneData/Workflow/PackageReload.h"

#include "KelvaneData/Settings/DataFile.h"
#include "KelvaneData/Settings/SettingsStore.h"
#include "KelvaneData/Workflow/Activity.h"
#include "KelvaneData/Workflow/Dependencies.h"
#include "KelvaneData/Workflow/Dialogs.h"
#include "KelvaneData/Workflow/FailureTexts.h"
#include "KelvaneData/Workflow/PanelState.h"
#include "KelvaneDataCore/CoreClass.h"
#include "KelvaneDataCore/Foundation/Logging.h"
#include "KelvaneDataCore/Foundation/Text.h"
#include "KelvaneDataCore/Packages/PackageLoader.h"

namespace fs = std::filesystem;
using namespace KelvaneDataCore;

namespace KelvaneData {
namespace {

using Languages::GetString;

constexpr qsizetype LongestNameList = 200;

QCoro::Task<> ReportForAnotherGame(Dialogs& dialogs, const std::vector<std::string>& packages) {
    if (packages.empty())
        co_return;
    const QString list = ToQString(Join(packages, ", "));
    const LangRepl names{{"differentGame", list.size() > LongestNameList ? list.left(LongestNameList) + "..." : list}};
    co_await dialogs.Message(TextId::ErrorTitle, TextId::PackagesForAnotherGame, names);
}

/// "Broken.a3: its data is damaged", a line for each file that failed or gave no package, in the player's language; the
/// log has the reason in detail.
QCoro::Task<> ReportFailed(Dialogs& dialogs, const PackageSet& packages) {
    std::vector<LoadFailure> failures = packages.FailedPackages;
    failures.insert(failures.end(), packages.LeftOutPackages.begin(), packages.LeftOutPackages.end());
    if (failures.empty())
        co_return;
    QStringList lines;
    for (const LoadFailure& failure : failures)
        lines.append(ToQString(failure.FileName) + ": " + LoadFailureText(failure));
    const LangRepl texts{{"errorPackages", DialogList(lines)}, {"log", ToQString(Logging::LogFile().string())}};
    co_await dialogs.Message(TextId::ErrorTitle, TextId::PackagesFailedToLoad, texts);
}

PackageLoadOptions LoadOptions(const CoreClass& core, const SavedChoices& choices) {
    return {core.BaseDir,     core.Threads.Packages, core.Secrets,
            choices.Packages, choices.Options,       Languages::PackageTranslations()};
}

}  // namespace

PackageReload::PackageReload(CoreClass& core, std::vector<Category>& categories, SettingsStore& settings,
                             const PanelState& panels, Dialogs& dialogs, Activity& activity,
                             std::chrono::milliseconds watchDelay)
    : m_core(core),
      m_categories(categories),
      m_settings(settings),
      m_panels(panels),
      m_dialogs(dialogs),
      m_activity(activity),
      m_watcher(watchDelay, [this] { return MainPanelActive(); }) {
    connect(&m_watcher, &PackagesWatcher::reloadDue, this, [this] { Detach(Refresh()); });
    // A reload held back by an open panel, such as the editor that saved the package, starts as soon as the panel has
    // closed, behind its loading dialog, rather than up to a delay later while the window looks ready.
    connect(&m_panels, &PanelState::changed, &m_watcher, &PackagesWatcher::AskAgain, Qt::QueuedConnection);
}

QCoro::Task<> PackageReload::LoadPackages(Watch watch) {
    m_watch = watch;
    return Load(m_settings.Choices());
}

QCoro::Task<> PackageReload::ClearSelection() {
    if (m_activity.IsBusy())
        co_return;
    const Activity::Scope busy(m_activity);

    const bool wanted = co_await m_dialogs.Confirm(TextId::ClearSelectionTitle, TextId::ClearSelectionQuestion);
    if (!wanted)
        co_return;
    m_settings.LoadSettings(SettingsStore::WindowSize::Keep);
    const SavedChoices onlyCategories{.Categories = m_settings.Choices().Categories};
    Logging::Write("Removed user selection of packages.");
    co_await Load(onlyCategories);
    co_await m_settings.SaveSettings();
}

bool PackageReload::MainPanelActive() const {
    return !m_activity.IsBusy() && !m_panels.SavesOpen() && !m_panels.EditorsOpen();
}

QCoro::Task<> PackageReload::Refresh() {
    const Activity::Scope busy(m_activity);
    Logging::Write("Refreshing packages...");
    m_settings.LoadSettings(SettingsStore::WindowSize::Keep);
    co_await Load(m_settings.Choices());
}

QCoro::Task<> PackageReload::Load(const SavedChoices& choices) {
    // Watched from the start, so that a file which is still being copied in is loaded again once it is complete.
    if (m_watch == Watch::Yes)
        co_await WatchModifiedFilesDir();

    // The list that the window shows stays whole until the new one is.
    Logging::Write("Loading packages...");
    co_await m_dialogs.Loading(TextId::LoadingPackagesTitle, TextId::LoadingPackages);
    PackageSet packages;
    std::vector<Category> categories;
    auto loading = m_activity.OnWorker([&] {
        try {
            packages = LoadPackagesC(m_core.Game, LoadOptions(m_core, choices));
            BuildPackagesDependencies(packages);
            categories = LoadCategories(packages, DataFile(m_core.BaseDir), choices.Categories);
        } catch (const std::exception& error) {
            Logging::WriteCaught("Error when loading packages!", error);
        }
    });
    co_await loading;
    m_core.Packages = std::move(packages);
    m_categories = std::move(categories);
    emit packagesReplaced();
    co_await m_dialogs.DialogClose();

    co_await ReportFailed(m_dialogs, m_core.Packages);
    co_await ReportForAnotherGame(m_dialogs, m_core.Packages.WrongGamePackageNames);
    Logging::Write("Packages loaded.");
}

QCoro::Task<> PackageReload::WatchModifiedFilesDir() {
    const fs::path folder = m_core.PackagesFolder();
    if (std::error_code unreadable; !fs::is_directory(folder, unreadable)) {
        co_await m_dialogs.Message(TextId::ErrorTitle, TextId::PackagesFolderMissing);
        m_dialogs.EndProgram();
    }
    m_watcher.WatchModifiedFilesDir(folder);
}

}  // namespace KelvaneData
