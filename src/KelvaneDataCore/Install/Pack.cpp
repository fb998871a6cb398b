/*
 * Runs an install from the check of the selection to its outcome. Pack verifies the packages,
 * makes the plan and gathers everything in one PackRun, which ChangeGame then carries out and
 * Conclude turns into a result. Whatever can refuse the install from the plan alone comes before
 * the first change to the game, and the `changed` flag records whether that point was passed. The
 * state on disk is Started from then on and becomes Finished only for an install that went
 * through.
 */
#include "KelvaneDataCore/Install/Pack.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>

#include "KelvaneDataCore/Foundation/Logging.h"
#include "KelvaneDataCore/Foundation/Parallel.h"
#include "KelvaneDataCore/Game/InstallState.h"
#include "KelvaneDataCore/Game/VT4PatchFix.h"
#include "KelvaneDataCore/Install/ArchiveRun.h"
#include "KelvaneDataCore/Install/BinaryWorker.h"
#include "KelvaneDataCore/Install/DiskRoom.h"
#include "KelvaneDataCore/Install/InstallError.h"
#include "KelvaneDataCore/Install/Restore.h"
#include "KelvaneDataCore/Packages/InstalledPackages.h"
#include "KelvaneDataCore/Packages/Verification.h"

namespace fs = std::filesystem;

namespace KelvaneDataCore {
namespace {

using Clock = std::chrono::steady_clock;

/// "00:02:41.3"
std::string ToText(Clock::duration elapsed) {
    // Counts whole tenths and drops the rest: 161.3 seconds are 1613 tenths, which give 0 hours,
    // 1613 / 600 = 2 minutes, 161 % 60 = 41 seconds and 3 tenths.
    const auto tenths = static_cast<unsigned>(elapsed / std::chrono::milliseconds(100));
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%02u:%02u:%02u.%u", tenths / 36000, tenths / 600 % 60, tenths / 10 % 60,
                  tenths % 10);
    return text.data();
}

PackPlan MakePlan(PackageSet& packages, const Game& game, const PackOptions& options) {
    // All dice first: an unnamed package uses those of its parent, which may come later in the list.
    for (Package& package : packages.Packages) {
        if (package.Include)
            package.RollDice();
    }
    // Collected only after the dice are rolled, since what a package installs may hang on them.
    PackPlan plan = PackPlan::Collect(packages, game);
    plan.AddPseudoFiles(packages.PseudoFiles, game);
    if (options.PackCredits)
        plan.ProvideCredits(game);
    // Two packages with this target can't both be installed, so the plan is refused while the game
    // is still untouched.
    if (std::ranges::count(plan.FilesToPack, TemplatesFile, &PackageFile::Target) > 1)
        throw std::runtime_error("More than one selected package installs " + std::string(TemplatesFile) + ".");
    return plan;
}

/// Replace rules and options are read at load, so a deleted package would still have its way without this.
void EnsurePackagesUnchanged(const PackageSet& packages) {
    for (const Package& package : packages.Packages) {
        const PackageLoadData& file = package.LoadData;
        // Packages that aren't selected may change or vanish without stopping the install.
        if (!package.Include || file.IsUnchanged())
            continue;
        const bool gone = !fs::exists(file.FilePath());
        throw InstallError({.Package = file.FileName,
                            .Reason = gone ? FailureReason::PackageGone : FailureReason::PackageChanged,
                            .Detail = gone ? "Its file is gone since the packages were loaded."
                                           : "Its file has changed since the packages were loaded."});
    }
}

/// False when the user cancelled. Sets `changed` before the first change.
bool ChangeGame(PackRun& run, bool& changed) {
    const Game& game = run.Game;
    BinaryWorker binaries(run);  // a target that is refused leaves the game as it was
    EnsureRoomFor(run);
    // Set ahead of the deletion, not after it, so that an error halfway through the first step is
    // also reported as a change.
    changed = true;
    // The list of installed packages goes first and is written again only by Conclude, so a run
    // that stops in between leaves no list that claims an install.
    InstalledPackages::Delete(game);
    WriteInstallState(game.Root(), InstallState::Started);
    RemoveLeftovers(game);
    // What an earlier install replaced outside the archives is put back before the new files are
    // planned and written, so the new install doesn't build on the old one.
    RestoreBinaryBackup(game);
    binaries.Plan();
    VT4PatchFix::SetAside(game);

    bool completed = false;
    // Only the archive side tells whether the run was cancelled; errors of either side arrive as
    // exceptions.
    RunSideBySide([&] { completed = PackArchives(run); }, [&] { binaries.PackBinaries(); });

    Logging::Write("Cleaning unmodified DATs...");
    // Also reached after a cancel, as `completed` is only handed on.
    RestoreArchives(game, run.Plan.FatPaths(game));
    return completed;
}

// Duplicate IDs and replace failures are looked at before the cancel, so a cancelled run that met
// one reports that instead. In all three cases the state on disk stays Started.
PackOutcome Conclude(const PackRun& run, bool completed) {
    if (std::vector<std::string> duplicates = run.Replacer.DuplicateIdPackages(); !duplicates.empty()) {
        Logging::Write("Duplicated ID detected.");
        return {.Result = PackResult::DuplicateId, .DuplicateIdPackages = std::move(duplicates)};
    }
    if (const auto failure = run.Replacer.LastFailure()) {
        Logging::Write("Error occured during processing replace packages.");
        return {.Result = PackResult::ReplaceFailed, .LastFailure = failure};
    }
    if (!completed)
        return {PackResult::Cancelled};
    WriteInstallState(run.Game.Root(), InstallState::Finished);
    InstalledPackages::Write(run.Game, run.Packages);
    return {.Result = PackResult::Installed, .MissingFiles = run.MissingFiles.List()};
}

}  // namespace

