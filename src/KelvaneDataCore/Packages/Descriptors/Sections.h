#pragma once

#include "KelvaneDataCore/Packages/Descriptors/DescriptorSource.h"

// What only a replace, a binary or a script descriptor has.
namespace KelvaneDataCore {

void ReadReplaceSection(const DescriptorSource& source, Package& package);
void ReadBinarySection(const DescriptorSource& source, Package& package);
void ReadScriptSection(const DescriptorSource& source, Package& package);

}  // namespace KelvaneDataCore
