#pragma once

#include <filesystem>

namespace KelvaneData {

class FtpClient;

/// Makes the server's copy of the settings files and saves archives equal to those in the base folder.
void UploadBackup(const std::filesystem::path& baseDir, FtpClient& server);

/// The other way round; false when the server has no backup. Nothing here changes until all that differs has arrived
/// and has passed its check.
bool DownloadBackup(const std::filesystem::path& baseDir, FtpClient& server);

}  // namespace KelvaneData
