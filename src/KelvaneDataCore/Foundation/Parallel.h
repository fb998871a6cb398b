#pragma once

#include <cstddef>
#include <functional>

namespace KelvaneDataCore {

/// Calls `work(0)` to `work(count - 1)`, starting them in that order on at most `threads` threads, and waits for all.
/// After an exception no further call starts, and the first one is rethrown.
void ForEachParallel(std::size_t count, int threads, const std::function<void(std::size_t)>& work);

/// Runs both at once and always waits for both; then rethrows the exception of `first`, else that of `second`.
void RunSideBySide(const std::function<void()>& first, const std::function<void()>& second);

}  // namespace KelvaneDataCore
