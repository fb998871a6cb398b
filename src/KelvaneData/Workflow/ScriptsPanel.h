#pragma once

#include "KelvaneData/Workflow/Tasks.h"

namespace KelvaneDataCore {
class CoreClass;
class Package;
}  // namespace KelvaneDataCore

namespace KelvaneData {

class Activity;
class DescriptionPane;
class Dialogs;
class PackageDetails;
class PackageList;
class PanelState;

/// The panel that installs one script package at a time as the game's script.
class ScriptsPanel {
public:
    ScriptsPanel(KelvaneDataCore::CoreClass& core, PackageList& list, PackageDetails& details,
                 DescriptionPane& description, PanelState& panels, Dialogs& dialogs, Activity& activity)
        : m_core(core),
          m_list(list),
          m_details(details),
          m_description(description),
          m_panels(panels),
          m_dialogs(dialogs),
          m_activity(activity) {}

    /// Opens or closes the panel.
    void ScriptsToggle();
    /// While the panel is open, marks the package whose script the game has.
    void MarkInstalledScript();

    QCoro::Task<> ScriptsInstall(const KelvaneDataCore::Package& package);

private:
    KelvaneDataCore::CoreClass& m_core;
    PackageList& m_list;
    PackageDetails& m_details;
    DescriptionPane& m_description;
    PanelState& m_panels;
    Dialogs& m_dialogs;
    Activity& m_activity;
};

}  // namespace KelvaneData
