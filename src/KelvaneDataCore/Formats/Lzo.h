#pragma once

#include "KelvaneDataCore/Foundation/Bytes.h"

/// LZO1X, through the library in the `bin` folder or else the system's, loaded on first use.
namespace KelvaneDataCore::Lzo {

Bytes Compress(ByteView content);

/// A block that must give exactly `size` bytes. Throws FormatError.
Bytes Decompress(ByteView block, std::uint64_t size);

}  // namespace KelvaneDataCore::Lzo
