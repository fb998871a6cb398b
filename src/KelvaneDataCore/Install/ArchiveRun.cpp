/*
 * Packs the planned files into the game's archives, one archive after another. For each,
 * ArchiveRun sorts the files by kind, makes sure of a backup, rewinds FAT and DAT to a known
 * baseline, appends prepacked blobs, then plain files, credits and replaced files, and finally
 * writes the new FAT. Until that last step the FAT on the disk describes only the baseline, so a
 * stop on the way leaves a readable archive with unused data at its end. New entries gather in
 * `m_entries`, and a cancel travels up as PackCancelled to PackArchives.
 */
#include "KelvaneDataCore/Install/ArchiveRun.h"

#include <algorithm>

#include "KelvaneDataCore/Foundation/DurableFile.h"
#include "KelvaneDataCore/Foundation/Logging.h"
#include "KelvaneDataCore/Foundation/Parallel.h"
#include "KelvaneDataCore/Game/NameHash.h"
#include "KelvaneDataCore/Install/CreditsFile.h"
#include "KelvaneDataCore/Install/InstallError.h"
#include "KelvaneDataCore/Install/PackPlainFiles.h"
#include "KelvaneDataCore/Install/PackPrepackedFile.h"
#include "KelvaneDataCore/Install/PackReplacedFiles.h"

