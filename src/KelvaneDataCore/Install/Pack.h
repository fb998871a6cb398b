#pragma once

#include "KelvaneDataCore/Install/PackOutcome.h"
#include "KelvaneDataCore/Install/PackRun.h"

namespace KelvaneDataCore {

/// The archives that an install of the selection would rewrite; none while the selection has a problem.
std::vector<std::string> GetDATEditList(PackageSet& packages, const Game& game);

/// Installs the selected packages in place of whatever was installed before, into a game that has been verified.
/// However it ends, a killed process included, the game stays playable and RestoreGame puts it back. Never throws.
PackOutcome Pack(PackageSet& packages, const Game& game, const PackOptions& options,
                 const StopRequest& cancelRequested);

}  // namespace KelvaneDataCore
