#pragma once

#include <chrono>
#include <condition_variable>
#include <memory>
#include <thread>

#include "KelvaneData/Settings/Configuration.h"

namespace KelvaneData {

class DiscordPipe;

/// Shows a playing status in the user's Discord client, from a thread of its own. Errors are only logged.
class DiscordOwnRPC {
public:
    /// `beat` is the time from one frame to the next; ten of them pass before it connects again.
    explicit DiscordOwnRPC(Sites sites, std::chrono::milliseconds beat = std::chrono::seconds(1));

    /// Does nothing without a client id.
    void Connect(KelvaneDataCore::GameType type);
    /// The second line of the status; there is none while it is empty.
    void SetState(std::string state);
    /// Says goodbye to the client and ends the thread, without waiting for either's pauses. Logs an error when there
    /// was no connection to close.
    void Disconnect();

private:
    void MainLoop(const std::stop_token& stop);
    void Talk(DiscordPipe& pipe, const std::stop_token& stop);
    std::string NextActivity();
    /// False when it was cut short.
    bool Pause(std::chrono::milliseconds duration, const std::stop_token& stop);

    const Sites m_sites;
    const std::chrono::milliseconds m_beat;
    const KelvaneDataCore::GameProfile* m_profile = nullptr;
    std::time_t m_startTime = 0;
    int m_nonce = 0;
    bool m_disconnected = false;
    /// Written by the thread, read once it has ended.
    bool m_saidGoodbye = false;

    std::mutex m_lock;
    std::string m_state;
    std::condition_variable_any m_wakeUp;
    std::jthread m_ipcThread;
};

}  // namespace KelvaneData