namespace KelvaneDataCore {
namespace {

void Log(const std::string& text) {
    Logging::Write("THREAD 1 - " + text);
}

}  // namespace

// `m_dat` is built from `m_archive`, so the class has to declare `m_archive` first: members are
// initialised in the order of declaration, not of this list.
ArchiveRun::ArchiveRun(PackRun& run, std::string archiveName, ArchiveFiles archive)
    : m_run(run),
      m_profile(run.Game.Profile),
      m_archiveName(std::move(archiveName)),
      m_archive(std::move(archive)),
      m_dat(m_archive.Dat) {}

void ArchiveRun::Pack() try {
    // What goes wrong with no package's file to blame, a full disk above all, is told of the archive.
    Concerning({}, m_run.Game, m_profile.DataFolder + "/" + m_archiveName, [&] {
        SortFiles();
        // Has to come before the rewind, which reads the backup and cuts the DAT.
        EnsureBackup();
        RewindToBaseline();
        AppendPrepacked();
        AppendFiles();
        CommitIndex();
    });
    // A cancel that comes during the commit is still honoured here, so PackArchives does not go on
    // to the next archive.
    m_run.ThrowIfCancelled();
} catch (const PackCancelled&) {
    Abandon(false);
    throw;
} catch (...) {
    Abandon(true);
    throw;
}

void ArchiveRun::SortFiles() {
    for (const PackageFile* file : m_run.Plan.FilesOf(m_archiveName)) {
        m_run.ThrowIfCancelled();
        // Prepacked files are taken out first, so replacements are not looked up for them. Their
        // records are pushed in step with them, and AppendPrepacked relies on equal indexes.
        if (file->Prepacked) {
            m_prepackedFiles.push_back(file);
            m_wantedBlobs.push_back(SkipPackRecordOf(m_run, *file));
        } else if (m_run.Replacer.ReplacePackage_HasReplaces(file->Target)) {
            m_replacedFiles.push_back(file);
        } else {
            m_plainFiles.push_back(file);
        }
    }
}

void ArchiveRun::EnsureBackup() {
    if (!m_archive.HasBackup())
        CreatePlevBak(m_archive);
}

void ArchiveRun::RewindToBaseline() {
    const ArchiveBackup backup = ArchiveBackup::ReadOwn(m_archive, m_profile);
    std::optional<SkipPack> cache = SkipPack::ReadIfValid(m_archive, m_wantedBlobs, m_profile);
    // A usable cache has to reach past the shipped data and the install marker. With a backup
    // length of 100, a marker of 25 characters and, say, an alignment of 16, that means at least
    // 112 + 25 = 137 bytes.
    if (cache && cache->DatLength >= Align(backup.DatLength, DatAlignment) + m_profile.InstallMarker.size())
        RewindToSkipPack(std::move(*cache));
    else
        RewindToBackup(backup);
    // No FAT on the disk refers to anything appended from here on, so Abandon may cut it off until
    // CommitIndex begins.
    m_unreferencedFrom = m_dat.End();
}

// Both ways back put the index in place before they cut, so that no FAT ever points into the part cut off.
void ArchiveRun::RewindToSkipPack(SkipPack cache) {
    Log("SkipPack for " + m_archiveName + " exists.");
    m_entries = std::move(cache.Entries);
    m_cachedBlobs = std::move(cache.Records);
    CreateNewFat(m_archive.Fat, m_entries, m_profile);
    m_dat.CutTo(cache.DatLength);
}

void ArchiveRun::RewindToBackup(const ArchiveBackup& backup) {
    Log("SkipPack for " + m_archiveName + " doesn't exist.");
    // Parsed before anything on the disk is touched, so a damaged index in the backup stops the
    // run with the archive unchanged.
    m_entries = NamingFile(m_archive.Backup, [&] { return FatIndex::Parse(backup.Fat, m_profile); });
    // The cache describes blobs that the cut below removes. Left behind, it could pass the length
    // test again once the DAT had grown.
    RemoveFile(m_archive.SkipPack);
    ReplaceFile(m_archive.Fat, backup.Fat);
    m_dat.CutTo(backup.DatLength);
    // The marker is what ties the backup to a longer DAT, so it reaches the disk before anything behind it.
    m_dat.Append(AsBytes(m_profile.InstallMarker));
    m_dat.Flush();
}

void ArchiveRun::AppendPrepacked() {
    if (m_prepackedFiles.empty())
        return;
    for (std::size_t index = 0; index < m_prepackedFiles.size(); ++index) {
        // A cached blob is already in the DAT and in `m_entries`, so only the missing ones are
        // packed.
        if (!std::ranges::count(m_cachedBlobs, m_wantedBlobs[index]))
            m_entries.Merge(PackPrepackedFile(m_run, *m_prepackedFiles[index], m_dat));
    }
    Log("Creating SkipPack for " + m_archiveName + ".");
    // The blobs have to be on the disk before a cache vouches for them. Saving it now, ahead of
    // the other files, keeps those out of its length and index.
    m_dat.Flush();
    SkipPack{m_dat.End(), m_wantedBlobs, m_entries}.Write(m_archive, m_profile);
}

void ArchiveRun::AppendFiles() {
    std::vector<ReplacedFile> replaced;
    // Only the first task touches the DAT and `m_entries`. The second keeps its results in memory,
    // and they are appended after both have ended, so the two never write at the same time.
    RunSideBySide(
        [&] {
            m_entries.Merge(PackPlainFiles(m_run, m_plainFiles, m_dat));
            AppendCredits();
        },
        [&] { replaced = PackReplacedFiles(m_run, m_replacedFiles); });
    m_run.ThrowIfCancelled();

    std::vector<FatEntry> entries;
    entries.reserve(replaced.size());
    for (const ReplacedFile& file : replaced)
        entries.push_back(Append(file.NameHash, file.Content));
    m_entries.Merge(std::move(entries));
}

void ArchiveRun::AppendCredits() {
    // Credits go into the patch archive alone, and VT2, which names no credits archive, gets none.
    if (!m_run.Options.PackCredits || m_archiveName != m_profile.PatchArchive() || m_profile.CreditsArchive.empty())
        return;
    Log("Creating credits...");
    const std::uint64_t nameHash = FileNameToHash(CreditsFile, m_profile.Type);
    std::optional<Bytes> original;
    // VT3, VT4 and VT6 keep their credits in an archive other than the patch archive, so the
    // shipped text is read from there. For the rest it is the archive being packed, and the entry
    // is read through the open DAT.
    if (m_profile.CreditsArchive != m_archiveName) {
        const ArchiveFiles holder(m_run.Game.DataFolder() / m_profile.CreditsArchive);
        original = GameArchive::Shipped(holder, m_profile).Read(CreditsFile);
    } else if (const FatEntry* entry = m_entries.Find(nameHash)) {
        original = GetFileFromStream(m_dat.Dat(), *entry);
    }
    if (!original)
        throw std::runtime_error(m_profile.CreditsArchive + " does not hold " + std::string(CreditsFile) + ".");

    const Bytes credits = CreateCredits(*original, m_profile.Type, {m_run.Options.LanguageList, &m_run.Packages});
    m_entries.Merge({Append(nameHash, credits)});
    Log("Writting credits completed...");
}

void ArchiveRun::CommitIndex() {
    // The data has to be on the disk before a FAT points to it.
    m_dat.Flush();
    m_unreferencedFrom.reset();  // even a failing replacement may have put the new FAT in place
    CreateNewFat(m_archive.Fat, m_entries, m_profile);
}

/// Gives back the space of what will never be used, which matters most when it was a full disk that stopped us. After a
/// cancel, which has to return at once, the next install or restore cuts it instead.
void ArchiveRun::Abandon(bool giveBackSpace) noexcept try {
    // The cache goes first, since it may describe blobs that the cut removes.
    RemoveFile(m_archive.SkipPack);
    // Empty when the run failed before the rewind was done or after the commit began; the DAT then
    // keeps its length.
    if (giveBackSpace && m_unreferencedFrom)
        m_dat.CutTo(*m_unreferencedFrom);
} catch (const std::exception& error) {
    Logging::WriteCaught("Error when cleaning up " + m_archiveName + "!", error);
}

FatEntry ArchiveRun::Append(std::uint64_t nameHash, ByteView content) {
    return FatEntry::Stored(nameHash, m_dat.Append(content), content.size(), m_profile);
}

// Returns false only for a cancel; other errors go to the caller. Archives finished before the
// cancel stay packed.
bool PackArchives(PackRun& run) try {
    for (const std::string& name : run.Plan.ArchiveNames) {
        Log("Starting to pack to " + name);
        const auto archive = ArchiveFiles::Named(name, run.Game.DataFolder());
        if (archive && archive->Exists())
            ArchiveRun(run, name, *archive).Pack();
        else
            Log("File " + name + " doesn't exist, skipping...");
    }
    return true;
} catch (const PackCancelled&) {
    // An empty cause stands for the user; otherwise it names what asked for the stop.
    const std::string cause = run.CancelRequested.Cause();
    Log(cause.empty() ? "User cancelled packing."
                      : "Stopped by " + cause + " at a point the game can be restored from.");
    return false;
}

}  // namespace KelvaneDataCore
