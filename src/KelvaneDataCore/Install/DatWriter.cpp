#include "KelvaneDataCore/Install/DatWriter.h"

#include "KelvaneDataCore/Game/ArchiveBackup.h"

namespace KelvaneDataCore {

DatWriter::DatWriter(const std::filesystem::path& path)
    : m_dat(File::OpenReadWrite(path)), m_end(m_dat.Size()), m_flusher([this] { StartFlushes(); }) {}

DatWriter::~DatWriter() {
    {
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
    // The disk works while we unpack, instead of starting only at the final flush.
    constexpr std::uint64_t FlushInterval = 16 << 20;
    const std::uint64_t before = m_written.fetch_add(size);
    if (before / FlushInterval != (before + size) / FlushInterval) {
        {
            const std::scoped_lock lock(m_flushLock);
            m_flushDue = true;
        }
        m_flushWanted.notify_one();
    }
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

void DatWriter::StartFlushes() {
    std::unique_lock lock(m_flushLock);
    while (true) {
        m_flushWanted.wait(lock, [&] { return m_flushDue || m_closing; });
        if (m_closing)
            return;
        m_flushDue = false;
        lock.unlock();
        m_dat.StartFlush();  // which submits the writes and can take milliseconds
        lock.lock();
    }
}

}  // namespace KelvaneDataCore
