/*
 * Gives out aligned places in a DAT, writes into them, and has a background thread push the data
 * to the disk meanwhile. Reserve, Append, Extend and CutTo move m_end without a lock, so they
 * belong to one thread; a Write into a reserved place touches only the file and the counters under
 * m_flushLock. Writers and flusher steer each other by m_written minus m_flushed, and a failed
 * flush stays in m_flushFailure for every later Write or Flush to rethrow.
 */
#include "KelvaneDataCore/Install/DatWriter.h"

#include "KelvaneDataCore/Game/ArchiveBackup.h"
#include "KelvaneDataCore/Install/InstallError.h"

namespace KelvaneDataCore {
namespace {

/// A flush starts once this much waits for the disk,
constexpr std::uint64_t FlushPortion = 16 << 20;
/// and the writers wait while more than this does.
constexpr std::uint64_t MaxAhead = 64 << 20;

}  // namespace

DatWriter::DatWriter(const std::filesystem::path& path)
    : m_dat(File::OpenReadWrite(path)), m_end(m_dat.Size()), m_flusher([this] { FlushWhileAhead(); }) {}

DatWriter::~DatWriter() {
    {
        // Set under the lock, or the flusher could test its condition, miss the flag and sleep
        // through the notification. It then returns without flushing the rest, which only Flush
        // waits for.
        const std::scoped_lock lock(m_flushLock);
        m_closing = true;
    }
    m_flushWanted.notify_one();
    m_flusher.join();
}

void DatWriter::CutTo(std::uint64_t length) {
    m_dat.Truncate(length);
    m_end = length;
}

std::uint64_t DatWriter::Reserve(std::uint64_t length) {
    const std::uint64_t offset = Align(m_end, DatAlignment);
    m_end = offset + length;
    return offset;
}

void DatWriter::Write(std::uint64_t offset, ByteView bytes) {
    Write(offset, std::span(&bytes, 1));
}

void DatWriter::Write(std::uint64_t offset, std::span<const ByteView> pieces) {
    m_dat.Write(offset, pieces);
    std::uint64_t size = 0;
    for (const ByteView piece : pieces)
        size += piece.size();
    std::unique_lock lock(m_flushLock);
    m_written += size;
    if (m_written - m_flushed >= FlushPortion)
        m_flushWanted.notify_one();
    // A failure has to end this wait too: the flusher returns after one, so m_flushed would never
    // catch up.
    m_caughtUp.wait(lock, [&] { return m_flushFailure || m_written - m_flushed <= MaxAhead; });
    ThrowIfFlushFailed();
}

std::uint64_t DatWriter::Append(ByteView bytes) {
    const std::uint64_t offset = Reserve(bytes.size());
    Write(offset, bytes);
    return offset;
}

void DatWriter::Extend(ByteView bytes) {
    Write(m_end, bytes);
    m_end += bytes.size();
}

void DatWriter::Flush() {
    m_dat.Flush();
    // Of two flushes that meet one failure, the system tells either; so the flusher's has to be over.
    std::unique_lock lock(m_flushLock);
    m_caughtUp.wait(lock, [&] { return !m_flushing; });
    ThrowIfFlushFailed();
}

void DatWriter::ThrowIfFlushFailed() const {
    if (m_flushFailure)
        std::rethrow_exception(m_flushFailure);
}

void DatWriter::FlushWhileAhead() {
    std::unique_lock lock(m_flushLock);
    while (true) {
        m_flushWanted.wait(lock, [&] { return m_closing || m_written - m_flushed >= FlushPortion; });
        if (m_closing)
            return;
        // Taken before the lock is let go, as writers go on during the flush: if 20 MiB were
        // written at this point and 5 more arrive meanwhile, m_flushed becomes 20 and the 5 still
        // count as waiting.
        const std::uint64_t written = m_written;
        m_flushing = true;
        lock.unlock();
        std::exception_ptr failure;
        try {
            m_dat.FlushData();
        } catch (const std::exception& error) {
            failure = DatFailure(error, m_dat);
        }
        lock.lock();
        m_flushing = false;
        if (failure) {
            m_flushFailure = failure;
            m_caughtUp.notify_all();
            return;
        }
        m_flushed = written;
        m_caughtUp.notify_all();
    }
}

}  // namespace KelvaneDataCore
