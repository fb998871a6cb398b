#include "VTKelvane/Launcher/SyncFlow.h"

#include "KelvaneData/Localisation/Languages.h"
#include "KelvaneData/Services/BackupSync.h"
#include "VTKelvane/Launcher/LauncherDialog.h"

namespace VTKelvane {
namespace {

using namespace KelvaneData;
using Languages::GetString;

constexpr int CancelButton = 0;
constexpr int DownloadButton = 1;

/// Keeps the spinner up until the work is done, and comes back with its result.
QCoro::Task<QString> Watch(LauncherDialog& dialog, QString progress, QCoro::Task<QString> work) {
    dialog.ShowLoading(GetString(TextId::SyncTitle), progress);
    const QString result = co_await work;
    auto hiding = dialog.Hide();
    co_await hiding;
    co_return result;
}

QCoro::Task<> Tell(LauncherDialog& dialog, QString result) {
    auto telling = dialog.Tell(GetString(TextId::SyncTitle), std::move(result));
    co_await telling;
}

QCoro::Task<> StoreLogin(BackupSync& sync, LauncherDialog& dialog) {
    auto question = dialog.AskForLogin(GetString(TextId::SyncTitle), GetString(TextId::SyncAskForLogin),
                                       {GetString(TextId::SyncCancel), GetString(TextId::SyncSaveLogin)});
    const int button = co_await question;
    if (button == CancelButton)
        co_return;
    auto saving = Watch(
        dialog, {}, sync.SyncSave(dialog.Host.toStdString(), dialog.User.toStdString(), dialog.Password.toStdString()));
    const QString result = co_await saving;
    auto telling = Tell(dialog, result);
    co_await telling;
}

/// `told` comes first, and stays up while the sync runs. The dialog has room for three lines.
QString After(const QString& told, const QString& text) {
    return told.isEmpty() ? text : told + ' ' + text;
}

/// Runs the sync and tells its result. What is damaged on the server can only be replaced, and only when the user
/// agrees; once a damaged file is replaced, the download that found it runs.
QCoro::Task<> Sync(BackupSync& sync, LauncherDialog& dialog, SyncMode mode, QString told = {}) {
    auto syncing = Watch(
        dialog, After(told, GetString(mode == SyncMode::Download ? TextId::SyncDownloading : TextId::SyncUploading)),
        sync.SyncSettings(mode));
    const QString result = co_await syncing;
    const QString text = After(told, result.isEmpty() ? GetString(TextId::SyncNoBackup) : result);
    if (const std::optional<SyncMode> remedy = sync.Remedy()) {
        auto asking = dialog.Ask(GetString(TextId::SyncTitle), text,
                                 {GetString(TextId::SyncCancel), GetString(TextId::SyncStartAfresh)});
        const int button = co_await asking;
        if (button == CancelButton)
            co_return;
        auto mending = Sync(sync, dialog, *remedy);
        co_await mending;
    } else if (sync.DownloadIsDue()) {
        auto downloading = Sync(sync, dialog, SyncMode::Download, text);
        co_await downloading;
    } else {
        auto telling = Tell(dialog, text);
        co_await telling;
    }
}

QCoro::Task<> Transfer(BackupSync& sync, LauncherDialog& dialog) {
    auto question =
        dialog.Ask(GetString(TextId::SyncTitle), GetString(TextId::SyncAskForDirection),
                   {GetString(TextId::SyncCancel), GetString(TextId::SyncDownload), GetString(TextId::SyncUpload)});
    const int button = co_await question;
    if (button == CancelButton)
        co_return;
    auto syncing = Sync(sync, dialog, button == DownloadButton ? SyncMode::Download : SyncMode::Upload);
    co_await syncing;
}

}  // namespace

QCoro::Task<> RunSyncFlow(BackupSync& sync, LauncherDialog& dialog) {
    return sync.SyncExists() ? Transfer(sync, dialog) : StoreLogin(sync, dialog);
}

}  // namespace VTKelvane