std::vector<std::string> GetDATEditList(PackageSet& packages, const Game& game) {
    VerifySelectedPackages(packages, game);
    // An unverified selection gives an empty list, the same as one that touches no archive.
    return packages.PackagesVerified ? PackPlan::ArchivesOf(packages) : std::vector<std::string>();
}

PackOutcome Pack(PackageSet& packages, const Game& game, const PackOptions& options,
                 const StopRequest& cancelRequested) {
    // Declared outside the try block so that the handler can still read how far the run came.
    bool changed = false;
    try {
        VerifySelectedPackages(packages, game);
        Logging::Write("Packing...");
        if (!packages.PackagesVerified) {
            Logging::Write("There are some collisions in packages.");
            return {PackResult::SelectionNotVerified};
        }
        EnsurePackagesUnchanged(packages);
        const Clock::time_point start = Clock::now();
        // Built in place and never moved, because the callback given to Sources keeps a reference
        // to `run`. MakePlan runs within this initialiser, so an error in the plan ends in the
        // handler with `changed` still false.
        PackRun run{.Game = game,
                    .Packages = packages,
                    .Options = options,
                    .CancelRequested = cancelRequested,
                    .Plan = MakePlan(packages, game, options),
                    .Sources = {game, options.BaseDir, options.Secrets, [&run] { run.ThrowIfCancelled(); }},
                    .Replacer = ReplacerEngine(packages)};
        const bool completed = ChangeGame(run, changed);
        if (completed) {
            Logging::Write("Done.");
            Logging::Write("Installation took " + ToText(Clock::now() - start));
        }
        return Conclude(run, completed);
    } catch (const std::exception& error) {
        Logging::WriteCaught("", error);
        Logging::Write("Packages weren't installed.");
        // Only a NoRoomError carries the numbers of the disk; for other errors the shortage stays
        // zero.
        const auto* noRoom = dynamic_cast<const NoRoomError*>(&error);
        return {.Result = PackResult::Failed,
                .Failure = FailureOf(error),
                .Shortage = noRoom ? noRoom->Shortage : DiskShortage(),
                .GameChanged = changed};
    }
}

}  // namespace KelvaneDataCore
