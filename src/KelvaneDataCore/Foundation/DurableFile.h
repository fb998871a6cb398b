#pragma once

#include <filesystem>
#include <optional>

#include "KelvaneDataCore/Foundation/File.h"
#include "KelvaneDataCore/Foundation/InputStream.h"

// Changes to files that are on the disk when they return, and that a crash finds either done or not begun.
namespace KelvaneDataCore {

/// For files that hold a secret.
inline constexpr auto OwnerOnly = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;

/// The new content of a file, written beside it. Until Commit, and for good without it, the old file stays as it is.
class FileReplacement {
public:
    /// Without `permissions` an existing file keeps its own.
    explicit FileReplacement(std::filesystem::path target, std::optional<std::filesystem::perms> permissions = {});
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;
    ~FileReplacement();

    void Append(ByteView bytes);
    void Append(InputStream& source);

    /// For writers that go back over what they wrote, and for checking it before Commit.
    File& Content() { return m_content; }

    /// Flushes the new content and renames it over the target.
    void Commit();

private:
    std::filesystem::path m_target;
    std::optional<std::filesystem::perms> m_permissions;
    File m_content;
    bool m_committed = false;
};

/// Creates or replaces `target` through a FileReplacement.
void ReplaceFile(const std::filesystem::path& target, ByteView content,
                 std::optional<std::filesystem::perms> permissions = {});

/// Creates or replaces `target` with the content of `source`.
void CopyFile(const std::filesystem::path& source, const std::filesystem::path& target);

/// Replaces an existing target. Between file systems the source goes only once the target is complete.
void MoveFile(const std::filesystem::path& source, const std::filesystem::path& target);

/// A file that is not there counts as removed.
void RemoveFile(const std::filesystem::path& path);

/// Makes `folder` and whichever of its parents are missing.
void CreateFolders(const std::filesystem::path& folder);

/// Leaves a folder that holds anything as it is.
void RemoveFolderIfEmpty(const std::filesystem::path& folder);

/// Whether this is the name of a FileReplacement's content: still being written, or left behind by a crash.
bool IsUnfinishedFile(const std::filesystem::path& path);

/// What crashes left behind in `folder` and its sub-folders.
std::vector<std::filesystem::path> FindUnfinishedFiles(const std::filesystem::path& folder);

/// Deletes what crashes left behind in `folder` and its sub-folders, where nobody may be writing just now.
void RemoveUnfinishedFiles(const std::filesystem::path& folder);

}  // namespace KelvaneDataCore
