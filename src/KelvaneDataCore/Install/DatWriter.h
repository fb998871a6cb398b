#pragma once

#include <atomic>

#include "KelvaneDataCore/Foundation/File.h"

namespace KelvaneDataCore {

/// Appends to a DAT. One thread hands out the places; any number may fill them, in any order.
class DatWriter {
public:
    explicit DatWriter(const std::filesystem::path& path);

    const File& Dat() const { return m_dat; }
    /// Where the last place handed out ends.
    std::uint64_t End() const { return m_end; }

    /// Drops all from `length` on.
    void CutTo(std::uint64_t length);

    /// The offset of the next `length` bytes, which start aligned.
    std::uint64_t Reserve(std::uint64_t length);
    void Write(std::uint64_t offset, ByteView bytes);

    /// Reserves and writes.
    std::uint64_t Append(ByteView bytes);
    /// Continues what was appended last, without a gap.
    void Extend(ByteView bytes);

    void Flush() { m_dat.Flush(); }

private:
    File m_dat;
    std::uint64_t m_end;
    std::atomic<std::uint64_t> m_written = 0;
};

}  // namespace KelvaneDataCore
