#pragma once

#include <filesystem>
#include <set>
#include <vector>

#include "KelvaneDataCore/Game/Game.h"

namespace KelvaneDataCore {

/// What an install touches outside the archives, written down before it touches anything. Paths are relative to the
/// game root.
struct ExternalFiles {
    static constexpr std::string_view FileName = "KelvaneExternalFiles.bin";

    /// In the order of first touch. One that has no backup was added by the install.
    std::vector<ContainedPath> Files;
    /// Those of Files that the game had before. They are never deleted, whatever became of their backups.
    std::set<ContainedPath> GameFiles;
    /// The folders made for added files.
    std::set<ContainedPath> AddedFolders;

    /// Without a record, the files in the game's bin folders that have a backup. A path that leaves the game is logged
    /// and left out; other damage is a FormatError.
    static ExternalFiles Read(const Game& game);
    void Write(const Game& game) const;
};

/// The files outside the archives that have a backup.
std::vector<std::filesystem::path> FindBackedUpBinaries(const Game& game);

/// Whether RestoreBinaryBackup has anything to do.
bool HasExternalChanges(const Game& game);

/// Undoes all that an install did outside the archives. It can be stopped at any point and run again.
void RestoreBinaryBackup(const Game& game);

}  // namespace KelvaneDataCore
