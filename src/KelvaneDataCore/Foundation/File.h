#pragma once

#include <filesystem>
#include <string_view>

#include "KelvaneDataCore/Foundation/Bytes.h"

namespace KelvaneDataCore {

class Folder;

/// An open regular file. It has no position, so any number of threads may read it at once.
/// Every failure is thrown with the file's path in its message.
class File {
public:
    static File OpenRead(const std::filesystem::path& path);
    enum class Access { Read, Append };
    /// The file `name` right in `folder`, when it is a file of its own: a link in its place, and a file that has other
    /// names too (a hard link), are refused, so that what is read or written reaches no other file. For Append a
    /// missing file is made, and whatever is written goes to its end, also while other processes add to it.
    static File OpenOwnIn(const Folder& folder, const std::filesystem::path& name, Access access);
    static File OpenReadWrite(const std::filesystem::path& path);
    /// Fails when the name is taken, by a link too.
    static File CreateNew(const std::filesystem::path& path, std::filesystem::perms permissions);

    File(File&& other) noexcept;
    File& operator=(File&& other) noexcept;
    ~File();

    const std::filesystem::path& Path() const { return m_path; }
    std::uint64_t Size() const;

    /// Fills `buffer` unless the file ends first; returns how much was read.
    std::size_t ReadSome(std::uint64_t offset, ByteSpan buffer) const;
    /// Exactly `length` bytes; a range that is not in the file is a FormatError before anything is allocated.
    Bytes Read(std::uint64_t offset, std::uint64_t length) const;

    void Write(std::uint64_t offset, ByteView bytes);
    /// Writes the pieces one after the other from `offset` on, in as few calls to the system as it allows.
    void Write(std::uint64_t offset, std::span<const ByteView> pieces);
    /// Adds to the end of a file opened for Append.
    void Append(ByteView bytes);
    void Truncate(std::uint64_t length);
    /// Returns once all that was written is on the disk.
    void Flush();
    /// The same for the contents, and for the rest only what reading them back needs (the size, not the times).
    void FlushData();

private:
    /// Opens `name` in the folder open at `folder`, which stands for the current folder when it is AT_FDCWD.
    File(int folder, const std::filesystem::path& name, std::filesystem::path path, int flags,
         std::filesystem::perms permissions = {});

    std::filesystem::path m_path;
    int m_descriptor;
};

Bytes ReadAllBytes(const std::filesystem::path& path);

/// Throws the system's last error as "Cannot <action> <path>: <reason>".
[[noreturn]] void ThrowFileError(std::string_view action, const std::filesystem::path& path);

}  // namespace KelvaneDataCore
