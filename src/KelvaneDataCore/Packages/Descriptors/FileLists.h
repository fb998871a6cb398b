#pragma once

#include "KelvaneDataCore/Packages/Descriptors/DescriptorSource.h"

namespace KelvaneDataCore {

/// Reads which files an info.xml installs: its pairs and directories, or without any the container's own folders.
void ReadFileLists(const DescriptorSource& source, Package& package);

}  // namespace KelvaneDataCore
