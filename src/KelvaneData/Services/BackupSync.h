#pragma once

#include <filesystem>
#include <optional>

#include "KelvaneData/Services/NetworkWorker.h"

namespace KelvaneData {

enum class SyncMode {
    Upload = 0,
    Download = 1,
    /// An upload that starts a new backup in place of one that is damaged.
    UploadOverDamaged = 2,
    /// Sends this computer's copy of the file whose copy on the server the last download found damaged, and nothing
    /// else.
    ReplaceDamagedFile = 3,
};

/// The backup of all editions' settings and saves on an FTP server of the user's choice.
/// Each operation comes back with the text to show; the log has the reason for a failure.
class BackupSync {
public:
    explicit BackupSync(std::filesystem::path baseDir) : m_baseDir(std::move(baseDir)) {}

    /// Whether a login is stored. One that has failed to open does not count, so that the user is asked for it again.
    bool SyncExists() const;

    /// Tries the login, and stores it when it works.
    QCoro::Task<QString> SyncSave(std::string host, std::string user, std::string password);

    /// The text is empty after a download from a server that has no backup.
    QCoro::Task<QString> SyncSettings(SyncMode mode);
    /// Whether the last sync found the server's backup damaged and left it alone.
    bool BackupIsDamaged() const { return m_backupIsDamaged; }
    /// The sync that mends what the last one found damaged on the server and left alone, when this computer has
    /// what it takes.
    std::optional<SyncMode> Remedy() const;
    /// Whether the last sync replaced a damaged file, so that the download that found it has yet to run.
    bool DownloadIsDue() const { return m_downloadIsDue; }

private:
    std::filesystem::path m_baseDir;
    bool m_loginIsUnreadable = false;
    bool m_backupIsDamaged = false;
    /// The file whose copy on the server the last download found damaged, when this computer has one.
    std::string m_replaceableFile;
    bool m_downloadIsDue = false;
    NetworkWorker m_network;
};

}  // namespace KelvaneData
