/*
 * Reads a stretch of a shared open file, adding the window's start to a position that Seek and
 * Read keep within the window.
 */
#include "KelvaneDataCore/Foundation/PackageFileStream.h"

#include <algorithm>

#include "KelvaneDataCore/Foundation/Errors.h"

namespace KelvaneDataCore {

PackageFileStream::PackageFileStream(const std::filesystem::path& path)
    : m_file(std::make_shared<File>(File::OpenRead(path))), m_length(m_file->Size()) {}

PackageFileStream PackageFileStream::Window(std::uint64_t start, std::uint64_t length) const {
    // Subtracting avoids the overflow that start + length could have. In a window of 100 bytes,
    // start 90 with length 20 fails, as 20 > 10.
    if (start > m_length || length > m_length - start)
        throw FormatError(Path().string() + " ends before the data it should hold.");
    PackageFileStream window = *this;
    // Added, not assigned, so a window within a window still finds its place in the file.
    window.m_start += start;
    window.m_length = length;
    window.m_position = 0;
    return window;
}

void PackageFileStream::Seek(std::uint64_t position) {
    m_position = std::min(position, m_length);
}

std::size_t PackageFileStream::Read(ByteSpan buffer) {
    // Cannot underflow, as the position never exceeds the length. At the end this is empty and
    // Read returns 0.
    const ByteSpan wanted = buffer.first(std::min<std::uint64_t>(buffer.size(), m_length - m_position));
    if (m_file->ReadSome(m_start + m_position, wanted) < wanted.size())
        throw FormatError(Path().string() + " became shorter while it was read.");
    m_position += wanted.size();
    return wanted.size();
}

}  // namespace KelvaneDataCore
