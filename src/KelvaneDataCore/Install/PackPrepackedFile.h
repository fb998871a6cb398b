#pragma once

#include "KelvaneDataCore/Game/SkipPack.h"
#include "KelvaneDataCore/Install/DatWriter.h"
#include "KelvaneDataCore/Install/PackRun.h"

namespace KelvaneDataCore {

/// Appends the blob and returns the entries of the files in it. Throws for a blob that is damaged or too short.
std::vector<FatEntry> PackPrepackedFile(PackRun& run, const PackageFile& file, DatWriter& dat);

/// What the skip cache knows the blob by.
SkipPackRecord SkipPackRecordOf(PackRun& run, const PackageFile& file);

}  // namespace KelvaneDataCore
