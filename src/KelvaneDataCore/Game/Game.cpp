/*
 * Derives the folders and files of an installation from the path of its patch FAT, and maps
 * between game paths, disk paths and archives. AtRoot builds that path from a root, and Root walks
 * it back. Resolve is the way from a package's path to the disk, which Spelled reuses for display.
 */
#include "KelvaneDataCore/Game/Game.h"

#include <algorithm>

#include "KelvaneDataCore/Foundation/Text.h"
#include "KelvaneDataCore/Game/NameHash.h"

namespace fs = std::filesystem;

namespace KelvaneDataCore {

Game::Game(GameType type, fs::path patchFatPath)
    : Profile(GameProfile::Of(type)), PatchFatPath(std::move(patchFatPath)) {}

Game Game::AtRoot(GameType type, const fs::path& root) {
    const GameProfile& profile = GameProfile::Of(type);
    return Game(type, root / profile.DataFolder / profile.PatchArchive());
}

bool Game::IsLocated() const {
    return PatchFatPath.native().ends_with("/" + Profile.DataFolder + "/" + Profile.PatchArchive());
}

fs::path Game::Root() const {
    fs::path root = DataFolder();
    // One step up for each name in DataFolder, so a nested data folder of two names takes two.
    for ([[maybe_unused]] const fs::path& name : fs::path(Profile.DataFolder))
        root = root.parent_path();
    return root;
}

fs::path Game::ExePath() const {
    return Root() / "bin" / Profile.ExeName;
}

fs::path Game::Resolve(const ContainedPath& path) const {
    const std::string dataFolder = Profile.DataFolder + "/";
    // The rest is resolved below the data folder itself, which makes that folder the boundary
    // instead of the root.
    if (ToLower(path.Text()).starts_with(dataFolder))
        return ContainedPath::Parse(path.Text().substr(dataFolder.size())).Under(DataFolder());
    return path.Under(Root());
}

std::string Game::Spelled(std::string_view path) const try {
    return Resolve(ContainedPath::Parse(path)).lexically_relative(Root()).generic_string();
} catch (const std::exception&) {
    // A path that leads out of the game, or a folder that cannot be read: told as the package wrote it.
    return ReplaceAll(path, "\\", "/");
}

std::optional<ArchiveFiles> Game::ArchiveOwning(const fs::path& file) const {
    const fs::path extension = file.extension();
    // Joining an empty name adds a closing separator, so a sibling whose name merely begins like
    // the data folder does not match.
    if (!file.native().starts_with((DataFolder() / "").native()))
        return std::nullopt;
    if (EqualsIgnoreCase(extension.native(), ".fat"))
        return ArchiveFiles(file);
    if (EqualsIgnoreCase(extension.native(), ".dat"))
        return ArchiveFiles(fs::path(file).replace_extension(extension == ".DAT" ? ".FAT" : ".fat"));
    return std::nullopt;
}

// Listings are searched in order, so the patch archive wins when several hold the name. The
// pointer leads into FatNameHashes and lasts only until that is refilled.
const ArchiveListing* Game::FindArchiveOf(std::string_view gamePath) const {
    const std::uint64_t hash = FileNameToHash(gamePath, Profile.Type);
    const auto found =
        std::ranges::find_if(FatNameHashes, [&](const auto& listing) { return listing.NameHashes.contains(hash); });
    return found == FatNameHashes.end() ? nullptr : &*found;
}

}  // namespace KelvaneDataCore
