#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "KelvaneDataCore/Game/Game.h"

namespace KelvaneDataCore {

inline constexpr std::string_view GameDigestsFileName = "GameDigests.xml";

/// One file of the supported version of a game, as shipped.
struct ExpectedFile {
    std::uint64_t Size;
    std::string Md5;  ///< of its tail
};

/// By the file's full path.
using GameDigests = std::map<std::filesystem::path, ExpectedFile>;

/// What `bin/GameDigests.xml` under the base folder expects of this game; nothing when there is no such file.
GameDigests LoadGameDigests(const std::filesystem::path& baseDir, const Game& game);

}  // namespace KelvaneDataCore
