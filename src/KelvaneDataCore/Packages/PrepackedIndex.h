#pragma once

#include "KelvaneDataCore/Packages/PackageArchive.h"

namespace KelvaneDataCore {

/// The table of contents of a prepacked file: a blob that holds many game files back to back.
struct PrepackedIndex {
    struct Entry {
        std::string Name;  ///< a game path
        std::uint64_t Hash = 0;
        std::uint64_t Offset = 0;  ///< in the decompressed blob
        std::uint32_t Length = 0;
    };

    bool Compress = false;  ///< the blob is one LZ4 frame
    std::vector<Entry> Files;

    /// Reads the index that lies beside the blob of `file`. Throws FormatError when either is missing, or an entry
    /// lies outside a blob that is not compressed.
    static PrepackedIndex Load(const PackageArchive& archive, const PackageFile& file);

    /// Where the last file ends. A compressed blob must prove this long once it is decompressed.
    std::uint64_t Extent() const;
};

/// The MD5 of the file's entry; for a prepacked file, of its index. Throws FormatError when there is no such entry.
std::string PackageFileMD5(const PackageArchive& archive, const PackageFile& file);

}  // namespace KelvaneDataCore
