#pragma once

#include "Builders/GameBuilder.h"
#include "Builders/ObjectBuilder.h"

// The object files of the sample games, for replace rules and the editors to work on.
namespace SampleGames {

inline constexpr const char* RewardsFile = "databases\\generic\\rewardobject.ndb";

/// The root of the templates file: ten entities, as Builders::ManyObjects makes them, and then the weapons. Each
/// armoury after the first holds the same weapons again under numbered names.
KelvaneDataCore::BinaryObject Templates(std::size_t armouries = 1);

/// Adds the templates file and, in the editions that can edit them, the rewards and the sights.
void AddGameData(Builders::GameBuilder& game);

}  // namespace SampleGames
