#pragma once

#include "KelvaneDataCore/Game/Game.h"
#include "KelvaneDataCore/Packages/PackageSet.h"

namespace KelvaneDataCore {

/// Finds what keeps the selection from being installed. Sets PackagesVerified, PseudoFiles and each package's State
/// and ReplaceMissingFile, and works out the computed values anew. Cheap enough to run at every click.
void VerifySelectedPackages(PackageSet& packages, const Game& game);

}  // namespace KelvaneDataCore
