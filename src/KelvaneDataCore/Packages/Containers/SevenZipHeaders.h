#pragma once

#include "KelvaneDataCore/Foundation/PackageFileStream.h"

namespace KelvaneDataCore {

struct SevenZipCoders {
    std::uint64_t Memory = 0;       ///< the most that unpacking any folder takes
    bool LibarchiveUnpacks = true;  ///< or only the `7zz` program does
};

/// libarchive allocates every dictionary and model of a 7z archive as its header names it, so the header is read
/// first: a coder that asks for more than one file is given is a TooLargeToUnpackError, damage met on the way a
/// FormatError. An archive whose header is encrypted is left to libarchive to refuse. The memory is what reading it
/// takes at most: a pass that only lists the files may still unpack some, to read the target of a link.
SevenZipCoders RequireModestCoders(const PackageFileStream& content);

}  // namespace KelvaneDataCore
