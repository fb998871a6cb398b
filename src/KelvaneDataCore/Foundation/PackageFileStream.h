#pragma once

#include <memory>

#include "KelvaneDataCore/Foundation/File.h"
#include "KelvaneDataCore/Foundation/InputStream.h"

namespace KelvaneDataCore {

/// A read-only window onto a file, such as one package inside a mod pack. Positions count from the window's start.
/// A copy shares the open file but has a position of its own, so each thread can take one.
class PackageFileStream : public InputStream {
public:
    /// The whole file.
    explicit PackageFileStream(const std::filesystem::path& path);

    /// The `length` bytes from `start` on. Throws FormatError when they do not lie inside this window.
    PackageFileStream Window(std::uint64_t start, std::uint64_t length) const;

    const std::filesystem::path& Path() const { return m_file->Path(); }
    std::uint64_t Length() const { return m_length; }
    std::uint64_t Position() const { return m_position; }
    /// Stops at the window's end.
    void Seek(std::uint64_t position);

    std::size_t Read(ByteSpan buffer) override;

private:
    std::shared_ptr<const File> m_file;
    std::uint64_t m_start = 0;
    std::uint64_t m_length;
    std::uint64_t m_position = 0;
};

}  // namespace KelvaneDataCore
