#pragma once

#include <atomic>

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
    /// The game's files are being changed, or are about to be.
    bool IsRestoring() const { return m_restoring; }
    /// The last restore's worker has begun, from which it runs to its end.
    bool HasBegun() const { return m_begun; }

private:
    QCoro::Task<bool> RestoreIfWanted();

    KelvaneDataCore::CoreClass& m_core;
    GameCheck& m_check;
    Dialogs& m_dialogs;
    Activity& m_activity;
    bool m_restoring = false;
    std::atomic<bool> m_begun = false;
};

}  // namespace KelvaneData
