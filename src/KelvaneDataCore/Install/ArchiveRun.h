#pragma once

#include "KelvaneDataCore/Game/ArchiveBackup.h"
#include "KelvaneDataCore/Game/SkipPack.h"
#include "KelvaneDataCore/Install/DatWriter.h"
#include "KelvaneDataCore/Install/PackRun.h"

namespace KelvaneDataCore {

/// The install into one archive. Whenever it stops, the FAT on disk points only at data that is whole: the game's
/// own, cached prepacked blobs, or a finished install's.
class ArchiveRun {
public:
    ArchiveRun(PackRun& run, std::string archiveName, ArchiveFiles archive);

    void Pack();

private:
    void SortFiles();
    void EnsureBackup();
    void RewindToBaseline();
    void RewindToSkipPack(SkipPack cache);
    void RewindToBackup(const ArchiveBackup& backup);
    void AppendPrepacked();
    void AppendFiles();
    void AppendCredits();
    void CommitIndex();
    void Abandon(bool giveBackSpace) noexcept;

    FatEntry Append(std::uint64_t nameHash, ByteView content);

    PackRun& m_run;
    const GameProfile& m_profile;
    const std::string m_archiveName;
    const ArchiveFiles m_archive;
    DatWriter m_dat;

    std::vector<const PackageFile*> m_prepackedFiles;
    std::vector<const PackageFile*> m_plainFiles;
    std::vector<const PackageFile*> m_replacedFiles;
    std::vector<SkipPackRecord> m_wantedBlobs;  ///< indexed like m_prepackedFiles
    std::vector<SkipPackRecord> m_cachedBlobs;

    FatIndex m_entries;
    /// While set, no FAT refers to anything from here on.
    std::optional<std::uint64_t> m_unreferencedFrom;
};

/// The archive worker: installs into one archive after the other. False when the user cancelled.
bool PackArchives(PackRun& run);

}  // namespace KelvaneDataCore
