/*
 * Passes blocks of bytes from its callers to one thread that writes them to the dat, while
 * m_capacity limits how much may wait. Write queues a part, WriteAll takes the whole queue and
 * writes it without holding the lock, and Buffer hands emptied buffers out again. A failed write
 * ends the thread and is rethrown by Write or Finish. Call Finish at the end: the destructor drops
 * queued parts and reports no failure.
 */
#include "KelvaneDataCore/Install/DatWriteQueue.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "KelvaneDataCore/Game/ArchiveBackup.h"
#include "KelvaneDataCore/Install/InstallError.h"

namespace KelvaneDataCore {

// The thread starts here and uses the other members at once, so they must be declared before
// m_writer.
DatWriteQueue::DatWriteQueue(DatWriter& dat, std::size_t capacity)
    : m_dat(dat), m_capacity(capacity), m_writer([this] { WriteAll(); }) {}

DatWriteQueue::~DatWriteQueue() {
    Stop(true);
}

void DatWriteQueue::Write(std::uint64_t offset, Bytes bytes) {
    std::unique_lock lock(m_lock);
    m_spaceFreed.wait(lock, [&] {
        // A part larger than the capacity is let in once nothing is queued, or it would wait
        // forever. With a capacity of 100 and 150 bytes queued, std::min makes the free room 0
        // instead of wrapping around.
        return m_failure || m_queuedBytes == 0 || bytes.size() <= m_capacity - std::min(m_capacity, m_queuedBytes);
    });
    if (m_failure)
        std::rethrow_exception(m_failure);
    m_queuedBytes += bytes.size();
    m_parts.push_back({offset, std::move(bytes)});
    m_partAdded.notify_one();
}

Bytes DatWriteQueue::Buffer() {
    const std::scoped_lock lock(m_lock);
    m_recycling = true;
    if (m_spare.empty())
        return {};
    Bytes buffer = std::move(m_spare.back());
    m_spare.pop_back();
    m_spareBytes -= buffer.capacity();
    return buffer;
}

void DatWriteQueue::Finish() {
    Stop(false);
    if (m_failure)
        std::rethrow_exception(m_failure);
}

void DatWriteQueue::Stop(bool dropQueued) {
    {
        const std::scoped_lock lock(m_lock);
        m_closed = true;
        if (dropQueued)
            m_parts.clear();
    }
    m_partAdded.notify_one();
    // Finish has already joined when the destructor calls this again.
    if (m_writer.joinable())
        m_writer.join();
}

void DatWriteQueue::WriteAll() {
    std::unique_lock lock(m_lock);
    while (true) {
        m_partAdded.wait(lock, [&] { return !m_parts.empty() || m_closed; });
        if (m_parts.empty())
            return;
        // These bytes still count in m_queuedBytes until written.
        std::deque<Part> parts = std::exchange(m_parts, {});
        lock.unlock();
        std::size_t written = 0;
        try {
            written = WriteTogether(parts);
        } catch (const std::exception& error) {
            lock.lock();
            m_failure = DatFailure(error, m_dat.Dat());
            m_spaceFreed.notify_all();
            return;
        }
        lock.lock();
        m_queuedBytes -= written;
        for (Part& part : parts) {
            if (!m_recycling || m_spareBytes + part.Content.capacity() > m_capacity)
                break;
            m_spareBytes += part.Content.capacity();
            part.Content.clear();
            m_spare.push_back(std::move(part.Content));
        }
        m_spaceFreed.notify_all();
    }
}

std::size_t DatWriteQueue::WriteTogether(std::deque<Part>& parts) {
    // Files that lie side by side are written in one call, with the gap before each one's aligned start.
    static constexpr std::array<std::uint8_t, DatAlignment> Gap{};
    std::ranges::sort(parts, {}, &Part::Offset);
    std::size_t written = 0;
    std::vector<ByteView> pieces;
    for (auto part = parts.begin(); part != parts.end();) {
        const std::uint64_t start = part->Offset;
        std::uint64_t end = start;
        pieces.clear();
        // If DatAlignment were 16, a part ending at 20 and one starting at 32 would be joined by
        // 12 zero bytes.
        for (; part != parts.end() && part->Offset >= end && part->Offset - end < DatAlignment; ++part) {
            pieces.push_back(ByteView(Gap).first(part->Offset - end));
            pieces.push_back(part->Content);
            end = part->Offset + part->Content.size();
            written += part->Content.size();
        }
        m_dat.Write(start, pieces);
    }
    return written;
}

}  // namespace KelvaneDataCore
