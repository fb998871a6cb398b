#pragma once

#include <functional>
#include <mutex>
#include <set>
#include <stop_token>

namespace KelvaneData {

/// Sockets that all come to their end once a stop is requested, which frees whoever is waiting on one of them.
class StoppableSockets {
public:
    explicit StoppableSockets(std::stop_token stop);

    /// As socket(2); fails after a stop.
    int Open(int family, int type, int protocol);
    int Close(int descriptor);

private:
    void EndAll();

    std::stop_token m_stop;
    std::mutex m_lock;
    std::set<int> m_descriptors;
    std::stop_callback<std::function<void()>> m_onStop;
};

}  // namespace KelvaneData
