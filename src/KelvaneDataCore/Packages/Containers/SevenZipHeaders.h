#pragma once

#include "KelvaneDataCore/Foundation/PackageFileStream.h"

namespace KelvaneDataCore {

/// libarchive allocates every dictionary and model of a 7z archive as its header names it, so the header is read
/// first: a coder that asks for more than one file is given is a TooLargeToUnpackError, damage met on the way a
/// FormatError. An archive whose header is encrypted is left to libarchive to refuse. Returns the memory that reading
/// it takes at most: a pass that only lists the files may still unpack some, to read the target of a link.
std::uint64_t RequireModestCoders(const PackageFileStream& content);

}  // namespace KelvaneDataCore
