#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "KelvaneDataCore/Game/Game.h"

namespace KelvaneDataCore {

enum class GameStatus {
    Good = -1,
    UnsupportedBinary = 1,
    NoExecutable = 2,
    ArchiveMismatch = 3,
    DigestFailed = 4,
    SizeMismatch = 5,
    ForeignBackup = 6,
    CheckFailed = 8,
    DatMismatch = 9,
    IncompletePair = 10,
    WrongPath = 11,
    NotWritable = 12,
    NoDataFolder = 13,
};

struct VerificationOptions {
    std::filesystem::path BaseDir;
    /// Archives to check besides the patch archive and those with a backup, relative to the data folder.
    std::vector<std::string> ExtraArchives;
    int VerifyDllThreads = 1;
    int VerifyDatThreads = 1;
};

/// Checks that the game can be installed into and put back. It reads through backups and undoes nothing.
/// Sets the game's GameFilesVerified and FatNameHashes, logs what is wrong with which file, and never throws.
GameStatus VerifyPatchFiles(Game& game, const VerificationOptions& options);

}  // namespace KelvaneDataCore
