#include "KelvaneDataCore/Install/DiskRoom.h"

#include <algorithm>
#include <system_error>

#include <sys/stat.h>
#include <sys/statvfs.h>

#include "KelvaneDataCore/Foundation/Logging.h"
#include "KelvaneDataCore/Game/ArchiveBackup.h"
#include "KelvaneDataCore/Install/InstallError.h"

namespace fs = std::filesystem;

namespace KelvaneDataCore {
namespace {

/// More than an entry of any version of the FAT takes.
constexpr std::uint64_t MostFatEntrySize = 32;
/// More than a record of the skip cache takes for one prepacked file, its paths and digest included.
constexpr std::uint64_t MostSkipPackRecordSize = 4096;
/// The magic and digest slot in front of a backed-up executable, and the magic and lengths in front of a FAT's backup.
constexpr std::uint64_t MostBackupHeaderSize = 64;

/// For what the sizes leave out: the records, the credits, what replace rules add, the file system's own blocks.
std::uint64_t Margin(std::uint64_t needed) {
    return (4 << 20) + needed / 32;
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
    for (const PackageFile* file : run.Plan.FilesOf(name)) {
        const std::uint64_t size = Concerning(*file, [&] { return run.Sources.StatedSize(*file); });
        end = Align(end, DatAlignment) + size;
        room.Charge(archive->Dat, PackageOf(*file), size);
        entries += file->Prepacked ? file->Internal_PrepackedFiles.size() : 1;
        blobs += file->Prepacked;
    }
    room.Add(archive->Dat, end - std::min(end, datLength));
    const std::uint64_t fat = fatLength + entries * MostFatEntrySize;
    room.Add(archive->Fat.parent_path(), fat);
    if (blobs > 0)
        room.Add(archive->SkipPack.parent_path(), fat + blobs * MostSkipPackRecordSize);
}

/// Each patched file is written beside the old one, which is backed up first unless it is already.
void AddPatchedFiles(DiskRoom& room, PackRun& run) {
    std::map<fs::path, std::uint64_t> added;  ///< by file: what its resources bring
    std::map<fs::path, std::set<std::string>> packages;
    const auto visit = [&](const Package& package, const auto& replaces, const auto& addedBy) {
        for (const auto& replace : replaces) {
            if (!package.OptionConditions(replace))
                continue;
            for (const auto& [name, mustExist] : replace.Files) {
                const fs::path file = run.Game.Resolve(ContainedPath::Parse(name));
                if (fs::exists(file)) {
                    added[file] += addedBy(replace);
                    packages[file].insert(package.LoadData.FileName);
                }
            }
        }
    };
    for (const Package& package : run.Packages.Packages) {
        if (!package.Include)
            continue;
        visit(package, package.BinaryReplaces, [](const BinaryReplace&) { return std::uint64_t{0}; });
        visit(package, package.RsrcReplaces, [&](const RsrcReplace& replace) {
            const auto open = run.Sources.Open(package);
            const PackageArchiveEntry* entry = open->Archive.FindByName(replace.RscFileName);
            return entry ? entry->Size : 0;
        });
    }
    for (const auto& [file, resources] : added) {
        const std::uint64_t size = fs::file_size(file);
        const bool backedUp = fs::exists(BackupPathOf(file));
        room.Add(file.parent_path(), size + resources + (backedUp ? 0 : size + MostBackupHeaderSize));
        for (const std::string& package : packages[file])
            room.Charge(file.parent_path(), package, size + resources);
    }
}

/// Each external file is written beside what it replaces, and a game file that it replaces is backed up.
void AddExternalFiles(DiskRoom& room, PackRun& run) {
    for (const PackageFile& file : run.Plan.ExternalFiles) {
        const fs::path destination = run.Game.Resolve(ContainedPath::Parse(file.Target));
        const std::uint64_t size = Concerning(file, [&] { return run.Sources.StatedSize(file); });
        room.Add(destination.parent_path(), size + SizeOrZero(destination));
        room.Charge(destination.parent_path(), PackageOf(file), size);
    }
}

}  // namespace

void DiskRoom::Add(const fs::path& place, std::uint64_t bytes) {
    DiskOf(place).Needed += bytes;
}

void DiskRoom::Charge(const fs::path& place, const std::string& package, std::uint64_t bytes) {
    if (!package.empty())
        DiskOf(place).Stated[package] += bytes;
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
        const std::uint64_t needed = disk.Needed + Margin(disk.Needed);
        const std::uint64_t free = FreeSpaceOf(disk.Folder);
        Logging::Write("The install needs " + std::to_string(needed) + " bytes on the disk of " + disk.Folder.string() +
                       ", which has " + std::to_string(free) + " free.");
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
    for (const std::string& name : run.Plan.ArchiveNames)
        AddArchive(room, run, name);
    AddPatchedFiles(room, run);
    AddExternalFiles(room, run);
    room.Ensure();
}

}  // namespace KelvaneDataCore
