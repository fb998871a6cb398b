#pragma once

#include "KelvaneDataCore/Foundation/LanguageRecords.h"
#include "KelvaneDataCore/Foundation/StopRequest.h"
#include "KelvaneDataCore/Game/GameVerification.h"
#include "KelvaneDataCore/Install/PackOutcome.h"
#include "KelvaneDataCore/Packages/PackageSecrets.h"
#include "KelvaneDataCore/Packages/PackageSet.h"

namespace KelvaneDataCore {

/// How many workers each kind of job gets; at least one.
struct ThreadCounts {
    int VerifyDll = 1;
    int VerifyDat = 1;
    int Packages = 1;
    int Packing = 1;
};

/// The engine of one edition: it owns the game and the packages, and hands each capability what that needs.
/// Its operations block and run one at a time; only CancelRequested may be touched meanwhile.
class CoreClass {
public:
    /// Also moves this edition's mod packs from the base folder into its packages folder.
    CoreClass(GameType type, std::filesystem::path baseDir);

    const std::filesystem::path BaseDir;
    KelvaneDataCore::Game Game;
    PackageSet Packages;

    // From the program's configuration.
    PackageSecrets Secrets;
    ThreadCounts Threads;
    std::vector<LanguageClass> LanguageList;

    /// Asks a running Pack to stop. Whoever starts the next one clears it.
    StopRequest CancelRequested;

    std::filesystem::path PackagesFolder() const { return BaseDir / Game.Profile.PackagesFolder(); }

    GameStatus VerifyPatchFiles(std::vector<std::string> extraArchives = {});

    /// The archives that an install of the selection would rewrite; none while the selection has a problem.
    std::vector<std::string> GetDATEditList();
    PackOutcome Pack(bool packCredits);

    bool HasBackups() const;
    void Restore();
};

}  // namespace KelvaneDataCore
