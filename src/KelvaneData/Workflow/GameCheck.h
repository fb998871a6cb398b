#pragma once

#include <string>
#include <vector>

#include "KelvaneData/Workflow/Tasks.h"

namespace KelvaneDataCore {
class CoreClass;
}

namespace KelvaneData {

class Activity;
class Dialogs;

/// The checks that precede every change to the game. Each tells the user what it found wrong.
class GameCheck {
public:
    GameCheck(KelvaneDataCore::CoreClass& core, Dialogs& dialogs, Activity& activity)
        : m_core(core), m_dialogs(dialogs), m_activity(activity) {}

    QCoro::Task<bool> WritePermission();

    /// Whether the game's files are good. Some failures end the program.
    QCoro::Task<bool> VerifyPatchFiles();
    /// The same, also for the archives that a coming install will rewrite.
    QCoro::Task<bool> VerifyPatchFiles(const std::vector<std::string>& extraArchives);

private:
    KelvaneDataCore::CoreClass& m_core;
    Dialogs& m_dialogs;
    Activity& m_activity;
};

}  // namespace KelvaneData
