/*
 * Keeps a status in the Discord client up to date from a background thread. Connect starts the
 * thread, which looks for a client, shakes hands and then sends the whole activity anew on every
 * beat until it is stopped. SetState only changes the text that the next frame picks up.
 * Disconnect stops and joins the thread, and m_lock guards the state text that both sides use.
 */
#include "KelvaneData/Services/DiscordOwnRPC.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <pthread.h>
#include <unistd.h>

#include "KelvaneData/QtText.h"
#include "KelvaneData/Services/DiscordPipe.h"
#include "KelvaneDataCore/Foundation/Helpers.h"
#include "KelvaneDataCore/Foundation/Logging.h"
#include "KelvaneDataCore/Foundation/Text.h"

using namespace KelvaneDataCore;

namespace KelvaneData {
namespace {

constexpr int Cycles = 11;
constexpr int PipeCount = 10;
constexpr int BeatsBetweenCycles = 10;
const std::string LogPrefix = "Discord-RPC: ";

void Log(const std::string& text) {
    Logging::Write(LogPrefix + text);
}

/// The payloads are put together by hand, since a QJsonObject would sort their keys.
std::string Quoted(std::string_view text) {
    // An array is used because a JSON document cannot be made from a bare string here. The text
    // a"b becomes ["a\"b"], and without the brackets "a\"b", quoted and escaped.
    return QJsonDocument(QJsonArray{ToQString(text)}).toJson(QJsonDocument::Compact).sliced(1).chopped(1).toStdString();
}

std::unique_ptr<DiscordPipe> AttemptConnection(int index, bool sandbox) {
    const std::string name = "pipe " + std::to_string(index) + ", sandbox: " + (sandbox ? "yes" : "no");
    Log("Connecting to " + name);
    try {
        auto pipe = std::make_unique<DiscordPipe>(index, sandbox);
        Log("Connected to " + name);
        return pipe;
    } catch (const std::exception& error) {
        Logging::WriteCaught(LogPrefix + "Cannot connect to " + name, error);
        return nullptr;
    }
}

// Tries pipe 0 outside and inside the sandbox, then pipe 1, and so on: 20 attempts before it
// throws.
std::unique_ptr<DiscordPipe> FindClient() {
    for (int index = 0; index < PipeCount; ++index) {
        for (const bool sandbox : {false, true}) {
            if (auto pipe = AttemptConnection(index, sandbox))
                return pipe;
        }
    }
    throw std::runtime_error("No Discord client is running.");
}

}  // namespace

DiscordOwnRPC::DiscordOwnRPC(Sites sites, std::chrono::milliseconds beat) : m_sites(std::move(sites)), m_beat(beat) {}

void DiscordOwnRPC::Connect(GameType type) {
    // A thread that has ended by itself is still joinable, so a second call does not start
    // another.
    if (m_sites.DiscordClientId.empty() || m_ipcThread.joinable())
        return;
    Log("Initializing...");
    // Set before the thread starts, which then reads the profile and the start time without a
    // lock.
    m_profile = &GameProfile::Of(type);
    m_startTime = std::time(nullptr);
    // m_ipcThread is the last member and so the first to be destroyed: its destructor stops and
    // joins the thread while the members it uses still exist.
    m_ipcThread = std::jthread([this](const std::stop_token& stop) { MainLoop(stop); });
    pthread_setname_np(m_ipcThread.native_handle(), "Discord IPC");  // the system keeps 15 characters
    Log("Initialized.");
}

void DiscordOwnRPC::SetState(std::string state) {
    const std::scoped_lock lock(m_lock);
    m_state = std::move(state);
}

void DiscordOwnRPC::Disconnect() {
    if (m_sites.DiscordClientId.empty() || m_disconnected)
        return;
    m_disconnected = true;
    Log("Disconnecting...");
    if (m_ipcThread.joinable()) {
        m_ipcThread.request_stop();
        // After the join, m_saidGoodbye can be read without a lock.
        m_ipcThread.join();
    }
    // Also the case when Connect was never called.
    if (!m_saidGoodbye)
        return Logging::WriteCaught(LogPrefix, std::runtime_error("There was no connection to the Discord client."));
    Log("Disconnected.");
}

void DiscordOwnRPC::MainLoop(const std::stop_token& stop) {
    // The count is not reset by a working connection, so losses add up with failed searches. With
    // a beat of one second, the pauses alone take 11 * 10 = 110 seconds before it gives up.
    for (int cycle = 0; cycle < Cycles; ++cycle) {
        try {
            // The pipe is a temporary that lives until Talk is done. Talk returns normally only
            // after a stop, so this ends the thread; an error leads to another cycle.
            return Talk(*FindClient(), stop);
        } catch (const std::exception& error) {
            Logging::WriteCaught(LogPrefix, error);
        }
        Log("Failed to connect or an error happened. Wait 10sec then will try again to connect.");
        if (!Pause(BeatsBetweenCycles * m_beat, stop))
            return;
    }
    Log("Limit for tries exceeded. Disabling Discord for this instance.");
}

void DiscordOwnRPC::Talk(DiscordPipe& pipe, const std::stop_token& stop) {
    Log("Handshaking...");
    pipe.Send(DiscordPipe::Opcode::Handshake, R"({"v":1,"client_id":)" + Quoted(m_sites.DiscordClientId) + "}");
    Log("Handshaked.");
    // A stop during this first pause skips the activity and goes straight to the goodbye.
    if (Pause(m_beat, stop)) {
        Log("Starting activity sending.");
        do
            pipe.Send(DiscordPipe::Opcode::Frame, NextActivity());
        while (Pause(m_beat, stop));
    }
    pipe.Send(DiscordPipe::Opcode::Close,
              R"({"cmd":"DISPATCH","args":{"pid":)" + std::to_string(getpid()) + R"(,"close_reason":""}})");
    // Not reached when a Send throws, so it stands for a goodbye that was handed over.
    m_saidGoodbye = true;
}

std::string DiscordOwnRPC::NextActivity() {
    const std::string game = "Vantrel " + m_profile->GameLabel;
    // Has to stay first: each later part brings its own leading comma.
    std::string activity = R"("details":)" + Quoted("Game: " + game);
    // The lock lasts only for this statement, so it is not held while the frame is sent.
    if (const std::scoped_lock lock(m_lock); !m_state.empty())
        activity += R"(,"state":)" + Quoted(m_state);
    activity += R"(,"timestamps":{"start":)" + std::to_string(m_startTime) + "}";
    activity += R"(,"assets":{"large_image":)" + Quoted(ToLower(m_profile->EditionTag) + "kv") + R"(,"large_text":)" +
                Quoted("Kelvane v" + std::string(BuildVersion) + " (Linux) for " + game) + "}";
    if (!m_sites.CommunitySite.empty())
        activity += R"(,"buttons":[{"label":"Visit the community site","url":)" + Quoted(m_sites.CommunitySite) + "}]";
    return R"({"cmd":"SET_ACTIVITY","args":{"pid":)" + std::to_string(getpid()) + R"(,"activity":{)" + activity +
           R"(}},"nonce":)" + Quoted(std::to_string(m_nonce++)) + "}";
}

bool DiscordOwnRPC::Pause(std::chrono::milliseconds duration, const std::stop_token& stop) {
    std::unique_lock lock(m_lock);
    // Nothing notifies m_wakeUp, so a wait ends by time or by a stop request. wait_for returns the
    // predicate, true for a stop, hence the negation. The lock is released while waiting, so
    // SetState is not held up.
    return !m_wakeUp.wait_for(lock, stop, duration, [&] { return stop.stop_requested(); });
}

}  // namespace KelvaneData
