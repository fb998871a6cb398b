#include "KelvaneData/Settings/TempFolder.h"

#include <optional>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "KelvaneDataCore/Foundation/File.h"
#include "KelvaneDataCore/Foundation/Helpers.h"
#include "KelvaneDataCore/Foundation/Logging.h"

namespace fs = std::filesystem;
using namespace KelvaneDataCore;

namespace KelvaneData {
namespace {

/// False when another open of the folder holds the lock, and when the file system cannot lock: a folder that may be
/// in use is then left as it is.
bool TryLock(const Folder& folder) {
    return ::flock(folder.Descriptor(), LOCK_EX | LOCK_NB) == 0;
}

/// The shared folder `name`, made when it is missing; none when the name is a link, no folder or another user's.
std::optional<Folder> ClaimShared(const Folder& systemTemp, const std::string& name) {
    if (::mkdirat(systemTemp.Descriptor(), name.c_str(), S_IRWXU) != 0 && errno != EEXIST)
        return std::nullopt;
    try {
        Folder folder = systemTemp.OpenSub(name);
        struct stat status {};
        if (::fstat(folder.Descriptor(), &status) != 0 || status.st_uid != ::geteuid() ||
            ::fchmod(folder.Descriptor(), S_IRWXU) != 0)
            return std::nullopt;
        return folder;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

/// The folder `name` in `shared`, unless its program has just removed it.
std::optional<Folder> OpenIfThere(const Folder& shared, const fs::path& name) {
    try {
        return shared.OpenSub(name);
    } catch (const std::system_error& error) {
        if (error.code() == std::errc::no_such_file_or_directory)
            return std::nullopt;
        throw;
    }
}

/// Removes what programs that no longer run left in the shared folder: their folders, and the files that older
/// versions kept right in it. A running neighbour's folder stays, as does anything of another user's; links are
/// removed, never followed.
void ClearTempDir(const Folder& shared) {
    try {
        for (const fs::directory_entry& entry : fs::directory_iterator(shared.Path())) {
            const fs::path name = entry.path().filename();
            struct stat status {};
            if (::fstatat(shared.Descriptor(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
                if (errno == ENOENT)
                    continue;
                ThrowFileError("read", entry.path());
            }
            if (status.st_uid != ::geteuid())
                continue;
            std::optional<Folder> folder;  // open, and so locked, until it is gone
            if (S_ISDIR(status.st_mode)) {
                folder = OpenIfThere(shared, name);
                if (!folder || !TryLock(*folder))
                    continue;
            }
            fs::remove_all(entry.path());
        }
    } catch (const std::exception& error) {
        Logging::WriteCaught("Error when cleaning TEMP dir!", error);
    }
}

Folder MakeOwnFolder(const Folder& shared) {
    std::string path = shared.Path() / (std::to_string(::getpid()) + "-XXXXXX");
    if (::mkdtemp(path.data()) == nullptr)
        ThrowFileError("create a folder in", shared.Path());
    Folder own = shared.OpenSub(fs::path(path).filename());
    if (!TryLock(own))
        Logging::Write("Cannot lock " + path + ", so it stays behind if Kelvane does not end properly.");
    return own;
}

Folder PrepareTempFolder(const fs::path& systemTemp) {
    const Folder system = Folder::Open(systemTemp);
    for (const std::string& suffix : {std::string(), "-" + std::to_string(geteuid()), "-" + Helpers::RandomString()}) {
        if (const std::optional<Folder> shared = ClaimShared(system, "KelvaneTemp" + suffix)) {
            // Held while leftovers are told from neighbours and until the new folder has its lock; given up with the
            // shared folder's descriptor.
            TEMP_FAILURE_RETRY(::flock(shared->Descriptor(), LOCK_EX));
            ClearTempDir(*shared);
            return MakeOwnFolder(*shared);
        }
    }
    ThrowFileError("create a folder in", systemTemp);
}

}  // namespace

ProgramTempFolder::ProgramTempFolder(const fs::path& systemTemp) : m_folder(PrepareTempFolder(systemTemp)) {}

ProgramTempFolder::~ProgramTempFolder() {
    std::error_code error;
    fs::remove_all(Path(), error);
    if (error)
        Logging::Write("Cannot remove " + Path().string() + ": " + error.message());
}

}  // namespace KelvaneData
