#pragma once

#include <filesystem>

#include "KelvaneDataCore/Foundation/Errors.h"

namespace KelvaneData {

class FtpClient;

/// The server's list of its files cannot be read, so nothing in its backup can be trusted.
class DamagedBackup : public KelvaneDataCore::FormatError {
public:
    using FormatError::FormatError;
};

/// Whether an upload may go over a backup whose list cannot be read, by starting a new one.
enum class OverDamaged { Refuse, StartAfresh };

/// Makes the server's copy of the settings files and saves archives equal to those in the base folder. Whenever the
/// upload is broken off, the server's list describes the files that it holds: each arrives under a staged name, and is
/// listed before it takes its own name.
void UploadBackup(const std::filesystem::path& baseDir, FtpClient& server, OverDamaged overDamaged);

/// The other way round; false when the server has no backup. Nothing here changes until all that differs has arrived
/// and has passed its check.
bool DownloadBackup(const std::filesystem::path& baseDir, FtpClient& server);

}  // namespace KelvaneData
