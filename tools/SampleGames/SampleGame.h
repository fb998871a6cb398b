#pragma once

#include "Builders/GameBuilder.h"
#include "KelvaneDataCore/Formats/PeResources.h"

/// A small game of each edition that is the same every time, with saves and packages to go with it.
namespace SampleGames {

/// The game's library, relative to its root.
inline constexpr const char* Library = "bin/Maroda.dll";
inline const KelvaneDataCore::ResourcePath LibraryResource{"SPLASH", 101, 1033};

/// In the patch archive (where VT6, which ships without one, has its common archive): one file of each compression.
inline constexpr const char* StoredFile = "config\\graphics.xml";
inline constexpr const char* LzoFile = "scripts\\weather.lua";
inline constexpr const char* Lz4File = "ui\\hud.xml";

Builders::GameBuilder SampleGame(KelvaneDataCore::GameType type);

/// The archive that holds the files named above, relative to the data folder.
std::string MainArchive(const KelvaneDataCore::GameProfile& profile);

}  // namespace SampleGames
