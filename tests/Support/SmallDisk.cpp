/*
 * Mounts a tmpfs of limited size on the folder and records whether that worked, so that the
 * destructor unmounts only what was mounted.
 */
#include "Support/SmallDisk.h"

#include <cerrno>
#include <cstring>

#include <sys/mount.h>

namespace TestSupport {

SmallDisk::SmallDisk(std::filesystem::path folder, std::size_t bytes, std::size_t files) : m_folder(std::move(folder)) {
    std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
    if (files > 0)
        options += ",nr_inodes=" + std::to_string(files);
    m_mounted = ::mount("kelvane-test", m_folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0;
    m_reason = m_mounted ? "" : std::strerror(errno);
}

// MNT_DETACH lets go even while files are still open.
SmallDisk::~SmallDisk() {
    if (m_mounted)
        ::umount2(m_folder.c_str(), MNT_DETACH);
}

}  // namespace TestSupport
