#pragma once

#include "KelvaneDataCore/Packages/Descriptors/DescriptorSource.h"

namespace KelvaneDataCore {

/// The files of a package that lists none: each top folder of the container goes where its manifest says.
std::vector<PackageFile> AlternativePackageFiles(const DescriptorSource& source);

/// The files whose game path begins with `prefix`, each with that path as its target and no archives yet.
std::vector<PackageFile> AlternativePackageFiles(const DescriptorSource& source, std::string_view prefix);

}  // namespace KelvaneDataCore
