#pragma once

#include "KelvaneDataCore/Game/Game.h"

namespace KelvaneDataCore {

/// Tries out, without changing any game file, whether an install could write where it has to. What does not exist
/// is not tried: reporting that is the verification's job.
bool WritePermissionA(const Game& game);

}  // namespace KelvaneDataCore
