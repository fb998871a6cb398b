#pragma once

#include "KelvaneDataCore/Install/PackRun.h"

namespace KelvaneDataCore {

struct ReplacedFile {
    std::uint64_t NameHash;
    Bytes Content;
};

/// Passes the files through the replace engine. One that is missing or on which a rule fails has no result, so its
/// entry in the archive stays as it is.
std::vector<ReplacedFile> PackReplacedFiles(PackRun& run, std::vector<const PackageFile*> files);

}  // namespace KelvaneDataCore
