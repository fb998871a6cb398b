#pragma once

#include "KelvaneDataCore/Game/Game.h"
#include "KelvaneDataCore/Packages/Selection.h"

/// The record, kept in the game folder, of what the last completed install put there.
namespace KelvaneDataCore::InstalledPackages {

/// Records the packages now selected.
void Write(const Game& game, const PackageSet& packages);

/// The size of the record that Write would make now.
std::uint64_t RecordSize(const PackageSet& packages);

/// Nothing when there is no record. Throws FormatError for a damaged one.
std::optional<Selection> Read(const Game& game);

bool Exists(const Game& game);

void Delete(const Game& game);

}  // namespace KelvaneDataCore::InstalledPackages
