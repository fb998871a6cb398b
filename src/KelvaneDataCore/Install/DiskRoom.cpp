#include "KelvaneDataCore/Install/DiskRoom.h"

#include <algorithm>
#include <system_error>

#include <sys/stat.h>
#include <sys/statvfs.h>

#include "KelvaneDataCore/Foundation/Logging.h"
#include "KelvaneDataCore/Game/ArchiveBackup.h"
#include "KelvaneDataCore/Game/ExternalFiles.h"
#include "KelvaneDataCore/Install/CreditsFile.h"
#include "KelvaneDataCore/Install/InstallError.h"
#include "KelvaneDataCore/Packages/InstalledPackages.h"

namespace fs = std::filesystem;

namespace KelvaneDataCore {
namespace {

/// More than an entry of any version of the FAT takes.
constexpr std::uint64_t MostFatEntrySize = 32;
/// More than a record of the skip cache takes for one prepacked file, its paths and digest included.
constexpr std::uint64_t MostSkipPackRecordSize = 4096;
/// The magic and digest slot in front of a backed-up executable, and the magic and lengths in front of a FAT's backup.
constexpr std::uint64_t MostBackupHeaderSize = 64;
/// A file takes whole blocks of its disk, so that a great many small files take far more than their sizes say.
constexpr std::uint64_t BlockSize = 4096;

/// For what the sizes leave out: the file system's own records, and the install state. It is small, since all else is
/// counted, so that a disk that the last install filled almost to the brim still takes the next.
std::uint64_t Margin(std::uint64_t needed) {
    return (1 << 20) + needed / 32;
}

/// Far beyond any disk, and far enough from the end of the type that sums and alignments of such sizes cannot wrap
/// round to small ones: a package may state sizes that add up to a multiple of 2^64.
constexpr std::uint64_t Endless = std::uint64_t{1} << 62;

std::uint64_t Plus(std::uint64_t size, std::uint64_t more) {
    return std::min(Endless, std::min(size, Endless) + std::min(more, Endless));
}

std::uint64_t OnDisk(std::uint64_t size) {
    return Align(std::min(size, Endless), BlockSize);
}

/// The place itself where it exists, else the nearest folder above it that does.
fs::path Existing(fs::path place) {
    std::error_code missing;
    while (!fs::exists(place, missing) && place.has_relative_path())
        place = place.parent_path();
    return place;
}

std::uint64_t DeviceOf(const fs::path& place) {
    struct stat status {};
    if (::stat(place.c_str(), &status) != 0)
        throw std::system_error(errno, std::generic_category(), "Cannot look at " + place.string());
    return status.st_dev;
}

std::uint64_t FreeSpaceOf(const fs::path& place) {
    struct statvfs disk {};
    if (::statvfs(place.c_str(), &disk) != 0)
        throw std::system_error(errno, std::generic_category(), "Cannot look at the disk of " + place.string());
    return std::uint64_t{disk.f_bavail} * disk.f_frsize;
}

std::uint64_t SizeOrZero(const fs::path& file) {
    std::error_code missing;
    const std::uintmax_t size = fs::file_size(file, missing);
    return missing ? 0 : size;
}

const std::string& PackageOf(const PackageFile& file) {
    return file.Internal_ParentPackage->LoadData.FileName;
}

/// The files of the game folder that the last install changed, as the restore that begins every install leaves them:
/// those it added are gone, and those it replaced or patched are the game's own again, without their backups.
class GameFolderAfterRestore {
public:
    explicit GameFolderAfterRestore(const Game& game) {
        ExternalFiles record;
        try {
            record = ExternalFiles::Read(game);
        } catch (const std::exception&) {
            // The restore says what is wrong with the record when it meets it; until then nothing counts as freed.
        }
        for (const ContainedPath& path : record.Files) {
            const fs::path file = game.Resolve(path);
            const bool hasBackup = fs::exists(BackupPathOf(file));
            m_changed.push_back({file, hasBackup});
            if (!hasBackup && !record.GameFiles.contains(path))
                m_added.insert(file);
        }
    }

    /// The size of the game's own file at that place once the restore has run, or none when there will be none.
    std::optional<std::uint64_t> GameOwn(const fs::path& file) const {
        if (fs::exists(BackupPathOf(file)))
            return SizeOrZero(BackupPathOf(file));
        if (m_added.contains(file) || !fs::exists(file))
            return std::nullopt;
        return SizeOrZero(file);
    }

