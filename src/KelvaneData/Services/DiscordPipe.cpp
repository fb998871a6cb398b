/*
 * Finds the Discord client's Unix socket, connects to it and sends length-prefixed JSON frames
 * without waiting.
 */
#include "KelvaneData/Services/DiscordPipe.h"

#include <QtEndian>
#include <array>
#include <cstdlib>
#include <filesystem>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace KelvaneData {
namespace {

constexpr std::size_t BufferSize = 16384;

fs::path GetTemporaryDirectory() {
    // The first variable that is set decides, in this order.
    for (const char* variable : {"XDG_RUNTIME_DIR", "TMPDIR", "TMP", "TEMP"}) {
        if (const char* value = std::getenv(variable))
            return value;
    }
    return "/tmp";
}

std::string GetPipeName(int index, bool sandbox) {
    // Appending an empty name only adds a slash: /tmp gives /tmp/discord-ipc-0, or
    // /tmp/snap.discord/discord-ipc-0 in the sandbox.
    return GetTemporaryDirectory() / (sandbox ? "snap.discord" : "") / ("discord-ipc-" + std::to_string(index));
}

int OpenSocket(const std::string& path) {
    sockaddr_un address{.sun_family = AF_UNIX};
    // A path as long as the field is refused too, to leave room for the closing zero.
    if (path.size() >= sizeof address.sun_path)
        throw std::system_error(ENAMETOOLONG, std::generic_category(), path);
    path.copy(address.sun_path, path.size());
    const int descriptor = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (descriptor < 0 || connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        // Saved first, because close can change errno.
        const int reason = errno;
        close(descriptor);
        throw std::system_error(reason, std::generic_category(), path);
    }
    return descriptor;
}

}  // namespace

DiscordPipe::DiscordPipe(int index, bool sandbox) : m_socket(OpenSocket(GetPipeName(index, sandbox))) {}

DiscordPipe::~DiscordPipe() {
    close(m_socket);
}

void DiscordPipe::Send(Opcode opcode, std::string_view json) {
    std::array<char, BufferSize> ignored;
    // The result does not matter: with nothing to read it returns at once, and a lost client shows
    // in the send below.
    recv(m_socket, ignored.data(), ignored.size(), 0);

    std::string frame(8, '\0');
    qToLittleEndian(static_cast<std::uint32_t>(opcode), frame.data());
    // A Frame with 20 bytes of JSON starts with 1 and 20, four bytes each, and makes 28 bytes in
    // all.
    qToLittleEndian(static_cast<std::int32_t>(json.size()), frame.data() + 4);
    frame += json;
    // Without MSG_NOSIGNAL, a closed connection would raise SIGPIPE, which ends the process by
    // default. A partial send counts as a failure, since the next header would land inside the
    // unfinished frame.
    if (send(m_socket, frame.data(), frame.size(), MSG_NOSIGNAL) != std::ssize(frame))
        throw std::runtime_error("The client has gone away or has stopped reading.");
}

}  // namespace KelvaneData
