#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "KelvaneDataCore/Install/DatWriter.h"

namespace KelvaneDataCore {

/// Lets any number of threads hand their parts of a DAT to one thread that writes them. The kernel lets one write
/// into a file at a time, so more writers would only wait for each other on its lock.
class DatWriteQueue {
public:
    /// Holds at most `capacity` bytes that wait to be written, besides one part that is larger alone.
    DatWriteQueue(DatWriter& dat, std::size_t capacity);
    DatWriteQueue(const DatWriteQueue&) = delete;
    DatWriteQueue& operator=(const DatWriteQueue&) = delete;
    /// Drops what is still queued, as after a cancel or a failure.
    ~DatWriteQueue();

    /// Waits while the queue is full. Throws what made the writing fail.
    void Write(std::uint64_t offset, Bytes bytes);
    /// An empty buffer for a part, which held a part already written when there is one. The parts' memory then goes
    /// round, where each thread's allocator would otherwise keep what the parts it made once took.
    Bytes Buffer();
    /// Returns once all is written, or throws what made the writing fail.
    void Finish();

private:
    struct Part {
        std::uint64_t Offset;
        Bytes Content;
    };

    void WriteAll();
    /// Returns how many bytes of the parts it wrote.
    std::size_t WriteTogether(std::deque<Part>& parts);
    void Stop(bool dropQueued);

    DatWriter& m_dat;
    const std::size_t m_capacity;
    std::mutex m_lock;
    std::condition_variable m_partAdded;
    std::condition_variable m_spaceFreed;
    std::deque<Part> m_parts;
    std::size_t m_queuedBytes = 0;
    bool m_recycling = false;  ///< written parts are kept once a buffer has been asked for
    std::vector<Bytes> m_spare;
    std::size_t m_spareBytes = 0;
    bool m_closed = false;
    std::exception_ptr m_failure;
    std::thread m_writer;  ///< last, so that it starts when all the rest is there
};

}  // namespace KelvaneDataCore
