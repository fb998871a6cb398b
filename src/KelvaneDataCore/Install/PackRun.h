#pragma once

#include <atomic>

#include "KelvaneDataCore/Foundation/LanguageRecords.h"
#include "KelvaneDataCore/Install/FileSources.h"
#include "KelvaneDataCore/Install/PackPlan.h"
#include "KelvaneDataCore/Replace/ReplacerEngine.h"

namespace KelvaneDataCore {

struct PackOptions {
    std::filesystem::path BaseDir;
    PackageSecrets Secrets;
    int PackingThreads = 1;
    bool PackCredits = false;
    std::vector<LanguageClass> LanguageList;
};

/// Unwinds the archive worker once the user has cancelled.
struct PackCancelled {};

/// What the workers of one install share. It lives for that install only, so nothing carries over to the next.
struct PackRun {
    const KelvaneDataCore::Game& Game;
    const PackageSet& Packages;
    const PackOptions& Options;
    const std::atomic<bool>& CancelRequested;
    const PackPlan Plan;
    FileSources Sources;
    ReplacerEngine Replacer;

    void ThrowIfCancelled() const {
        if (CancelRequested)
            throw PackCancelled();
    }
};

}  // namespace KelvaneDataCore
