#include "KelvaneDataCore/Game/Game.h"

#include <algorithm>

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
    for ([[maybe_unused]] const fs::path& name : fs::path(Profile.DataFolder))
        root = root.parent_path();
    return root;
}

fs::path Game::ExePath() const {
    return Root() / "bin" / Profile.ExeName;
}

const ArchiveListing* Game::FindArchiveOf(std::string_view gamePath) const {
    const std::uint64_t hash = FileNameToHash(gamePath, Profile.Type);
    const auto found =
        std::ranges::find_if(FatNameHashes, [&](const auto& listing) { return listing.NameHashes.contains(hash); });
    return found == FatNameHashes.end() ? nullptr : &*found;
}

}  // namespace KelvaneDataCore
