/*
 * Moves Vantrel 4's `patch_chn` pair to ".bak" names and back, and tells other code where the two
 * files are. No state is kept: each function works out from the disk which of the files has been
 * moved.
 */
#include "KelvaneDataCore/Game/VT4PatchFix.h"

#include "KelvaneDataCore/Foundation/DurableFile.h"

namespace fs = std::filesystem;

namespace KelvaneDataCore::VT4PatchFix {
namespace {

constexpr std::string_view FatName = "patch_chn.fat";

fs::path Aside(fs::path file) {
    return file += ".bak";
}

// A ".bak" beside a file that still has its own name does not count, so PutBack cannot overwrite
// that file.
bool IsAside(const fs::path& file) {
    return !fs::exists(file) && fs::exists(Aside(file));
}

}  // namespace

void SetAside(const Game& game) {
    const ArchiveFiles archive(game.DataFolder() / FatName);
    if (game.Profile.Type != GameType::VT4 || !Locate(archive).Exists())
        return;
    // Without its FAT the game does not look at a DAT, so the FAT leaves first and comes back last.
    for (const fs::path& file : {archive.Fat, archive.Dat}) {
        // A file already moved is skipped, so a move that was cut short can be taken up again.
        if (fs::exists(file))
            MoveFile(file, Aside(file));
    }
}

void PutBack(const Game& game) {
    if (const auto archive = FindSetAside(game)) {
        for (const fs::path& file : {archive->Dat, archive->Fat}) {
            if (IsAside(file))
                MoveFile(Aside(file), file);
        }
    }
}

std::optional<ArchiveFiles> FindSetAside(const Game& game) {
    const ArchiveFiles archive(game.DataFolder() / FatName);
    const bool isAside = game.Profile.Type == GameType::VT4 && (IsAside(archive.Fat) || IsAside(archive.Dat));
    return isAside ? std::optional(archive) : std::nullopt;
}

ArchiveFiles Locate(ArchiveFiles archive) {
    if (archive.Fat.filename() == FatName) {
        // Decided for each file by itself: with only the FAT moved, the result is
        // patch_chn.fat.bak and patch_chn.dat.
        for (fs::path* file : {&archive.Fat, &archive.Dat})
            *file = IsAside(*file) ? Aside(*file) : *file;
    }
    return archive;
}

}  // namespace KelvaneDataCore::VT4PatchFix
