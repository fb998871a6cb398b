#pragma once

#include <filesystem>

namespace KelvaneDataCore {

/// An open folder. What is opened in it is what it holds, whatever its path comes to name afterwards.
/// Every failure is thrown with the folder's path in its message.
class Folder {
public:
    /// Follows the links on the way.
    static Folder Open(const std::filesystem::path& path);
    /// The folder `name` right in this one; a link in its place is refused.
    Folder OpenSub(const std::filesystem::path& name) const;

    Folder(Folder&& other) noexcept;
    Folder& operator=(Folder&& other) noexcept;
    ~Folder();

    const std::filesystem::path& Path() const { return m_path; }
    int Descriptor() const { return m_descriptor; }
    /// Whether both are one folder on the disk, however they were reached.
    bool IsSameAs(const Folder& other) const;

private:
    Folder(std::filesystem::path path, int descriptor);

    std::filesystem::path m_path;
    int m_descriptor;
};

/// Throws unless `name` names a file right in the folder: "" and ".." do not, nor does a path with a "/".
void RequireFileName(const std::filesystem::path& name, const Folder& folder);

}  // namespace KelvaneDataCore
