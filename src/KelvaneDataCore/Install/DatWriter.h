#pragma once

#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

#include "KelvaneDataCore/Foundation/File.h"

namespace KelvaneDataCore {

/// Appends to a DAT. One thread hands out the places; any number may fill them, in any order.
/// The writing never runs more than a few dozen MiB ahead of the disk: the disk starts at once and stays busy, and
/// neither the last flush nor a cancel, nor any other file's flush, has to wait for a backlog of the whole install.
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
    /// May wait for the disk. Throws what made an earlier flush fail.
    void Write(std::uint64_t offset, ByteView bytes);
    /// Writes the pieces one after the other from `offset` on.
    void Write(std::uint64_t offset, std::span<const ByteView> pieces);

    /// Reserves and writes.
    std::uint64_t Append(ByteView bytes);
    /// Continues what was appended last, without a gap.
    void Extend(ByteView bytes);

    /// Returns once all that was written is on the disk.
    void Flush();

private:
    /// Brings what was written to the disk, a portion at a time, for as long as the writer lives.
    void FlushWhileAhead();
    void ThrowIfFlushFailed() const;

    File m_dat;
    std::uint64_t m_end;

    std::mutex m_flushLock;
    std::condition_variable m_flushWanted;
    std::condition_variable m_caughtUp;
    std::uint64_t m_written = 0;  ///< since the writer opened the DAT
    std::uint64_t m_flushed = 0;  ///< of those, how many are on the disk
    /// The system tells a failed flush only once, so the last flush has to learn it from here.
    std::exception_ptr m_flushFailure;
    /// While set the flusher is in the system's flush, which may be the one that learns of a failure.
    bool m_flushing = false;
    bool m_closing = false;
    std::thread m_flusher;  ///< last, so that it starts when all the rest is there
};

}  // namespace KelvaneDataCore
