#pragma once

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

#include <sys/mount.h>

namespace TestSupport {

/// A small file system of its own on an empty folder, for as long as it lives; without the right to mount one it
/// is not mounted.
class SmallDisk {
public:
    SmallDisk(const std::filesystem::path& folder, std::size_t bytes) : m_folder(folder) {
        const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
        m_mounted = ::mount("kelvane-test", folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0;
        m_reason = m_mounted ? "" : std::strerror(errno);
    }
    ~SmallDisk() {
        if (m_mounted)
            ::umount2(m_folder.c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool IsMounted() const { return m_mounted; }
    /// Why it is not.
    const std::string& Reason() const { return m_reason; }

private:
    std::filesystem::path m_folder;
    bool m_mounted = false;
    std::string m_reason;
};

}  // namespace TestSupport
