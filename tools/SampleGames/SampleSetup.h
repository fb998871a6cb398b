#pragma once

#include "KelvaneDataCore/Game/Game.h"

namespace SampleGames {

/// One sample game on disk, and the base folder of the Kelvane that knows it.
struct SampleSetup {
    std::filesystem::path BaseDir;
    KelvaneDataCore::Game Game;
    std::filesystem::path SavesFolder;

    /// Writes the game and its saves below `gamesFolder`, and its digests and an empty packages folder into `baseDir`.
    static SampleSetup Make(KelvaneDataCore::GameType type, const std::filesystem::path& baseDir,
                            const std::filesystem::path& gamesFolder);

    /// Writes a settings file that knows where the game and its saves are.
    void WriteSettings(const std::string& language) const;

    std::filesystem::path PackagesFolder() const { return BaseDir / Game.Profile.PackagesFolder(); }
};

}  // namespace SampleGames
