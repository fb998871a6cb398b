#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "KelvaneDataCore/Game/GameProfile.h"

namespace KelvaneData {

/// Where a Steam Deck keeps its games.
std::vector<std::filesystem::path> SteamDeckLibraries();

/// The path of the game's patch FAT in one of the libraries. A folder with the game's exact name in a later library
/// wins over an earlier find.
std::optional<std::filesystem::path> FindInLibraries(const KelvaneDataCore::GameProfile& profile,
                                                     const std::vector<std::filesystem::path>& libraries);

}  // namespace KelvaneData
