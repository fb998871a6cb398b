#pragma once

#include "KelvaneDataCore/Install/Credits.h"

namespace KelvaneDataCore {

/// The game path of the credits screen's text.
inline constexpr std::string_view CreditsFile = "credits.xml";

/// Whether installing the file puts a credits file into its archive, by itself or in its prepacked blob.
bool CarriesCredits(const PackageFile& file);

/// The game's credits file with Kelvane's lines put in front of the game's own. Throws FormatError, also for one that
/// would come out larger than MostCreditsSize.
Bytes CreateCredits(ByteView original, GameType game, const Credits::Authors& authors);

/// What CreateCredits may make of a credits file of that size, so that an install can count it before it begins.
std::uint64_t MostCreditsSize(std::uint64_t originalSize, GameType game, const Credits::Authors& authors);

}  // namespace KelvaneDataCore
