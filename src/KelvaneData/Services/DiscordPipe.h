#pragma once

#include <cstdint>
#include <string>

namespace KelvaneData {

/// A connection to the Discord client on this machine. Nothing here ever blocks; failures are thrown.
class DiscordPipe {
public:
    enum class Opcode : std::uint32_t { Handshake = 0, Frame = 1, Close = 2 };

    /// The client listens on one of ten sockets, in another folder when it runs in a sandbox.
    DiscordPipe(int index, bool sandbox);
    DiscordPipe(const DiscordPipe&) = delete;
    DiscordPipe& operator=(const DiscordPipe&) = delete;
    ~DiscordPipe();

    /// Also throws away whatever the client has said since the last time.
    void Send(Opcode opcode, std::string_view json);

private:
    int m_socket;
};

}  // namespace KelvaneData
