#pragma once

#include "KelvaneDataCore/Install/Credits.h"

namespace KelvaneDataCore {

/// The game path of the credits screen's text.
inline constexpr std::string_view CreditsFile = "credits.xml";

/// The game's credits file with Kelvane's lines put in front of the game's own. Throws FormatError.
Bytes CreateCredits(ByteView original, GameType game, const Credits::Authors& authors);

}  // namespace KelvaneDataCore
