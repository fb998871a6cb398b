#pragma once

#include "KelvaneDataCore/Foundation/InputStream.h"

namespace KelvaneDataCore::Lz4 {

Bytes EncodeBlock(ByteView content);

/// A raw block that must give exactly `size` bytes. Throws FormatError.
Bytes DecodeBlock(ByteView block, std::uint64_t size);

/// Decodes one frame. Throws FormatError when it ends early or fails one of its checksums.
void DecodeFrame(InputStream& frame, const ByteSink& sink);

}  // namespace KelvaneDataCore::Lz4
