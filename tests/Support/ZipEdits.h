#pragma once

#include <string>

#include "KelvaneDataCore/Foundation/Bytes.h"

namespace TestSupport {

/// The zip archive, made with ZIP64 fields, with the size of the entry `name` stated as `size` in its local header and
/// its directory alike, as a package made to fill a disk would state it.
KelvaneDataCore::Bytes StatingSize(KelvaneDataCore::Bytes zip, const std::string& name, std::uint64_t size);

}  // namespace TestSupport
