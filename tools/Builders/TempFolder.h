#pragma once

#include <filesystem>

namespace Builders {

/// A new, empty folder that goes with this object. It lies in the user's cache, since Kelvane refuses to run from
/// the system's temporary folder.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& Path() const { return m_path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};

}  // namespace Builders
