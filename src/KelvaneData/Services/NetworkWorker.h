#pragma once

#include <stop_token>

#include "KelvaneData/Workflow/Activity.h"

namespace KelvaneData {

/// Runs network work off the UI thread. Nobody ever waits for a server on its account: when it is destroyed, the work
/// is broken off and the flows that await it end with ProgramEnded.
class NetworkWorker {
public:
    NetworkWorker() = default;
    NetworkWorker(const NetworkWorker&) = delete;
    NetworkWorker& operator=(const NetworkWorker&) = delete;

    ~NetworkWorker() {
        m_stop.request_stop();
        m_activity.FinishNow();
    }

    /// A task that comes back with the result or the exception of `work(stopToken)`.
    template <class Work>
    auto Run(Work work) {
        return m_activity.OnWorker([work = std::move(work), stop = m_stop.get_token()] { return work(stop); });
    }

private:
    std::stop_source m_stop;
    Activity m_activity;
};

}  // namespace KelvaneData
