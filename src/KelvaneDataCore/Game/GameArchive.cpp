/*
 * Opens a FAT index together with its DAT and reads single files by game path. The constructor
 * chooses the index, either the current FAT or the copy in the backup; a read then hashes the
 * path, looks up the entry and takes its bytes from the DAT. GetFileFromDat does all this in one
 * call and picks the view by the extension of the path.
 */
#include "KelvaneDataCore/Game/GameArchive.h"

#include "KelvaneDataCore/Foundation/Logging.h"
#include "KelvaneDataCore/Game/ArchiveBackup.h"
#include "KelvaneDataCore/Game/NameHash.h"
#include "KelvaneDataCore/Game/VT4PatchFix.h"

namespace fs = std::filesystem;

namespace KelvaneDataCore {

GameArchive::GameArchive(const ArchiveFiles& archive, bool throughBackup, const GameProfile& profile)
    : m_type(profile.Type), m_dat(File::OpenRead(archive.Dat)) {
    if (throughBackup) {
        // The backed-up index still fits the live DAT, because an install puts its data behind the
        // shipped part.
        const Bytes fat = ArchiveBackup::Read(archive.Backup).Fat;
        m_index = NamingFile(archive.Backup, [&] { return FatIndex::Parse(fat, profile); });
    } else {
        m_index = NamingFile(archive.Fat, [&] { return FatIndex::Read(File::OpenRead(archive.Fat), profile); });
    }
}

GameArchive GameArchive::Current(const ArchiveFiles& archive, const GameProfile& profile) {
    return {archive, false, profile};
}

GameArchive GameArchive::Shipped(const ArchiveFiles& archive, const GameProfile& profile) {
    return {VT4PatchFix::Locate(archive), archive.HasBackup(), profile};
}

std::optional<Bytes> GameArchive::Read(std::string_view gamePath) const {
    const FatEntry* entry = m_index.Find(FileNameToHash(gamePath, m_type));
    return entry ? std::optional(Read(*entry)) : std::nullopt;
}

Bytes GetFileFromDat(const fs::path& fatPath, std::string_view gamePath, const GameProfile& profile) {
    Logging::Write("Getting file " + std::string(gamePath) + " from " + fatPath.string() + "...");
    std::optional<GameArchive> archive;
    // Only a FormatError from opening becomes an empty result; one raised by the read further down
    // reaches the caller.
    try {
        archive = fatPath.extension() == BackupExtension
                      ? GameArchive::Shipped(ArchiveFiles(fs::path(fatPath).replace_extension()), profile)
                      : GameArchive::Current(ArchiveFiles(fatPath), profile);
    } catch (const FormatError& error) {
        Logging::Write(error.what());
        return {};
    }
    return archive->Read(gamePath).value_or(Bytes());
}

}  // namespace KelvaneDataCore
