#include "KelvaneDataCore/Install/DatWriteQueue.h"

namespace KelvaneDataCore {

DatWriteQueue::DatWriteQueue(DatWriter& dat, std::size_t capacity)
    : m_dat(dat), m_capacity(capacity), m_writer([this] { WriteAll(); }) {}

DatWriteQueue::~DatWriteQueue() {
    Stop(true);
}

void DatWriteQueue::Write(std::uint64_t offset, Bytes bytes) {
    std::unique_lock lock(m_lock);
    m_spaceFreed.wait(lock, [&] {
        return m_failure || m_queuedBytes == 0 || bytes.size() <= m_capacity - std::min(m_capacity, m_queuedBytes);
    });
    if (m_failure)
        std::rethrow_exception(m_failure);
    m_queuedBytes += bytes.size();
    m_parts.push_back({offset, std::move(bytes)});
    m_partAdded.notify_one();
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
    if (m_writer.joinable())
        m_writer.join();
}

void DatWriteQueue::WriteAll() {
    std::unique_lock lock(m_lock);
    while (true) {
        m_partAdded.wait(lock, [&] { return !m_parts.empty() || m_closed; });
        if (m_parts.empty())
            return;
        const Part part = std::move(m_parts.front());
        m_parts.pop_front();
        lock.unlock();
        try {
            m_dat.Write(part.Offset, part.Content);
        } catch (...) {
            lock.lock();
            m_failure = std::current_exception();
            m_spaceFreed.notify_all();
            return;
        }
        lock.lock();
        m_queuedBytes -= part.Content.size();
        m_spaceFreed.notify_all();
    }
}

}  // namespace KelvaneDataCore
