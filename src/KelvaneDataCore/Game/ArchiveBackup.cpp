/*
 * Records an archive's original state and brings it back. A backup holds the whole FAT but only
 * the length of the DAT, so a restore puts the FAT back and cuts the DAT to that length; changes
 * below that length are not undone. Before a restore, the backup is checked against the archive it
 * lies beside.
 */
#include "KelvaneDataCore/Game/ArchiveBackup.h"

#include "KelvaneDataCore/Formats/StreamHelpers.h"
#include "KelvaneDataCore/Foundation/DurableFile.h"
#include "KelvaneDataCore/Foundation/Errors.h"
#include "KelvaneDataCore/Foundation/Helpers.h"
#include "KelvaneDataCore/Foundation/Logging.h"

namespace fs = std::filesystem;

namespace KelvaneDataCore {

ArchiveBackup ArchiveBackup::Read(const fs::path& path) {
    const Bytes bytes = ReadAllBytes(path);
    ByteReader reader(bytes);
    if (!reader.ReadMagic(BackupMagic))
        throw FormatError("Wrong version of " + path.string());
    return NamingFile(path, [&] {
        const auto datLength = reader.ReadValue<std::int64_t>();
        const ByteView fat = reader.ReadBytes(reader.ReadValue<std::int64_t>());
        // Checked before the cast, which would turn -1 into an enormous length.
        if (datLength < 0)
            throw FormatError("The recorded length is negative.");
        return ArchiveBackup{static_cast<std::uint64_t>(datLength), {fat.begin(), fat.end()}};
    });
}

// A DAT shorter than recorded never matches. One of equal length must have the very same FAT. A
// longer one must carry the install marker at the first aligned offset after the original data.
bool ArchiveBackup::BelongsTo(const ArchiveFiles& archive, const GameProfile& profile) const {
    const File dat = File::OpenRead(archive.Dat);
    if (dat.Size() <= DatLength)
        return dat.Size() == DatLength && ReadAllBytes(archive.Fat) == Fat;
    // An install that was cut short may have written only a beginning of the marker.
    Bytes marker(profile.InstallMarker.size());
    // Shrinks the buffer to what the file held. If only 3 bytes of the marker were written, those
    // 3 are compared; if none were, the backup is refused.
    marker.resize(dat.ReadSome(Align(DatLength, DatAlignment), marker));
    return !marker.empty() && profile.InstallMarker.starts_with(AsText(marker));
}

ArchiveBackup ArchiveBackup::ReadOwn(const ArchiveFiles& archive, const GameProfile& profile) {
    ArchiveBackup backup = Read(archive.Backup);
    if (!backup.BelongsTo(archive, profile))
        throw FormatError(archive.Backup.string() + " was made of another version of " + archive.Dat.string() + ".");
    return backup;
}

void CreatePlevBak(const ArchiveFiles& archive) {
    // The archive must still be in its original state, since a restore returns to the FAT and
    // length taken now.
    const Bytes fat = ReadAllBytes(archive.Fat);
    ByteWriter writer;
    writer.WriteMagic(BackupMagic);
    writer.WriteValue<std::int64_t>(static_cast<std::int64_t>(fs::file_size(archive.Dat)));
    writer.WriteValue<std::int64_t>(std::ssize(fat));
    writer.WriteBytes(fat);

    RemoveFile(archive.SkipPack);  // one that outlived its backup describes some other DAT
    ReplaceFile(archive.Backup, writer.View());
}

bool RestoreOnlyPlevBakBackup(const ArchiveFiles& archive, const GameProfile& profile) {
    // Happens even when there turns out to be nothing to restore.
    RemoveFile(archive.SkipPack);
    if (!archive.Exists() || !archive.HasBackup())
        return false;

    Logging::Write("Restoring original " + archive.Dat.string() + "...");
    const ArchiveBackup backup = ArchiveBackup::ReadOwn(archive, profile);
    // Opened before the FAT is replaced, so a DAT that cannot be opened for writing leaves both
    // files as they were.
    File dat = File::OpenReadWrite(archive.Dat);
    ReplaceFile(archive.Fat, backup.Fat);  // first, so that no FAT ever points into the part cut off
    dat.Truncate(backup.DatLength);
    dat.Flush();
    // Last, so that an interrupted restore can be repeated: until the cut the DAT still has its
    // marker, and after it the length and FAT match the backup.
    RemoveFile(archive.Backup);
    Logging::Write("Restoring was successful!");
    return true;
}

std::vector<ArchiveFiles> FindBackedUpArchives(const fs::path& dataFolder) {
    std::vector<ArchiveFiles> archives;
    // Dropping the backup's last extension gives the path from which the ArchiveFiles is built.
    for (fs::path& backup : Helpers::FindFilesBelow(dataFolder, BackupPathOf(".fat").native()))
        archives.emplace_back(backup.replace_extension());
    return archives;
}

}  // namespace KelvaneDataCore
