#pragma once

#include "KelvaneDataCore/Install/DatWriter.h"
#include "KelvaneDataCore/Install/PackRun.h"

namespace KelvaneDataCore {

/// Appends the files in their order, with their markers filled, and returns their entries.
/// Their sizes are known beforehand, so each gets its place first and all are then unpacked side by side, while one
/// thread writes them.
std::vector<FatEntry> PackPlainFiles(PackRun& run, const std::vector<const PackageFile*>& files, DatWriter& dat);

}  // namespace KelvaneDataCore
