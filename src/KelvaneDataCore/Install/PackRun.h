#pragma once

#include <mutex>
#include <set>

#include "KelvaneDataCore/Foundation/LanguageRecords.h"
#include "KelvaneDataCore/Foundation/StopRequest.h"
#include "KelvaneDataCore/Install/FileSources.h"
#include "KelvaneDataCore/Install/PackOutcome.h"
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

/// The files that their packages lack. The install goes on without them, and tells the player at the end.
class MissingFiles {
public:
    void Add(const PackageFile& file);
    /// Each once, by package.
    std::vector<MissingFile> List() const;

private:
    mutable std::mutex m_lock;
    std::set<MissingFile> m_files;
};

/// Unwinds the archive worker once the user has cancelled.
struct PackCancelled {};

/// What the workers of one install share. It lives for that install only, so nothing carries over to the next.
struct PackRun {
    const KelvaneDataCore::Game& Game;
    const PackageSet& Packages;
    const PackOptions& Options;
    const StopRequest& CancelRequested;
    const PackPlan Plan;
    FileSources Sources;
    ReplacerEngine Replacer;
    KelvaneDataCore::MissingFiles MissingFiles;

    void ThrowIfCancelled() const {
        if (CancelRequested.IsRequested())
            throw PackCancelled();
    }
};

}  // namespace KelvaneDataCore
