/*
 * Keeps the open descriptors in a set under one lock, so that a stop can shut down each of them
 * and Open then gives -1.
 */
#include "KelvaneData/Services/StoppableSockets.h"

#include <sys/socket.h>
#include <unistd.h>

namespace KelvaneData {

StoppableSockets::StoppableSockets(std::stop_token stop)
    : m_stop(std::move(stop)), m_onStop(m_stop, [this] { EndAll(); }) {}

int StoppableSockets::Open(int family, int type, int protocol) {
    const std::scoped_lock lock(m_lock);
    const int descriptor = m_stop.stop_requested() ? -1 : socket(family, type | SOCK_CLOEXEC, protocol);
    if (descriptor >= 0)
        m_descriptors.insert(descriptor);
    return descriptor;
}

int StoppableSockets::Close(int descriptor) {
    const std::scoped_lock lock(m_lock);
    // Forgotten before it is closed, both under the lock, which keeps EndAll from shutting down a
    // number that has since gone to another socket.
    m_descriptors.erase(descriptor);
    return close(descriptor);
}

void StoppableSockets::EndAll() {
    const std::scoped_lock lock(m_lock);
    for (const int descriptor : m_descriptors)
        shutdown(descriptor, SHUT_RD);
}

}  // namespace KelvaneData
