#include "KelvaneDataCore/Packages/PackageLoadData.h"

namespace KelvaneDataCore {

PackageLoadData PackageLoadData::OfFile(const std::filesystem::path& path) {
    return {.FileName = path.filename(), .Folder = path.parent_path(), .Loaded = FileStamp::Of(path)};
}

PackageFileStream PackageLoadData::Open() const {
    return InModPack ? PackageFileStream(Folder).Window(Offset, Length) : PackageFileStream(FilePath());
}

std::uint64_t PackageLoadData::GetLength() const {
    return InModPack ? Length : std::filesystem::file_size(FilePath());
}

}  // namespace KelvaneDataCore
