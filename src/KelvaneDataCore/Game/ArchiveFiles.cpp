/*
 * Derives the paths of an archive's other files from the path of its FAT; Exists and HasBackup ask
 * the disk afresh on each call.
 */
#include "KelvaneDataCore/Game/ArchiveFiles.h"

#include "KelvaneDataCore/Foundation/ContainedPath.h"
#include "KelvaneDataCore/Foundation/Text.h"

namespace fs = std::filesystem;

namespace KelvaneDataCore {

// The DAT follows the case of the FAT: `a.FAT` pairs with `a.DAT`, any other spelling with `.dat`.
ArchiveFiles::ArchiveFiles(const fs::path& fat)
    : Fat(fat),
      Dat(fs::path(fat).replace_extension(fat.extension() == ".FAT" ? ".DAT" : ".dat")),
      Backup(BackupPathOf(fat)),
      SkipPack(BackupPathOf(fat.native() + ".skippack")) {}

std::optional<ArchiveFiles> ArchiveFiles::Named(std::string_view name, const fs::path& folder) {
    if (!ToLower(name).ends_with(".fat"))
        return std::nullopt;
    return ArchiveFiles(ContainedPath::Parse(name).Under(folder));
}

bool ArchiveFiles::Exists() const {
    return fs::is_regular_file(Fat) && fs::is_regular_file(Dat);
}

bool ArchiveFiles::HasBackup() const {
    return fs::exists(Backup);
}

}  // namespace KelvaneDataCore
