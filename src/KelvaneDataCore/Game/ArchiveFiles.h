#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace KelvaneDataCore {

/// Every backup, of an archive or of any other game file, has this extension and begins with this magic.
inline constexpr std::string_view BackupExtension = ".plevBak";
inline constexpr std::string_view BackupMagic = "Plev";

inline std::filesystem::path BackupPathOf(std::filesystem::path file) {
    return file += BackupExtension;
}

/// The files that make up one game archive, whether they exist or not.
struct ArchiveFiles {
    explicit ArchiveFiles(const std::filesystem::path& fat);

    /// The archive that a package names relative to `folder`; none when the name is no FAT's. Throws UnsafePathError.
    static std::optional<ArchiveFiles> Named(std::string_view name, const std::filesystem::path& folder);

    std::filesystem::path Fat;
    std::filesystem::path Dat;
    std::filesystem::path Backup;
    std::filesystem::path SkipPack;

    /// Whether both the FAT and the DAT exist.
    bool Exists() const;
    bool HasBackup() const;
};

}  // namespace KelvaneDataCore
