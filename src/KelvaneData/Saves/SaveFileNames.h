#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "KelvaneDataCore/Game/GameProfile.h"

namespace KelvaneData {

/// The files that make up a save, in the order in which they are stored. None for VT2, whose files have no fixed names.
std::vector<std::string> SaveFileNames(KelvaneDataCore::GameType type);

/// Those of the edition's save files that `savesFolder` holds.
std::vector<std::filesystem::path> FindSaveFiles(KelvaneDataCore::GameType type,
                                                 const std::filesystem::path& savesFolder);

}  // namespace KelvaneData
