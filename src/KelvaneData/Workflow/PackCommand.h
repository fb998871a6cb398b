/*
 * Runs one install at a time, from the check of the selection to the closing message. The
 * references are not owned, so what they name has to outlive any Pack still under way.
 */
#pragma once

#include "KelvaneData/Workflow/Tasks.h"

namespace KelvaneDataCore {
class CoreClass;
}

namespace KelvaneData {

class Activity;
class Dialogs;
class GameCheck;

struct SettingsValues;

/// Installs the selected packages into the game.
class PackCommand {
public:
    PackCommand(KelvaneDataCore::CoreClass& core, GameCheck& check, const SettingsValues& settings, Dialogs& dialogs,
                Activity& activity)
        : m_core(core), m_check(check), m_settings(settings), m_dialogs(dialogs), m_activity(activity) {}

    QCoro::Task<> Pack();
    /// The game's files are being changed.
    bool IsInstalling() const { return m_installing; }

private:
    KelvaneDataCore::CoreClass& m_core;
    GameCheck& m_check;
    const SettingsValues& m_settings;
    Dialogs& m_dialogs;
    Activity& m_activity;
    // True only while the core packs on the worker, not during the check or the dialogs.
    bool m_installing = false;
};

}  // namespace KelvaneData
