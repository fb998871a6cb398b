#pragma once

#include <filesystem>
#include <string>

namespace TestSupport {

/// A small file system of its own on an empty folder, for as long as it lives; without the right to mount one it is
/// not mounted.
class SmallDisk {
public:
    /// With room for `bytes`, and for `files` files and folders, its own folder among them, when that is not 0.
    SmallDisk(std::filesystem::path folder, std::size_t bytes, std::size_t files = 0);
    ~SmallDisk();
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
