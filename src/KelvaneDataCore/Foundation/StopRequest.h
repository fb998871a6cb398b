#pragma once

#include <atomic>
#include <mutex>
#include <string>

namespace KelvaneDataCore {

/// Asks work under way to stop at its next point of rest, and tells it who asked, so that its log can say so.
class StopRequest {
public:
    /// By the player when `cause` is empty, else by what it names, such as "SIGTERM". The first request stands.
    void Request(std::string cause = {}) {
        const std::lock_guard lock(m_lock);
        if (m_requested)
            return;
        m_cause = std::move(cause);
        m_requested = true;
    }

    void Clear() {
        const std::lock_guard lock(m_lock);
        m_cause.clear();
        m_requested = false;
    }

    bool IsRequested() const { return m_requested; }

    /// Empty where it was the player, or where nothing asked.
    std::string Cause() const {
        const std::lock_guard lock(m_lock);
        return m_cause;
    }

private:
    mutable std::mutex m_lock;
    std::atomic<bool> m_requested = false;
    std::string m_cause;
};

}  // namespace KelvaneDataCore
