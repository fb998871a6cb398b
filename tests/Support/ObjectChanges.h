#pragma once

#include <string>
#include <vector>

#include "KelvaneDataCore/Game/Game.h"

namespace TestSupport {

/// What the game now reads in that object file and did not as shipped ("+"), and the other way round ("-"): each field
/// as "<hash>=<bytes>", the removed ones first.
std::vector<std::string> ObjectChanges(const KelvaneDataCore::Game& game, const std::string& gamePath);

}  // namespace TestSupport
