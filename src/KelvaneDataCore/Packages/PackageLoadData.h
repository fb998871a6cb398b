#pragma once

#include <filesystem>
#include <string>

#include "KelvaneDataCore/Foundation/FileStamp.h"
#include "KelvaneDataCore/Foundation/PackageFileStream.h"

namespace KelvaneDataCore {

/// Where one package lies.
struct PackageLoadData {
    /// The package's identity: dependencies, settings and presets all know it by this name.
    std::string FileName;
    /// The full path of the folder that holds the package file, or of the mod pack that holds it.
    std::filesystem::path Folder;
    bool InModPack = false;
    std::uint64_t Offset = 0;  ///< inside the mod pack
    std::uint64_t Length = 0;  ///< inside the mod pack
    /// The file, or its mod pack, as it was when the package was loaded from it.
    std::optional<FileStamp> Loaded;

    /// A package file that is in no mod pack.
    static PackageLoadData OfFile(const std::filesystem::path& path);

    /// The package file, or the mod pack that holds it.
    std::filesystem::path FilePath() const { return InModPack ? Folder : Folder / FileName; }
    /// Whether the file that the package was loaded from is still there as it was, as far as it was noted.
    bool IsUnchanged() const { return !Loaded || FileStamp::Of(FilePath()) == Loaded; }

    /// The bytes of the package file, read in place.
    PackageFileStream Open() const;
    std::uint64_t GetLength() const;
};

}  // namespace KelvaneDataCore
