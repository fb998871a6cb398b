/*
 * Takes a file's stamp from a single stat call, which follows links; any failure of that call, not
 * just a missing file, gives nothing.
 */
#include "KelvaneDataCore/Foundation/FileStamp.h"

#include <sys/stat.h>

namespace KelvaneDataCore {

std::optional<FileStamp> FileStamp::Of(const std::filesystem::path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return std::nullopt;
    constexpr std::int64_t NanosecondsPerSecond = 1'000'000'000;
    return FileStamp{status.st_dev, status.st_ino, static_cast<std::uint64_t>(status.st_size),
                     status.st_mtim.tv_sec * NanosecondsPerSecond + status.st_mtim.tv_nsec};
}

}  // namespace KelvaneDataCore
