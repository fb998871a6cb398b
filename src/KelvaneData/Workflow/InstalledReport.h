#pragma once

#include "KelvaneData/Workflow/Tasks.h"
#include "KelvaneDataCore/Packages/Selection.h"

namespace KelvaneDataCore {
struct Game;
}

namespace KelvaneData {

class Activity;
class DescriptionPane;
class Dialogs;
class PackageList;
class PanelState;
class SettingsStore;

/// Shows what the last install put into the game, and selects it again.
class InstalledReport {
public:
    InstalledReport(KelvaneDataCore::PackageSet& packages, const KelvaneDataCore::Game& game, PackageList& list,
                    DescriptionPane& description, PanelState& panels, SettingsStore& settings, Dialogs& dialogs,
                    Activity& activity)
        : m_packages(packages),
          m_game(game),
          m_list(list),
          m_description(description),
          m_panels(panels),
          m_settings(settings),
          m_dialogs(dialogs),
          m_activity(activity) {}

    QCoro::Task<> Show();
    void Close();
    /// Replaces the whole selection by the recorded one.
    QCoro::Task<> Reselect();

private:
    using Use = QCoro::Task<> (InstalledReport::*)(const KelvaneDataCore::Selection&);

    /// Tells the user when there is no record, or when it turns out to be of no use.
    QCoro::Task<> WithRecord(Use use);
    QCoro::Task<> ShowRecord(const KelvaneDataCore::Selection& record);
    QCoro::Task<> SelectRecord(const KelvaneDataCore::Selection& record);

    KelvaneDataCore::PackageSet& m_packages;
    const KelvaneDataCore::Game& m_game;
    PackageList& m_list;
    DescriptionPane& m_description;
    PanelState& m_panels;
    SettingsStore& m_settings;
    Dialogs& m_dialogs;
    Activity& m_activity;
};

}  // namespace KelvaneData
