/*
 * Holds a folder open by its descriptor and opens sub-folders relative to that, so a renamed or
 * replaced path does not lead elsewhere. The stored path serves messages and the paths of what is
 * opened below. RequireFileName guards the names that OpenSub and File::OpenOwnIn take.
 */
#include "KelvaneDataCore/Foundation/Folder.h"

#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "KelvaneDataCore/Foundation/ContainedPath.h"
#include "KelvaneDataCore/Foundation/File.h"

namespace fs = std::filesystem;

namespace KelvaneDataCore {
namespace {

int OpenFolderAt(int parent, const fs::path& name, const fs::path& path, int extraFlags) {
    // O_DIRECTORY makes the open fail for anything but a folder; `path` is used for the error
    // alone.
    const int descriptor = ::openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | extraFlags);
    if (descriptor < 0)
        ThrowFileError("open the folder", path);
    return descriptor;
}

}  // namespace

void RequireFileName(const fs::path& name, const Folder& folder) {
    if (!ContainedPath::IsFileName(name.native()))
        throw std::runtime_error("\"" + name.string() + "\" names no file right in " + folder.Path().string() + ".");
}

Folder::Folder(fs::path path, int descriptor) : m_path(std::move(path)), m_descriptor(descriptor) {}

Folder Folder::Open(const fs::path& path) {
    return {path, OpenFolderAt(AT_FDCWD, path, path, 0)};
}

Folder Folder::OpenSub(const fs::path& name) const {
    // O_NOFOLLOW refuses a link only in the last part of a path, so the name must first be known
    // to have just one part.
    RequireFileName(name, *this);
    return {m_path / name, OpenFolderAt(m_descriptor, name, m_path / name, O_NOFOLLOW)};
}

Folder::Folder(Folder&& other) noexcept
    : m_path(std::move(other.m_path)), m_descriptor(std::exchange(other.m_descriptor, -1)) {}

Folder& Folder::operator=(Folder&& other) noexcept {
    std::swap(m_path, other.m_path);
    std::swap(m_descriptor, other.m_descriptor);
    return *this;
}

Folder::~Folder() {
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

bool Folder::IsSameAs(const Folder& other) const {
    struct stat mine {
    }, theirs{};
    if (::fstat(m_descriptor, &mine) != 0)
        ThrowFileError("read", m_path);
    if (::fstat(other.m_descriptor, &theirs) != 0)
        ThrowFileError("read", other.m_path);
    // An inode number is unique only within its device, so both have to agree.
    return mine.st_dev == theirs.st_dev && mine.st_ino == theirs.st_ino;
}

}  // namespace KelvaneDataCore
