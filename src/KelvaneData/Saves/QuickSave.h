#pragma once

#include <filesystem>

#include "KelvaneDataCore/Game/GameProfile.h"

namespace KelvaneData {

/// Stores an edition's save files under a numbered name, from the saves folder that its default settings file names.
/// False when nothing was stored; the log says why.
bool SavesAddFast(const std::filesystem::path& baseDir, KelvaneDataCore::GameType type);

/// The log line for a saves folder that is not there, which says so also when none was ever chosen.
std::string IncorrectSavesPath(const std::string& folder);

}  // namespace KelvaneData
