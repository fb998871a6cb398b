#include "KelvaneData/Workflow/PackagesWatcher.h"

#include <algorithm>
#include <array>
#include <cstring>

#include <sys/inotify.h>
#include <unistd.h>

#include "KelvaneData/Workflow/PackageFileTypes.h"
#include "KelvaneDataCore/Foundation/Logging.h"

namespace fs = std::filesystem;
using namespace KelvaneDataCore;

namespace KelvaneData {
namespace {

// QFileSystemWatcher neither names the file nor sees one being overwritten in place.
constexpr auto Changes = IN_CREATE | IN_DELETE | IN_MODIFY | IN_ATTRIB | IN_MOVE;

/// Takes all waiting events and returns the names of their files.
std::vector<std::string> ReadChangedNames(int descriptor) {
    std::vector<std::string> names;
    std::array<char, 4096> events{};
    for (ssize_t size = 0; (size = read(descriptor, events.data(), events.size())) > 0;) {
        inotify_event event{};
        for (const char* next = events.data(); next < events.data() + size; next += sizeof event + event.len) {
            std::memcpy(&event, next, sizeof event);
            if (event.len > 0)
                names.emplace_back(next + sizeof event);
        }
    }
    return names;
}

}  // namespace

PackagesWatcher::PackagesWatcher(std::chrono::milliseconds delay, std::function<bool()> mayReload)
    : m_mayReload(std::move(mayReload)) {
    m_delay.setInterval(delay);
    connect(&m_delay, &QTimer::timeout, this, &PackagesWatcher::OnDelayOver);
    connect(&m_events, &QSocketNotifier::activated, this, &PackagesWatcher::OnModifiedFilesDirChanged);
}

PackagesWatcher::~PackagesWatcher() {
    Stop();
}

void PackagesWatcher::WatchModifiedFilesDir(const fs::path& folder) {
    Stop();
    m_folder = folder;
    const int descriptor = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    m_events.setSocket(descriptor);
    if (descriptor < 0 || inotify_add_watch(descriptor, folder.c_str(), Changes) < 0)
        Logging::Write("Cannot watch " + folder.string() + ": " + std::strerror(errno));
    else
        m_events.setEnabled(true);
}

void PackagesWatcher::OnModifiedFilesDirChanged() {
    for (const std::string& name : ReadChangedNames(static_cast<int>(m_events.socket()))) {
        if (!m_delay.isActive() && (EndsLikeModPack(name) || EndsLikePackage(name))) {
            m_changedFile = m_folder / name;
            m_delay.start();
        }
    }
}

void PackagesWatcher::AskAgain() {
    // A file still being written when the reload starts is loaded once more as it changes again: the folder is watched
    // anew from the start of every load.
    if (m_delay.isActive())
        OnDelayOver();
}

void PackagesWatcher::OnDelayOver() {
    if (!m_changedFile.empty())
        Logging::Write("Catched file: " + std::exchange(m_changedFile, {}).string());
    if (m_mayReload()) {
        Stop();
        emit reloadDue();
    }
}

void PackagesWatcher::Stop() {
    m_delay.stop();
    if (m_events.isValid()) {
        const auto descriptor = static_cast<int>(m_events.socket());
        m_events.setSocket(-1);
        close(descriptor);
    }
}

}  // namespace KelvaneData
