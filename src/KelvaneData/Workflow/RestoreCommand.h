#pragma once

#include "KelvaneData/Workflow/Tasks.h"

namespace KelvaneDataCore {
class CoreClass;
}

namespace KelvaneData {

class Activity;
class Dialogs;
class GameCheck;

/// Puts the game back as it was before any install.
class RestoreCommand {
public:
    RestoreCommand(KelvaneDataCore::CoreClass& core, GameCheck& check, Dialogs& dialogs, Activity& activity)
        : m_core(core), m_check(check), m_dialogs(dialogs), m_activity(activity) {}

    QCoro::Task<> RestorePatchFiles();
    /// The game's files are being changed.
    bool IsRestoring() const { return m_restoring; }

private:
    QCoro::Task<bool> RestoreIfWanted();

    KelvaneDataCore::CoreClass& m_core;
    GameCheck& m_check;
    Dialogs& m_dialogs;
    Activity& m_activity;
    bool m_restoring = false;
};

}  // namespace KelvaneData
