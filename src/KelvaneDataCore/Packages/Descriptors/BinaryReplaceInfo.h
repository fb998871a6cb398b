#pragma once

#include "KelvaneDataCore/Foundation/KVXDocument.h"
#include "KelvaneDataCore/Packages/PackageSecrets.h"

namespace KelvaneDataCore {

/// Turns the enciphered, binary form of a replace descriptor into the XML it stands for.
/// Throws FormatError when it is damaged, made with another key or of an unknown origin.
KVXDocument BinaryInfoReplaceDeserialize(ByteView stored, const PackageSecrets& secrets);

}  // namespace KelvaneDataCore
