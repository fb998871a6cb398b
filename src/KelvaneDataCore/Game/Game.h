#pragma once

#include <filesystem>
#include <unordered_set>
#include <vector>

#include "KelvaneDataCore/Foundation/ContainedPath.h"
#include "KelvaneDataCore/Game/ArchiveFiles.h"
#include "KelvaneDataCore/Game/GameProfile.h"

namespace KelvaneDataCore {

/// The name hashes of one archive as the game shipped it.
struct ArchiveListing {
    std::string Archive;  ///< the FAT's path relative to the game root
    std::unordered_set<std::uint64_t> NameHashes;
};

/// One installation of a game: where it lies, and what the last verification found.
struct Game {
    explicit Game(GameType type, std::filesystem::path patchFatPath = {});
    static Game AtRoot(GameType type, const std::filesystem::path& root);

    const GameProfile& Profile;
    /// What the settings store; every other path is derived from it. Empty until the game is located.
    std::filesystem::path PatchFatPath;
    bool GameFilesVerified = false;
    /// The patch archive first, the others by path. Filled by the verification.
    std::vector<ArchiveListing> FatNameHashes;

    /// Whether PatchFatPath ends in the data folder and the patch archive, as the paths below assume.
    bool IsLocated() const;
    std::filesystem::path Root() const;
    std::filesystem::path DataFolder() const { return PatchFatPath.parent_path(); }
    std::filesystem::path ExePath() const;

    /// The full path of something named relative to the game root. A data folder that is a link to another disk
    /// still counts as part of the game. Throws UnsafePathError.
    std::filesystem::path Resolve(const ContainedPath& path) const;

    /// A path relative to the game root, "/" between its names, spelled as the game has them on disk as far as they
    /// exist and as given beyond: to name a file to the player, who would not know it lower-cased. Never throws.
    std::string Spelled(std::string_view path) const;

    /// The archive whose FAT or DAT `file` would be, going by its place and name.
    std::optional<ArchiveFiles> ArchiveOwning(const std::filesystem::path& file) const;

    /// The first archive that holds the game path, or null.
    const ArchiveListing* FindArchiveOf(std::string_view gamePath) const;
};

}  // namespace KelvaneDataCore
