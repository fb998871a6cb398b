#pragma once

#include <vector>

#include "KelvaneDataCore/Foundation/Bytes.h"
#include "KelvaneDataCore/Game/ArchiveFiles.h"
#include "KelvaneDataCore/Game/GameProfile.h"

namespace KelvaneDataCore {

/// The install marker and every file we append to a DAT start at a multiple of this.
inline constexpr std::uint64_t DatAlignment = 16;

/// All it takes to put an archive back. An install only ever appends to a DAT, so its former length is enough.
struct ArchiveBackup {
    std::uint64_t DatLength;
    Bytes Fat;

    /// Throws a FormatError that names the file.
    static ArchiveBackup Read(const std::filesystem::path& path);

    /// Whether the archive is still the one that was backed up, with or without an install appended.
    /// A game that was updated in the meantime is not.
    bool BelongsTo(const ArchiveFiles& archive, const GameProfile& profile) const;

    /// As Read, but also throws when the backup does not belong to the archive as it is now.
    static ArchiveBackup ReadOwn(const ArchiveFiles& archive, const GameProfile& profile);
};

void CreatePlevBak(const ArchiveFiles& archive);

/// Puts the archive back as the game shipped it and deletes its backup and skip cache.
/// An archive that lacks its FAT or DAT only loses the skip cache. Returns whether it was put back.
bool RestoreOnlyPlevBakBackup(const ArchiveFiles& archive, const GameProfile& profile);

/// The archives in the data folder and its sub-folders that have a backup.
std::vector<ArchiveFiles> FindBackedUpArchives(const std::filesystem::path& dataFolder);

}  // namespace KelvaneDataCore
