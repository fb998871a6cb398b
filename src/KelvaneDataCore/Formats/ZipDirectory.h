#pragma once

#include "KelvaneDataCore/Formats/ZipReader.h"

namespace KelvaneDataCore {

/// The entries of a ZIP archive's central directory, ZIP64 included, in their order. Throws a FormatError without the
/// archive's name.
std::vector<ZipEntry> ReadZipDirectory(const PackageFileStream& archive);

}  // namespace KelvaneDataCore
