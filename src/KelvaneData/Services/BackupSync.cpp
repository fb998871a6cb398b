/*
 * Runs the backup's operations on the network worker and turns each outcome into a text for the
 * user. SyncSettings also records what it found damaged; Remedy reads that to offer the next mode,
 * which the caller passes back to SyncSettings. Every sync first clears these findings, so they
 * describe the last one alone.
 */
#include "KelvaneData/Services/BackupSync.h"

#include "KelvaneData/Localisation/Languages.h"
#include "KelvaneData/Services/FtpClient.h"
#include "KelvaneData/Services/RemoteBackup.h"
#include "KelvaneDataCore/Foundation/Logging.h"

using namespace KelvaneDataCore;

namespace KelvaneData {
namespace {

bool IsUpload(SyncMode mode) {
    // Both repairing modes count as uploads too.
    return mode != SyncMode::Download;
}

/// Names the cause where the user can act on it.
QString Failure(const std::exception& error, std::optional<SyncMode> mode = std::nullopt) {
    Logging::WriteCaught("", error);
    if (const auto* tooLong = dynamic_cast<const ListingTooLongError*>(&error)) {
        // As an FTP program shows the folder, the login's own being the top one.
        std::string_view folder = tooLong->Folder;
        if (folder.ends_with('/'))
            folder.remove_suffix(1);
        const QString shown = folder.empty() ? QString("/") : ToQString(folder);
        // The count is of line ends in the part that was read, so 0 means that not even one entry
        // was complete.
        if (tooLong->Entries == 0)
            return Languages::GetString(TextId::SyncListingTooLong, {{"folder", shown}});
        return Languages::GetString(TextId::SyncListingTooLongCounted,
                                    {{"folder", shown}, {"count", QString::number(tooLong->Entries)}});
    }
    const auto* failed = dynamic_cast<const FtpError*>(&error);
    // An error of another type is treated as Other, so `failed` is not null in the cases that use
    // it.
    switch (failed ? failed->Failure : FtpFailure::Other) {
        case FtpFailure::OnlyNewerTls: return Languages::GetString(TextId::SyncOnlyNewerTls);
        case FtpFailure::NoTls: return Languages::GetString(TextId::SyncNoTls);
        case FtpFailure::LoginRefused: return Languages::GetString(TextId::SyncLoginRefused);
        case FtpFailure::CertificateUntrusted: return Languages::GetString(TextId::SyncCertificateUntrusted);
        case FtpFailure::ConnectionLost:
            // The command is the one that FtpClient gave to the failed request. A loss during any
            // but STOR and RETR, such as a listing, gets the general text.
            if (failed->Command == "STOR")
                return Languages::GetString(TextId::SyncLostWhileSending, {{"file", BackedUpName(failed->Path)}});
            // An upload fetches nothing but the server's list of its files, before it changes anything.
            if (failed->Command == "RETR" && mode && IsUpload(*mode))
                return Languages::GetString(TextId::SyncLostWhileFetchingList);
            // Has to come after the check for uploads, which would otherwise name the list as if
            // it were one of the user's files.
            if (failed->Command == "RETR")
                return Languages::GetString(TextId::SyncLostWhileFetching, {{"file", BackedUpName(failed->Path)}});
            return Languages::GetString(TextId::SyncConnectionLost);
        case FtpFailure::Other: break;
    }
    return Languages::GetString(TextId::SyncFailed);
}

}  // namespace

std::optional<SyncMode> BackupSync::Remedy() const {
    // One sync sets at most one of the two findings, since each comes from a different exception.
    if (m_backupIsDamaged)
        return SyncMode::UploadOverDamaged;
    if (!m_replaceableFile.empty())
        return SyncMode::ReplaceDamagedFile;
    return std::nullopt;
}

bool BackupSync::SyncExists() const {
    return !m_loginIsUnreadable && SyncLogin::IsStored(m_baseDir);
}

QCoro::Task<QString> BackupSync::SyncSave(std::string host, std::string user, std::string password) {
    const SyncLogin login{std::move(host), std::move(user), std::move(password)};
    try {
        auto trying = m_network.Run([&](const std::stop_token& stop) {
            // The constructor connects and logs in, and throws when that fails, so a login that
            // does not work never reaches Store.
            const FtpClient server(login, stop);
            login.Store(m_baseDir);
        });
        co_await trying;
    } catch (const std::exception& error) {
        co_return Failure(error);
    }
    // Only now does SyncExists count the login again, after an earlier one could not be loaded.
    m_loginIsUnreadable = false;
    co_return Languages::GetString(TextId::SyncLoginSaved);
}

QCoro::Task<QString> BackupSync::SyncSettings(SyncMode mode) {
    std::optional<SyncLogin> login;
    // Copied before the member is cleared below, because the worker needs the name later.
    const std::string damagedFile = mode == SyncMode::ReplaceDamagedFile ? m_replaceableFile : std::string();
    m_backupIsDamaged = false;
    m_replaceableFile.clear();
    m_downloadIsDue = false;
    try {
        // When this throws, `login` stays empty, which is how the last handler tells an unreadable
        // login from a failed sync.
        login = SyncLogin::Load(m_baseDir);
        auto syncing = m_network.Run([&](const std::stop_token& stop) {
            FtpClient server(*login, stop);
            switch (mode) {
                case SyncMode::Upload: UploadBackup(m_baseDir, server, OverDamaged::Refuse); break;
                case SyncMode::UploadOverDamaged: UploadBackup(m_baseDir, server, OverDamaged::StartAfresh); break;
                case SyncMode::ReplaceDamagedFile:
                    ReplaceBackupFile(m_baseDir, server, damagedFile);
                    return Languages::GetString(TextId::SyncFileReplaced, {{"file", damagedFile}});
                case SyncMode::Download:
                    // False leads to the empty text that stands for a server without a backup.
                    if (!DownloadBackup(m_baseDir, server))
                        return QString();
                    break;
            }
            return Languages::GetString(TextId::SyncDone);
        });
        QString result = co_await syncing;
        // Reached only when nothing was thrown, so a failed replacement does not ask for a
        // download.
        m_downloadIsDue = mode == SyncMode::ReplaceDamagedFile;
        co_return result;
    } catch (const DamagedBackup& error) {
        Logging::WriteCaught("", error);
        // Makes Remedy offer UploadOverDamaged.
        m_backupIsDamaged = true;
        co_return Languages::GetString(TextId::SyncBackupDamaged);
    } catch (const DamagedBackupFile& error) {
        Logging::WriteCaught("", error);
        std::error_code unknown;
        // With an error code, a path that cannot be examined counts as no copy instead of throwing
        // out of this handler.
        const bool isHere = std::filesystem::is_regular_file(m_baseDir / error.Name, unknown);
        if (isHere)
            m_replaceableFile = error.Name;
        co_return Languages::GetString(isHere ? TextId::SyncFileDamaged : TextId::SyncFileDamagedNoCopy,
                                       {{"file", error.Name}});
    } catch (const std::exception& error) {
        // A failure after loading, such as a lost connection, leaves the stored login valid for
        // SyncExists.
        m_loginIsUnreadable = !login;
        co_return Failure(error, mode);
    }
}

}  // namespace KelvaneData
