#pragma once

#include "KelvaneDataCore/Packages/LoadFailure.h"
#include "KelvaneDataCore/Packages/Package.h"

namespace KelvaneDataCore {

/// The packages of one edition, and what loading and verifying them found. Moving the set keeps its links valid.
struct PackageSet {
    std::vector<Package> Packages;
    std::vector<LoadFailure> FailedPackages;
    /// Files that loaded without a failure and gave no package, with the reason: the player would miss them.
    std::vector<LoadFailure> LeftOutPackages;
    std::vector<std::string> WrongGamePackageNames;
    /// The media IDs of the game's own sounds, ascending. Known only when some package asks for new ones.
    std::span<const int> UsedMediaIds;

    /// Whether the selection can be installed.
    bool PackagesVerified = false;
    /// Game files that replace rules edit and no selected package supplies, so they come from the game's archives.
    std::vector<std::string> PseudoFiles;

    /// Numbers the packages, and ties files to their package and unnamed packages to the named one of their file.
    /// Due after any change to the list itself.
    void Link();

    /// The named package of that file, whatever the case of the name, or null. Throws when there are two.
    const Package* FindNamed(std::string_view fileName) const;
};

}  // namespace KelvaneDataCore
