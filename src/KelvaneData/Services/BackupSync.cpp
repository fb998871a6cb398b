#include "KelvaneData/Services/BackupSync.h"

#include "KelvaneData/Localisation/Languages.h"
#include "KelvaneData/Services/FtpClient.h"
#include "KelvaneData/Services/RemoteBackup.h"
#include "KelvaneDataCore/Foundation/Logging.h"

using namespace KelvaneDataCore;

namespace KelvaneData {
namespace {

QString Failure(const std::exception& error) {
    Logging::WriteCaught("", error);
    return Languages::GetString(TextId::SyncFailed);
}

}  // namespace

bool BackupSync::SyncExists() const {
    return !m_loginIsUnreadable && SyncLogin::IsStored(m_baseDir);
}

QCoro::Task<QString> BackupSync::SyncSave(std::string host, std::string user, std::string password) {
    const SyncLogin login{std::move(host), std::move(user), std::move(password)};
    try {
        auto trying = m_network.Run([&](const std::stop_token& stop) {
            const FtpClient server(login, stop);
            login.Store(m_baseDir);
        });
        co_await trying;
    } catch (const std::exception& error) {
        co_return Failure(error);
    }
    m_loginIsUnreadable = false;
    co_return Languages::GetString(TextId::SyncLoginSaved);
}

QCoro::Task<QString> BackupSync::SyncSettings(SyncMode mode) {
    std::optional<SyncLogin> login;
    m_backupIsDamaged = false;
    try {
        login = SyncLogin::Load(m_baseDir);
        auto syncing = m_network.Run([&](const std::stop_token& stop) {
            FtpClient server(*login, stop);
            if (mode == SyncMode::Download) {
                if (!DownloadBackup(m_baseDir, server))
                    return QString();
            } else {
                UploadBackup(m_baseDir, server,
                             mode == SyncMode::Upload ? OverDamaged::Refuse : OverDamaged::StartAfresh);
            }
            return Languages::GetString(TextId::SyncDone);
        });
        co_return co_await syncing;
    } catch (const DamagedBackup& error) {
        Logging::WriteCaught("", error);
        m_backupIsDamaged = true;
        co_return Languages::GetString(TextId::SyncBackupDamaged);
    } catch (const std::exception& error) {
        m_loginIsUnreadable = !login;
        co_return Failure(error);
    }
}

}  // namespace KelvaneData
