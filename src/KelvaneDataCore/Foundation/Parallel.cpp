/*
 * Spreads calls over threads and carries an exception from them back to the caller.
 */
#include "KelvaneDataCore/Foundation/Parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <future>
#include <thread>
#include <vector>

namespace KelvaneDataCore {

void ForEachParallel(std::size_t count, int threads, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    std::atomic<bool> failed = false;
    std::exception_ptr failure;
    const auto takeWork = [&] {
        try {
            // Each thread draws the next unused index, so a slow call holds up only its own
            // thread.
            for (std::size_t index = 0; !failed && (index = next++) < count;)
                work(index);
        } catch (...) {
            // Only the first thread to fail sees false here, so `failure` has a single writer. It
            // is read after the join.
            if (!failed.exchange(true))
                failure = std::current_exception();
        }
    };
    {
        // No more threads than calls: count 3 with 8 threads starts 3, and count 0 starts none.
        // Leaving the block joins them.
        std::vector<std::jthread> workers(std::min<std::size_t>(count, std::max(threads, 1)));
        std::ranges::generate(workers, [&] { return std::jthread(takeWork); });
    }
    if (failure)
        std::rethrow_exception(failure);
}

void RunSideBySide(const std::function<void()>& first, const std::function<void()>& second) {
    // Should `first` throw, the future's destructor still waits for `second`.
    std::future<void> other = std::async(std::launch::async, second);
    first();
    // Rethrows what `second` threw.
    other.get();
}

}  // namespace KelvaneDataCore