    /// What the restore gives back, and the copy that it writes beside a file before that takes its place.
    void AddTo(DiskRoom& room) const {
        for (const auto& [file, hasBackup] : m_changed) {
            if (hasBackup)
                room.HoldWhileFreeing(file.parent_path(), OnDisk(SizeOrZero(BackupPathOf(file))));
            if (hasBackup || m_added.contains(file))
                room.Free(file.parent_path(), SizeOrZero(file));
        }
    }

private:
    std::vector<std::pair<fs::path, bool>> m_changed;  ///< the files of the record, and whether each has a backup
    std::set<fs::path> m_added;                        ///< those that the last install added
};

/// The credits that go into the patch archive besides its files: the game's own, or those of a package that brings
/// the file, with Kelvane's lines.
std::uint64_t CreditsSize(PackRun& run, std::uint64_t creditsInArchive) {
    const GameProfile& profile = run.Game.Profile;
    std::uint64_t original = creditsInArchive;
    if (profile.CreditsArchive != profile.PatchArchive()) {
        PackageFile shipped;
        shipped.Source = CreditsFile;
        shipped.FromDatFile = profile.CreditsArchive;
        original = run.Sources.StatedSize(shipped);
    }
    return MostCreditsSize(original, profile.Type, {run.Options.LanguageList, &run.Packages});
}

/// The DAT grows from the length it is cut back to by all it is given, each file aligned; the new FAT and, with
/// prepacked files, the skip cache are written beside their old ones before they replace them.
void AddArchive(DiskRoom& room, PackRun& run, const std::string& name) {
    const std::optional<ArchiveFiles> archive = ArchiveFiles::Named(name, run.Game.DataFolder());
    if (!archive || !archive->Exists())
        return;
    const std::uint64_t datLength = fs::file_size(archive->Dat);
    std::uint64_t fatLength = fs::file_size(archive->Fat);
    std::uint64_t baseline = datLength;
    if (archive->HasBackup()) {
        try {
            const ArchiveBackup backup = ArchiveBackup::ReadOwn(*archive, run.Game.Profile);
            baseline = backup.DatLength;
            fatLength = backup.Fat.size();
        } catch (const std::exception&) {
            // The install says what is wrong with the backup when it meets it.
        }
    } else {
        room.Add(archive->Backup.parent_path(), fatLength + MostBackupHeaderSize);
    }

    std::uint64_t end = Align(baseline, DatAlignment) + run.Game.Profile.InstallMarker.size();
    std::uint64_t entries = 0;
    std::uint64_t blobs = 0;
    std::uint64_t credits = 0;
    for (const PackageFile* file : run.Plan.FilesOf(name)) {
        std::uint64_t size = Concerning(*file, [&] { return run.Sources.StatedSize(*file); });
        room.Charge(archive->Dat, PackageOf(*file), size);
        if (!file->Prepacked) {
            // Replace rules may add to a file what they hold.
            for (const auto& [package, growth] : run.Replacer.MostGrowth(file->Target)) {
                size = Plus(size, growth);
                room.Charge(archive->Dat, package, growth);
            }
        }
        end = Plus(Align(end, DatAlignment), size);
        entries += file->Prepacked ? file->Internal_PrepackedFiles.size() : 1;
        blobs += file->Prepacked;
        if (CarriesCredits(*file))
            credits = std::max(credits, size);
    }
    const GameProfile& profile = run.Game.Profile;
    if (run.Options.PackCredits && name == profile.PatchArchive() && !profile.CreditsArchive.empty()) {
        end = Plus(Align(end, DatAlignment), CreditsSize(run, credits));
        ++entries;
    }
    room.Add(archive->Dat, end - std::min(end, datLength));
    const std::uint64_t fat = Plus(fatLength, entries * MostFatEntrySize);
    room.Add(archive->Fat.parent_path(), fat);
    if (blobs > 0)
        room.Add(archive->SkipPack.parent_path(), Plus(fat, blobs * MostSkipPackRecordSize));
}

/// Each patched file is written beside the old one, which is backed up first: the restore has taken its backup.
void AddPatchedFiles(DiskRoom& room, PackRun& run, const GameFolderAfterRestore& after,
                     std::vector<fs::path>& written) {
    std::map<fs::path, std::uint64_t> added;  ///< by file: the most that its patches add
    std::set<fs::path> rebuilt;               ///< the files whose resources are written anew
    std::map<fs::path, std::set<std::string>> packages;
    const auto visit = [&](const Package& package, const auto& replaces, const auto& addedBy) {
        for (const auto& replace : replaces) {
            if (!package.OptionConditions(replace))
                continue;
            for (const auto& [name, mustExist] : replace.Files) {
                const fs::path file = run.Game.Resolve(ContainedPath::Parse(name));
                if (fs::exists(file)) {
                    added[file] = Plus(added[file], addedBy(file, replace));
                    packages[file].insert(package.LoadData.FileName);
                }
            }
        }
    };
    for (const Package& package : run.Packages.Packages) {
        if (!package.Include)
            continue;
        // A replacement that runs past the end of the file lengthens it.
        visit(package, package.BinaryReplaces,
              [](const fs::path&, const BinaryReplace& replace) { return std::uint64_t{replace.Replace.size()}; });
        visit(package, package.RsrcReplaces, [&](const fs::path& file, const RsrcReplace& replace) {
            rebuilt.insert(file);
            const auto open = run.Sources.Open(package);
            const PackageArchiveEntry* entry = open->Archive.FindByName(replace.RscFileName);
            return entry ? entry->Size : 0;
        });
    }
    for (const auto& [file, growth] : added) {
        const std::uint64_t own = after.GameOwn(file).value_or(0);
        // A new resource section holds all the image's resources, which are no more than the image.
        const std::uint64_t patched = Plus(Plus(own, growth), rebuilt.contains(file) ? own : 0);
        room.Add(file.parent_path(), Plus(Plus(OnDisk(patched), OnDisk(own)), MostBackupHeaderSize));
        for (const std::string& package : packages[file])
            room.Charge(file.parent_path(), package, patched);
        written.push_back(file);
    }
}

/// Each external file is written beside what it replaces, and a game file that it replaces is backed up.
void AddExternalFiles(DiskRoom& room, PackRun& run, const GameFolderAfterRestore& after,
                      std::vector<fs::path>& written) {
    for (const PackageFile& file : run.Plan.ExternalFiles) {
        const fs::path destination = run.Game.Resolve(ContainedPath::Parse(file.Target));
        const std::uint64_t size = Concerning(file, [&] { return run.Sources.StatedSize(file); });
        const std::optional<std::uint64_t> own = after.GameOwn(destination);
        room.Add(destination.parent_path(), Plus(OnDisk(size), own ? OnDisk(*own) + MostBackupHeaderSize : 0));
        room.Charge(destination.parent_path(), PackageOf(file), size);
        written.push_back(destination);
    }
}

/// The list of what was written outside the archives, with the folders made for it, and the installed packages.
void AddRecords(DiskRoom& room, PackRun& run, const std::vector<fs::path>& written) {
    std::uint64_t external = 3 * sizeof(std::int32_t);
    for (const fs::path& file : written) {
        const fs::path relative = file.lexically_relative(run.Game.Root());
        const auto folders = static_cast<std::uint64_t>(std::distance(relative.begin(), relative.end()));
        external = Plus(external, (2 + folders) * (relative.native().size() + 1));
    }
    room.Add(run.Game.Root(), OnDisk(external) + OnDisk(InstalledPackages::RecordSize(run.Packages)));
}

}  // namespace

void DiskRoom::Add(const fs::path& place, std::uint64_t bytes) {
    Disk& disk = DiskOf(place);
    disk.Needed = Plus(disk.Needed, bytes);
}

void DiskRoom::Free(const fs::path& place, std::uint64_t bytes) {
    Disk& disk = DiskOf(place);
    disk.Freed = Plus(disk.Freed, bytes);
}

void DiskRoom::HoldWhileFreeing(const fs::path& place, std::uint64_t bytes) {
    Disk& disk = DiskOf(place);
    disk.HeldWhileFreeing = std::max(disk.HeldWhileFreeing, bytes);
}

void DiskRoom::Charge(const fs::path& place, const std::string& package, std::uint64_t bytes) {
    if (!package.empty()) {
        std::uint64_t& stated = DiskOf(place).Stated[package];
        stated = Plus(stated, bytes);
    }
}

DiskRoom::Disk& DiskRoom::DiskOf(const fs::path& place) {
    const fs::path existing = Existing(place);
    Disk& disk = m_disks[DeviceOf(existing)];
    if (disk.Folder.empty())
        disk.Folder = fs::is_directory(existing) ? existing : existing.parent_path();
    return disk;
}

void DiskRoom::Ensure() const {
    for (const auto& [device, disk] : m_disks) {
        const std::uint64_t afterFreeing = disk.Needed - std::min(disk.Needed, disk.Freed);
        const std::uint64_t needed = std::max(disk.HeldWhileFreeing, afterFreeing) + Margin(disk.Needed);
        const std::uint64_t free = FreeSpaceOf(disk.Folder);
        Logging::Write("The install needs " + std::to_string(needed) + " bytes on the disk of " + disk.Folder.string() +
                       ", which has " + std::to_string(free) + " free and gets " + std::to_string(disk.Freed) +
                       " back first.");
        if (needed <= free)
            continue;
        const auto largest =
            std::ranges::max_element(disk.Stated, {}, [](const auto& stated) { return stated.second; });
        throw NoRoomError({.Package = largest != disk.Stated.end() ? largest->first : "",
                           .File = disk.Folder.string(),
                           .Reason = FailureReason::NoRoom,
                           .Detail = "The disk of " + disk.Folder.string() + " lacks room: the install needs " +
                                     std::to_string(needed) + " bytes, and it has " + std::to_string(free) + " free."},
                          {needed, free});
    }
}

void EnsureRoomFor(PackRun& run) {
    DiskRoom room;
    const GameFolderAfterRestore after(run.Game);
    after.AddTo(room);
    for (const std::string& name : run.Plan.ArchiveNames)
        AddArchive(room, run, name);
    std::vector<fs::path> written;
    AddPatchedFiles(room, run, after, written);
    AddExternalFiles(room, run, after, written);
    AddRecords(room, run, written);
    room.Ensure();
}

}  // namespace KelvaneDataCore
