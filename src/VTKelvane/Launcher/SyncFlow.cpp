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

/// What is damaged on the server can only be replaced, and only when the user agrees.
QCoro::Task<> OfferToReplace(BackupSync& sync, LauncherDialog& dialog, QString question, SyncMode remedy) {
    auto asking = dialog.Ask(GetString(TextId::SyncTitle), std::move(question),
                             {GetString(TextId::SyncCancel), GetString(TextId::SyncStartAfresh)});
    const int button = co_await asking;
    if (button == CancelButton)
        co_return;
    auto upload = Watch(dialog, GetString(TextId::SyncUploading), sync.SyncSettings(remedy));
    const QString result = co_await upload;
    auto telling = Tell(dialog, result);
    co_await telling;
}

QCoro::Task<> Transfer(BackupSync& sync, LauncherDialog& dialog) {
    auto question =
        dialog.Ask(GetString(TextId::SyncTitle), GetString(TextId::SyncAskForDirection),
                   {GetString(TextId::SyncCancel), GetString(TextId::SyncDownload), GetString(TextId::SyncUpload)});
    const int button = co_await question;
    if (button == CancelButton)
        co_return;
    auto transfer = button == DownloadButton
                        ? Watch(dialog, GetString(TextId::SyncDownloading), sync.SyncSettings(SyncMode::Download))
                        : Watch(dialog, GetString(TextId::SyncUploading), sync.SyncSettings(SyncMode::Upload));
    const QString result = co_await transfer;
    const std::optional<SyncMode> remedy = sync.Remedy();
    auto next = remedy ? OfferToReplace(sync, dialog, result, *remedy)
                       : Tell(dialog, result.isEmpty() ? GetString(TextId::SyncNoBackup) : result);
    co_await next;
}

}  // namespace

QCoro::Task<> RunSyncFlow(BackupSync& sync, LauncherDialog& dialog) {
    return sync.SyncExists() ? Transfer(sync, dialog) : StoreLogin(sync, dialog);
}

}  // namespace VTKelvane
