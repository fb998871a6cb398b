#include "KelvaneData/Settings/TempFolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include "KelvaneDataCore/Foundation/File.h"
#include "KelvaneDataCore/Foundation/Helpers.h"
#include "KelvaneDataCore/Foundation/Logging.h"

namespace fs = std::filesystem;
using namespace KelvaneDataCore;

namespace KelvaneData {
namespace {

bool ClaimFolder(const fs::path& folder) {
    if (mkdir(folder.c_str(), S_IRWXU) == 0)
        return true;
    struct stat status {};
    return lstat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == geteuid() &&
           chmod(folder.c_str(), S_IRWXU) == 0;
}

/// Links inside the folder are removed, not followed.
void ClearTempDir(const fs::path& folder) {
    try {
        for (const fs::directory_entry& entry : fs::directory_iterator(folder))
            fs::remove_all(entry);
    } catch (const std::exception& error) {
        Logging::WriteCaught("Error when cleaning TEMP dir!", error);
    }
}

}  // namespace

fs::path PrepareTempFolder(const fs::path& systemTemp) {
    for (const std::string& suffix : {std::string(), "-" + std::to_string(geteuid()), "-" + Helpers::RandomString()}) {
        fs::path folder = systemTemp / ("KelvaneTemp" + suffix);
        if (ClaimFolder(folder)) {
            ClearTempDir(folder);
            return folder;
        }
    }
    ThrowFileError("create a folder in", systemTemp);
}

}  // namespace KelvaneData
