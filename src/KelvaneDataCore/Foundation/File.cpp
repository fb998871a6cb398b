/*
 * Keeps a regular file open through its descriptor and closes it on destruction. The factory
 * functions differ only in flags and checks; they share the private constructor, which opens the
 * file and refuses what is not a regular one. Reads and the Write calls pass their own offset to
 * the system, while Append relies on the flag that OpenOwnIn sets. Failed system calls end in
 * ThrowFileError, which reads errno, so no other call may come between the two.
 */
#include "KelvaneDataCore/Foundation/File.h"

#include <algorithm>
#include <cerrno>
#include <system_error>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include "KelvaneDataCore/Foundation/Errors.h"
#include "KelvaneDataCore/Foundation/Folder.h"

namespace fs = std::filesystem;

namespace KelvaneDataCore {

// O_NONBLOCK only keeps a pipe under a file's name from hanging the open; regular files ignore it.
File::File(int folder, const fs::path& name, fs::path path, int flags, fs::perms permissions)
    : m_path(std::move(path)),
      m_descriptor(::openat(folder, name.c_str(), flags | O_CLOEXEC | O_NONBLOCK, static_cast<mode_t>(permissions))) {
    // Only with O_NOFOLLOW does ELOOP mean a link in the file's place; otherwise it stands for
    // links that lead in a circle, which the general error below reports.
    if (m_descriptor < 0 && errno == ELOOP && (flags & O_NOFOLLOW) != 0)
        throw std::runtime_error("Cannot open " + m_path.string() + ": it is a link.");
    if (m_descriptor < 0)
        ThrowFileError("open", m_path);
    struct stat status {};
    // The destructor does not run for an object whose constructor throws, so the descriptor has to
    // be closed here.
    if (::fstat(m_descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(m_descriptor);
        throw std::runtime_error("Cannot open " + m_path.string() + ": it is not a file.");
    }
}

File File::OpenRead(const fs::path& path) {
    return {AT_FDCWD, path, path, O_RDONLY};
}

File File::OpenOwnIn(const Folder& folder, const fs::path& name, Access access) {
    // The system takes the umask's bits away from these: with a umask of 022 a new file gets 0644.
    constexpr auto AsTheUmaskAllows = static_cast<fs::perms>(0666);
    RequireFileName(name, folder);
    const int flags = access == Access::Read ? O_RDONLY : O_WRONLY | O_APPEND | O_CREAT;
    File file(folder.Descriptor(), name, folder.Path() / name, flags | O_NOFOLLOW, AsTheUmaskAllows);
    struct stat status {};
    // Asks the descriptor and not the path, so the link count is that of the very file that was
    // opened.
    if (::fstat(file.m_descriptor, &status) != 0)
        ThrowFileError("read", file.m_path);
    if (status.st_nlink != 1)
        throw std::runtime_error("Cannot open " + file.m_path.string() + ": it has other names too.");
    return file;
}

File File::OpenReadWrite(const fs::path& path) {
    return {AT_FDCWD, path, path, O_RDWR};
}

File File::CreateNew(const fs::path& path, fs::perms permissions) {
    return {AT_FDCWD, path, path, O_RDWR | O_CREAT | O_EXCL, permissions};
}

// The -1 left in `other` keeps its destructor from closing the descriptor that now belongs here.
File::File(File&& other) noexcept
    : m_path(std::move(other.m_path)), m_descriptor(std::exchange(other.m_descriptor, -1)) {}

// What this object held before passes to `other`, and is closed when that is destroyed.
File& File::operator=(File&& other) noexcept {
    std::swap(m_path, other.m_path);
    std::swap(m_descriptor, other.m_descriptor);
    return *this;
}

File::~File() {
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

std::uint64_t File::Size() const {
    struct stat status {};
    if (::fstat(m_descriptor, &status) != 0)
        ThrowFileError("read", m_path);
    return status.st_size;
}

std::size_t File::ReadSome(std::uint64_t offset, ByteSpan buffer) const {
    std::size_t done = 0;
    // pread may deliver less than it was asked for, so only a count of 0 means the end. With a
    // buffer of 10 bytes and 6 left in the file, the first call gives 6, the second 0, and 6 is
    // returned.
    while (done < buffer.size()) {
        const ssize_t count = TEMP_FAILURE_RETRY(
            ::pread(m_descriptor, buffer.data() + done, buffer.size() - done, static_cast<off_t>(offset + done)));
        if (count < 0)
            ThrowFileError("read", m_path);
        if (count == 0)
            break;
        done += count;
    }
    return done;
}

Bytes File::Read(std::uint64_t offset, std::uint64_t length) const {
    const std::uint64_t size = Size();
    // Comparing with `size - offset` avoids the sum `offset + length`, which could wrap around;
    // the first test keeps the difference from doing so. With a size of 100, an offset of 90 and a
    // length of 20, 20 exceeds 10 and the range is refused.
    if (offset <= size && length <= size - offset) {
        Bytes bytes(length);
        // A file that was cut after Size() gives a short count here and ends in the same error.
        if (ReadSome(offset, bytes) == length)
            return bytes;
    }
    throw FormatError(m_path.string() + " ends before the data it should hold.");
}

void File::Write(std::uint64_t offset, ByteView bytes) {
    Write(offset, std::span(&bytes, 1));
}

void File::Write(std::uint64_t offset, std::span<const ByteView> pieces) {
    std::vector<iovec> left;
    left.reserve(pieces.size());
    for (const ByteView piece : pieces) {
        // iovec has no const form, hence the cast; pwritev only reads from the pieces.
        if (!piece.empty())
            left.push_back({const_cast<std::uint8_t*>(piece.data()), piece.size()});
    }
    for (auto next = left.begin(); next != left.end();) {
        // The system takes at most IOV_MAX pieces in a call; the loop hands over the rest in later
        // ones.
        const auto count = static_cast<int>(std::min<std::ptrdiff_t>(left.end() - next, IOV_MAX));
        auto written = TEMP_FAILURE_RETRY(::pwritev(m_descriptor, &*next, count, static_cast<off_t>(offset)));
        if (written < 0)
            ThrowFileError("write", m_path);
        // Has to come before the loop below, which uses `written` up.
        offset += written;
        // Passes the pieces that were written whole. If 7 bytes of pieces of 4 and 6 were written,
        // the first is passed, 3 remain in `written`, and the second is left with its last 3 bytes
        // for the next call.
        for (; next != left.end() && static_cast<std::size_t>(written) >= next->iov_len; ++next)
            written -= static_cast<ssize_t>(next->iov_len);
        if (written > 0) {
            next->iov_base = static_cast<std::uint8_t*>(next->iov_base) + written;
            next->iov_len -= written;
        }
    }
}

void File::Append(ByteView bytes) {
    // Each write goes to the end as it is at that moment, so when one call takes only a part,
    // bytes from another process may come to stand before the rest.
    while (!bytes.empty()) {
        const ssize_t count = TEMP_FAILURE_RETRY(::write(m_descriptor, bytes.data(), bytes.size()));
        if (count < 0)
            ThrowFileError("write", m_path);
        bytes = bytes.subspan(count);
    }
}

// A length beyond the end makes the file longer, filled with zeros.
void File::Truncate(std::uint64_t length) {
    if (TEMP_FAILURE_RETRY(::ftruncate(m_descriptor, static_cast<off_t>(length))) != 0)
        ThrowFileError("cut", m_path);
}

void File::Flush() {
    if (TEMP_FAILURE_RETRY(::fsync(m_descriptor)) != 0)
        ThrowFileError("write", m_path);
}

void File::FlushData() {
    if (TEMP_FAILURE_RETRY(::fdatasync(m_descriptor)) != 0)
        ThrowFileError("write", m_path);
}

Bytes ReadAllBytes(const fs::path& path) {
    const File file = File::OpenRead(path);
    return file.Read(0, file.Size());
}

void ThrowFileError(std::string_view action, const fs::path& path) {
    // Saved first, since building the message may change errno.
    const int reason = errno;
    throw std::system_error(reason, std::generic_category(), "Cannot " + std::string(action) + " " + path.string());
}

}  // namespace KelvaneDataCore
