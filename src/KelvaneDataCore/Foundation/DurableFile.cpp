/*
 * Changes files so that a crash leaves either the old state or the new one. New content goes into
 * a randomly named file beside the target, is flushed, and is renamed over the target; then the
 * folder is flushed so that the new name lasts too. Copying and replacing go through
 * FileReplacement, and moving does so only between file systems. The names of unfinished files
 * follow a fixed pattern, by which leftovers are found again.
 */
#include "KelvaneDataCore/Foundation/DurableFile.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "KelvaneDataCore/Foundation/Helpers.h"
#include "KelvaneDataCore/Foundation/PackageFileStream.h"

namespace fs = std::filesystem;

namespace KelvaneDataCore {
namespace {

constexpr std::string_view UnfinishedExtension = ".kvtmp";
constexpr auto AsTheUmaskAllows = static_cast<fs::perms>(0666);

/// A file's name is part of its folder, which has to be flushed by itself.
void FlushFolderOf(const fs::path& path) {
    const fs::path folder = path.has_parent_path() ? path.parent_path() : ".";
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return;  // a folder may be writable without being readable
    const int result = ::fsync(descriptor);
    // close may change errno, which is still needed for the check and the error below.
    const int reason = errno;
    ::close(descriptor);
    errno = reason;
    // EINVAL: this file system has no such flush.
    if (result != 0 && reason != EINVAL)
        ThrowFileError("write", folder);
}

std::optional<fs::perms> PermissionsOf(const fs::path& path) {
    std::error_code missing;
    const fs::file_status status = fs::status(path, missing);
    return fs::is_regular_file(status) ? std::optional(status.permissions()) : std::nullopt;
}

// The same folder means the same file system, without which rename could not replace the target in
// one step.
fs::path UnfinishedPathBeside(const fs::path& target) {
    return target.parent_path() / ("." + Helpers::RandomString().append(UnfinishedExtension));
}

/// The content's own name means nothing to the player: an error names the file that it is to become.
template <class Work>
auto AsTarget(const fs::path& target, Work work) {
    try {
        // The error code is kept, so callers can still tell one cause from another. Errors of
        // other types pass through unchanged.
        return work();
    } catch (const std::system_error& error) {
        throw std::system_error(error.code(), "Cannot write " + target.string());
    }
}

}  // namespace

FileReplacement::FileReplacement(fs::path target, std::optional<fs::perms> permissions)
    : m_target(std::move(target)),
      m_permissions(permissions ? permissions : PermissionsOf(m_target)),
      m_content(AsTarget(m_target, [&] {
          // Content that is to get set permissions stays readable by the owner alone until Commit
          // applies them. This reads m_target and m_permissions, which therefore have to be
          // declared before m_content.
          return File::CreateNew(UnfinishedPathBeside(m_target), m_permissions ? OwnerOnly : AsTheUmaskAllows);
      })) {}

FileReplacement::~FileReplacement() {
    if (!m_committed)
        ::unlink(m_content.Path().c_str());
}

void FileReplacement::Append(ByteView bytes) {
    // Writes at the current end, even after a writer has gone back through Content().
    AsTarget(m_target, [&] { m_content.Write(m_content.Size(), bytes); });
}

void FileReplacement::Append(InputStream& source) {
    // Only the writing is wrapped in AsTarget, so an error in reading the source keeps its own
    // text.
    source.CopyTo([this](ByteView portion) { Append(portion); });
}

void FileReplacement::Commit() {
    // Done before the rename, so the target does not appear with the temporary permissions.
    if (m_permissions) {
        std::error_code unsupported;  // games often lie on file systems that know no permissions
        fs::permissions(m_content.Path(), *m_permissions, unsupported);
    }
    // Flushed before the rename; otherwise a crash could leave the target's name on incomplete
    // content.
    AsTarget(m_target, [&] { m_content.Flush(); });
    if (std::rename(m_content.Path().c_str(), m_target.c_str()) != 0)
        ThrowFileError("replace", m_target);
    // Set before the folder is flushed, since that may throw when the new file is already in place
    // and there is nothing left to unlink.
    m_committed = true;
    FlushFolderOf(m_target);
}

void ReplaceFile(const fs::path& target, ByteView content, std::optional<fs::perms> permissions) {
    FileReplacement replacement(target, permissions);
    replacement.Append(content);
    replacement.Commit();
}

void CopyFile(const fs::path& source, const fs::path& target) {
    PackageFileStream content(source);
    FileReplacement replacement(target, PermissionsOf(source));
    replacement.Append(content);
    replacement.Commit();
}

void MoveFile(const fs::path& source, const fs::path& target) {
    if (std::rename(source.c_str(), target.c_str()) == 0) {
        FlushFolderOf(target);
    } else if (errno == EXDEV) {
        // A crash between these two steps leaves both files, not neither.
        CopyFile(source, target);
        RemoveFile(source);
    } else {
        ThrowFileError("move", source);
    }
}

void RemoveFile(const fs::path& path) {
    // ENOTDIR means that a parent in the path is no folder, so the file cannot exist either.
    if (::unlink(path.c_str()) == 0)
        FlushFolderOf(path);
    else if (errno != ENOENT && errno != ENOTDIR)
        ThrowFileError("delete", path);
}

void CreateFolders(const fs::path& folder) {
    if (folder.empty() || fs::is_directory(folder))
        return;
    // Parents come first: for "a/b/c" with only "a" present, "a/b" is made and flushed into "a",
    // then "a/b/c" into "a/b".
    CreateFolders(folder.parent_path());
    // Another process may have made the folder since the check above, which is as good as making
    // it here.
    if (::mkdir(folder.c_str(), 0777) != 0 && (errno != EEXIST || !fs::is_directory(folder)))
        ThrowFileError("create", folder);
    FlushFolderOf(folder);
}

void RemoveFolderIfEmpty(const fs::path& folder) {
    // POSIX lets rmdir report a folder that is not empty as either ENOTEMPTY or EEXIST.
    if (::rmdir(folder.c_str()) == 0)
        FlushFolderOf(folder);
    else if (errno != ENOTEMPTY && errno != EEXIST && errno != ENOENT && errno != ENOTDIR)
        ThrowFileError("delete", folder);
}

bool IsUnfinishedFile(const fs::path& path) {
    // Only the names that UnfinishedPathBeside gives, so that nobody else's file is taken for one.
    const std::string name = path.filename().native();
    if (!name.starts_with('.') || !name.ends_with(UnfinishedExtension))
        return false;
    // Cuts off the leading dot and the six characters of the extension, leaving the random part.
    const std::string_view random = std::string_view(name).substr(1, name.size() - 1 - UnfinishedExtension.size());
    return random.size() == Helpers::RandomStringLength &&
           std::ranges::all_of(random, [](unsigned char c) { return std::isalnum(c); });
}

std::vector<fs::path> FindUnfinishedFiles(const fs::path& folder) {
    std::vector<fs::path> files = Helpers::FindFilesBelow(folder, UnfinishedExtension);
    std::erase_if(files, [](const fs::path& file) { return !IsUnfinishedFile(file); });
    return files;
}

void RemoveUnfinishedFiles(const fs::path& folder) {
    // The list is complete before the first deletion, so deleting does not disturb the search.
    for (const fs::path& file : FindUnfinishedFiles(folder))
        RemoveFile(file);
}

}  // namespace KelvaneDataCore
