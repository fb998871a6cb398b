#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "KelvaneDataCore/Foundation/File.h"

namespace KelvaneDataCore {

/// Appends to a DAT. One thread hands out the places; any number may fill them, in any order.
class DatWriter {
public:
    explicit DatWriter(const std::filesystem::path& path);
    DatWriter(const DatWriter&) = delete;
    DatWriter& operator=(const DatWriter&) = delete;
    ~DatWriter();

    const File& Dat() const { return m_dat; }
    /// Where the last place handed out ends.
    std::uint64_t End() const { return m_end; }

    /// Drops all from `length` on.
    void CutTo(std::uint64_t length);

    /// The offset of the next `length` bytes, which start aligned.
    std::uint64_t Reserve(std::uint64_t length);
    void Write(std::uint64_t offset, ByteView bytes);
    /// Writes the pieces one after the other from `offset` on.
    void Write(std::uint64_t offset, std::span<const ByteView> pieces);

    /// Reserves and writes.
    std::uint64_t Append(ByteView bytes);
    /// Continues what was appended last, without a gap.
    void Extend(ByteView bytes);

    void Flush() { m_dat.Flush(); }

private:
    /// Sends what was written on its way to the disk whenever asked, so that no writer waits for that.
    void StartFlushes();

    File m_dat;
    std::uint64_t m_end;
    std::atomic<std::uint64_t> m_written = 0;

    std::mutex m_flushLock;
    std::condition_variable m_flushWanted;
    bool m_flushDue = false;
    bool m_closing = false;
    std::thread m_flusher;  ///< last, so that it starts when all the rest is there
};

}  // namespace KelvaneDataCore
