#pragma once

#include "KelvaneDataCore/Packages/Descriptors/DescriptorSource.h"
#include "KelvaneDataCore/Packages/PackageLoader.h"

// The elements that every kind of descriptor may have.
namespace KelvaneDataCore {

/// What the user is shown, and the games the package is for.
void ReadPresentation(const DescriptorSource& source, const PackageLoadOptions& options, Package& package);

/// Whether it starts selected, how it stands to other packages, and its options, dice and computed values.
void ReadChoices(const DescriptorSource& source, const PackageLoadOptions& options, Package& package);

}  // namespace KelvaneDataCore
