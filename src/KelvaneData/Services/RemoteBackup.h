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

/// The server's copy of a file that its list names is missing, or is not the file that the list describes.
class DamagedBackupFile : public KelvaneDataCore::FormatError {
public:
    DamagedBackupFile(std::string name, const std::string& message) : FormatError(message), Name(std::move(name)) {}

    std::string Name;
};

/// Whether an upload may go over a backup whose list cannot be read, by starting a new one.
enum class OverDamaged { Refuse, StartAfresh };

/// The name of the file of the base folder that a path of the backup on the server stands for, staged or not.
std::string BackedUpName(const std::string& path);

/// Makes the server's copy of the settings files and saves archives equal to those in the base folder. Whenever the
/// upload is broken off, the server's list describes the files that it holds: each arrives under a staged name, and is
/// listed before it takes its own name. A listed file that the server lacks, or holds at another size, is sent again.
void UploadBackup(const std::filesystem::path& baseDir, FtpClient& server, OverDamaged overDamaged);

/// Sends this computer's copy of the file `name` in place of the server's, which a download found damaged, and changes
/// nothing else there. It is staged and listed as in an upload.
void ReplaceBackupFile(const std::filesystem::path& baseDir, FtpClient& server, const std::string& name);

/// The other way round; false when the server has no backup. Nothing here changes until all that differs has arrived
/// and has passed its check, and the server has the rest at its size: the first file that fails is thrown as
/// DamagedBackupFile.
bool DownloadBackup(const std::filesystem::path& baseDir, FtpClient& server);

}  // namespace KelvaneData
