#pragma once

#include <chrono>

#include "KelvaneData/Workflow/Category.h"
#include "KelvaneData/Workflow/PackagesWatcher.h"
#include "KelvaneData/Workflow/Tasks.h"

namespace KelvaneDataCore {
class CoreClass;
}

namespace KelvaneData {

class Activity;
class Dialogs;
class PanelState;
class SettingsStore;

struct SavedChoices;

/// Loads the packages folder: at the start, when the folder changes, and when the user clears the selection.
class PackageReload : public QObject {
    Q_OBJECT

public:
    /// The list is reloaded `watchDelay` after a change to the folder.
    PackageReload(KelvaneDataCore::CoreClass& core, std::vector<Category>& categories, SettingsStore& settings,
                  const PanelState& panels, Dialogs& dialogs, Activity& activity, std::chrono::milliseconds watchDelay);

    enum class Watch { Yes, No };

    /// The first load, with the choices of the settings as they were last read.
    QCoro::Task<> LoadPackages(Watch watch);

    /// The user's command to go back to every package's default selection.
    QCoro::Task<> ClearSelection();

    /// Whether nothing is open or under way that a reload would disturb.
    bool MainPanelActive() const;

signals:
    /// The core holds new packages, and the categories are theirs.
    void packagesReplaced();

private:
    QCoro::Task<> Refresh();
    QCoro::Task<> Load(const SavedChoices& choices);
    QCoro::Task<> WatchModifiedFilesDir();

    KelvaneDataCore::CoreClass& m_core;
    std::vector<Category>& m_categories;
    SettingsStore& m_settings;
    const PanelState& m_panels;
    Dialogs& m_dialogs;
    Activity& m_activity;
    PackagesWatcher m_watcher;
    Watch m_watch = Watch::No;
};

}  // namespace KelvaneData
