#pragma once

#include "KelvaneDataCore/Foundation/KVXDocument.h"
#include "KelvaneDataCore/Game/Game.h"
#include "KelvaneDataCore/Packages/PackageSet.h"

// A preset is a selection of packages and option values, saved to be applied later or passed on.
namespace KelvaneDataCore {

inline constexpr std::string_view PresetExtension = ".a3p";
inline constexpr std::string_view PresetRootName = "KelvanePreset";

/// The current selection as a preset.
KVXDocument PresetExport(const PackageSet& packages, GameType game);

/// Replaces the selection by the preset's and verifies it; returns the file names that are not loaded.
/// A preset that cannot be read throws and changes nothing. Its "GameType" is the caller's to test.
std::vector<std::string> PresetImportRead(const KVXElement& root, PackageSet& packages, const Game& game);

}  // namespace KelvaneDataCore
