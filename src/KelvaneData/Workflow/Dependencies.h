#pragma once

#include <string>
#include <string_view>

#include "KelvaneDataCore/Packages/PackageSet.h"

// How dependencies are shown to the user, and the link that selects what they ask for.
namespace KelvaneData {

/// Gives every dependency the name, in description markup, under which it is shown.
void BuildPackagesDependencies(KelvaneDataCore::PackageSet& packages);

/// The markup of the box that lists what the package needs with its present options; empty without dependencies.
std::string DependencyBox(const KelvaneDataCore::Package& package);

/// Selects the first package of each dependency in the box's link, unless one of its packages is selected already.
void SelectLinkedPackages(std::string_view link, KelvaneDataCore::PackageSet& packages);

}  // namespace KelvaneData
