#pragma once

#include <optional>

#include "KelvaneDataCore/Game/ArchiveFiles.h"
#include "KelvaneDataCore/Game/FatIndex.h"

namespace KelvaneDataCore {

/// A FAT/DAT pair opened for reading, from any number of threads. Damage is a FormatError that names the file.
class GameArchive {
public:
    /// As the game sees it now, installed files included.
    static GameArchive Current(const ArchiveFiles& archive, const GameProfile& profile);
    /// As the game shipped it, whatever is installed.
    static GameArchive Shipped(const ArchiveFiles& archive, const GameProfile& profile);

    const FatIndex& Index() const { return m_index; }

    Bytes Read(const FatEntry& entry) const { return GetFileFromStream(m_dat, entry); }
    /// None when the archive does not list the game path.
    std::optional<Bytes> Read(std::string_view gamePath) const;

private:
    GameArchive(const ArchiveFiles& archive, bool throughBackup, const GameProfile& profile);

    GameType m_type;
    FatIndex m_index;
    File m_dat;
};

/// One file out of the archive with that FAT, or as shipped when the path is the FAT's backup.
/// Empty when the index is rejected or does not list the file.
Bytes GetFileFromDat(const std::filesystem::path& fatPath, std::string_view gamePath, const GameProfile& profile);

}  // namespace KelvaneDataCore
