#pragma once

#include "KelvaneDataCore/Game/Game.h"

namespace KelvaneDataCore {

/// Whether an install has changed anything that RestoreGame would put back.
bool HasBackups(const Game& game);

/// Puts the game back as it was before the first install. It can be stopped at any point and run again; the game stays
/// playable throughout. Throws rather than restore a backup over a file that the game has updated since.
void RestoreGame(const Game& game);

/// Puts back every archive that has a backup, except those with one of the given FATs.
void RestoreArchives(const Game& game, const std::vector<std::filesystem::path>& except = {});

/// Whether an install or restore that was killed has left half-written files.
bool HasLeftovers(const Game& game);

/// Deletes the half-written files of an install or restore that was killed.
void RemoveLeftovers(const Game& game);

}  // namespace KelvaneDataCore
