#pragma once

#include <filesystem>
#include <string>

namespace KelvaneData {

/// Whether that is the name of an edition's saves archive or of one of its settings files.
bool IsBackedUp(const std::string& fileName);

/// The local time as a backup's name: "yyyyMMdd_HHmmss".
std::string BackupStamp();

/// Copies the settings files and saves archives of all editions into `Backups/<stamp>` and keeps the newest twenty
/// such folders.
void CreateBackup(const std::filesystem::path& baseDir, const std::string& stamp);

}  // namespace KelvaneData
