#include "KelvaneDataCore/Formats/DecodingMemory.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>

namespace KelvaneDataCore {
namespace {

std::mutex lock;
std::condition_variable released;
std::uint64_t inUse = 0;
thread_local int heldHere = 0;

}  // namespace

DecodingMemory::Reservation::Reservation(std::uint64_t bytes) : m_bytes(std::min(bytes, MaxWindow + MaxOverhead)) {
    std::unique_lock held(lock);
    if (heldHere == 0)
        released.wait(held, [&] { return inUse + m_bytes <= Total; });
    inUse += m_bytes;
    ++heldHere;
}

DecodingMemory::Reservation::~Reservation() {
    {
        const std::scoped_lock held(lock);
        inUse -= m_bytes;
        --heldHere;
    }
    released.notify_all();
}

std::uint64_t DecodingMemory::InUse() {
    const std::scoped_lock held(lock);
    return inUse;
}

}  // namespace KelvaneDataCore
