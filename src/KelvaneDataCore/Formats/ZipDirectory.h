#pragma once

#include "KelvaneDataCore/Formats/ZipReader.h"

namespace KelvaneDataCore {

/// The entries of a ZIP archive's central directory, ZIP64 included, in their order, with where their data starts.
/// An archive with bytes in front of it is read; one whose entries overlap, disagree with their local headers or
/// share a name is refused. Throws a FormatError without the archive's name.
std::vector<ZipEntry> ReadZipDirectory(const PackageFileStream& archive);

}  // namespace KelvaneDataCore
