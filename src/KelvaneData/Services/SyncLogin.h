#pragma once

#include <filesystem>
#include <string>

namespace KelvaneData {

/// The login to the user's FTP server. Backup.xml holds it sealed under a random passphrase, which lies beside it in
/// Backup.key; only the user can read either.
struct SyncLogin {
    std::string Host;  ///< may end in ":port"
    std::string User;
    std::string Password;

    static bool IsStored(const std::filesystem::path& baseDir);
    /// Throws when either file is missing or damaged, or when they do not belong together.
    static SyncLogin Load(const std::filesystem::path& baseDir);
    void Store(const std::filesystem::path& baseDir) const;
};

}  // namespace KelvaneData
