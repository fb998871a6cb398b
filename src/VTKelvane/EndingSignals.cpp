#include "VTKelvane/EndingSignals.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace VTKelvane {
namespace {

constexpr std::array<int, 3> Heard = {SIGTERM, SIGHUP, SIGINT};

/// A handler may do next to nothing, so it only writes the signal's number into this pipe, whose other end the event
/// loop watches.
int g_pipe[2] = {-1, -1};

extern "C" void OnSignal(int signal) {
    const int savedErrno = errno;
    const auto number = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(g_pipe[1], &number, 1);
    errno = savedErrno;
}

void Handle(int signal, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(signal, &action, nullptr);
}

}  // namespace

EndingSignals::EndingSignals(QObject* parent) : QObject(parent) {
    if (::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        throw std::system_error(errno, std::generic_category(), "Cannot make a pipe for the signals");
    m_notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &EndingSignals::Receive);
    for (const int signal : Heard)
        Handle(signal, OnSignal);
    // Where the terminal closed, whatever read the log there has gone too; the log lines of the close must not end
    // the program before its close has.
    Handle(SIGPIPE, SIG_IGN);
}

EndingSignals::~EndingSignals() {
    for (const int signal : Heard)
        Handle(signal, SIG_DFL);
    ::close(g_pipe[0]);
    ::close(g_pipe[1]);
    g_pipe[0] = g_pipe[1] = -1;
}

const char* EndingSignals::NameOf(int signal) {
    switch (signal) {
        case SIGTERM: return "SIGTERM";
        case SIGHUP: return "SIGHUP";
        case SIGINT: return "SIGINT";
        default: return "a signal";
    }
}

void EndingSignals::Receive() {
    unsigned char number = 0;
    while (::read(g_pipe[0], &number, 1) == 1)
        emit received(number);
}

}  // namespace VTKelvane
