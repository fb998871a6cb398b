#pragma once

#include <optional>
#include <string>
#include <vector>

#include "KelvaneDataCore/Replace/ReplacerEngine.h"

namespace KelvaneDataCore {

enum class PackResult {
    Cancelled = 0,
    SelectionNotVerified = 1,
    DuplicateId = 5,
    Failed = 6,
    ReplaceFailed = 7,
    Installed = 100,
};

/// How an install ended.
struct PackOutcome {
    PackResult Result = PackResult::Failed;
    /// With DuplicateId: the packages concerned, each once.
    std::vector<std::string> DuplicateIdPackages;
    /// With ReplaceFailed.
    std::optional<ReplaceFailure> LastFailure;
};

}  // namespace KelvaneDataCore
