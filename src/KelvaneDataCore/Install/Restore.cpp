#include "KelvaneDataCore/Install/Restore.h"

#include <algorithm>

#include "KelvaneDataCore/Foundation/DurableFile.h"
#include "KelvaneDataCore/Foundation/Logging.h"
#include "KelvaneDataCore/Game/ArchiveBackup.h"
#include "KelvaneDataCore/Game/ExternalFiles.h"
#include "KelvaneDataCore/Game/InstallState.h"
#include "KelvaneDataCore/Game/VT4PatchFix.h"
#include "KelvaneDataCore/Packages/InstalledPackages.h"

namespace fs = std::filesystem;

namespace KelvaneDataCore {

bool HasBackups(const Game& game) {
    // The record too: an install with nothing to install leaves only that.
    return !FindBackedUpArchives(game.DataFolder()).empty() || HasExternalChanges(game) ||
           VT4PatchFix::FindSetAside(game) || InstalledPackages::Exists(game) || HasLeftovers(game);
}

void RestoreGame(const Game& game) {
    Logging::Write("FAT files were changed, restoring original files...");
    // The record goes first: from here on it would describe a game that is no more.
    InstalledPackages::Delete(game);
    RemoveLeftovers(game);
    RestoreArchives(game);
    RestoreBinaryBackup(game);
    VT4PatchFix::PutBack(game);
    WriteInstallState(game.Root(), InstallState::Started);
    Logging::Write("Restoring done.");
}

void RestoreArchives(const Game& game, const std::vector<fs::path>& except) {
    for (const ArchiveFiles& archive : FindBackedUpArchives(game.DataFolder())) {
        if (!std::ranges::count(except, archive.Fat) && RestoreOnlyPlevBakBackup(archive, game.Profile))
            Logging::Write(archive.Fat.string() + " was restored.");
    }
}

bool HasLeftovers(const Game& game) {
    return !FindUnfinishedFiles(game.Root()).empty() || !FindUnfinishedFiles(game.DataFolder()).empty();
}

void RemoveLeftovers(const Game& game) {
    RemoveUnfinishedFiles(game.Root());
    RemoveUnfinishedFiles(game.DataFolder());  // which the first search misses when it is a link
}

}  // namespace KelvaneDataCore
