/*
 * Restores the game's files from their backups when the player agrees. The patch files must verify
 * first, then RestoreIfWanted looks for backups, asks, and runs the restore on a worker; only a
 * restore that was carried out leads to a second verification. The activity stays busy throughout.
 */
#include "KelvaneData/Workflow/RestoreCommand.h"

#include <QScopedValueRollback>

#include "KelvaneData/Workflow/Activity.h"
#include "KelvaneData/Workflow/Dialogs.h"
#include "KelvaneData/Workflow/GameCheck.h"
#include "KelvaneDataCore/CoreClass.h"
#include "KelvaneDataCore/Foundation/Logging.h"

using namespace KelvaneDataCore;

namespace KelvaneData {

QCoro::Task<> RestoreCommand::RestorePatchFiles() {
    if (m_activity.IsBusy())
        co_return;
    const Activity::Scope busy(m_activity);

    const bool verified = co_await m_check.VerifyPatchFiles();
    if (!verified)
        co_return;

    LangRepl failure;
    try {
        const bool restored = co_await RestoreIfWanted();
        if (restored)
            co_await m_check.VerifyPatchFiles();
        co_return;
    } catch (const std::exception& error) {
        Logging::WriteCaught("Error when restoring the game files!", error);
        failure = {{"error", error.what()}};
    }
    co_await m_dialogs.Message(TextId::RestoreTitle, TextId::RestoreFailed, failure);
}

QCoro::Task<bool> RestoreCommand::RestoreIfWanted() {
    Logging::Write("Restoring patch files...");
    auto search = m_activity.OnWorker([this] { return m_core.HasBackups(); });
    const bool changed = co_await search;
    if (!changed) {
        Logging::Write("No files changed.");
        co_await m_dialogs.Message(TextId::RestoreTitle, TextId::NothingToRestore);
        co_return false;
    }
    const bool wanted = co_await m_dialogs.Confirm(TextId::RestoreTitle, TextId::RestoreQuestion);
    if (!wanted)
        co_return false;

    {
        // Set only after the player agrees, and put back when the block is left, by an exception
        // as well.
        const QScopedValueRollback restoring(m_restoring, true);
        // Cleared before the work is handed over, or HasBegun would still answer for the previous
        // restore. The worker sets it just before it touches the files.
        m_begun = false;
        auto work = m_dialogs.WhileLoading(TextId::RestoreTitle, TextId::Restoring, m_activity, [this] {
            m_begun = true;
            m_core.Restore();
        });
        co_await work;
    }
    co_await m_dialogs.Message(TextId::RestoreTitle, TextId::Restored);
    co_return true;
}

}  // namespace KelvaneData
