#pragma once

#include <optional>

#include "KelvaneDataCore/Foundation/PackageFileStream.h"

namespace KelvaneDataCore {

/// The little we need to know of a RAR archive that libarchive does not tell.
struct RarHeaders {
    bool IsVersion5 = false;
    bool IsSolid = false;
    /// The CRC-32 of each entry that has one, folders included, in archive order.
    std::vector<std::optional<std::uint32_t>> Checksums;

    /// Reads up to the end of the archive or to where its headers are encrypted. Throws FormatError.
    static RarHeaders Read(const PackageFileStream& content);
};

}  // namespace KelvaneDataCore
