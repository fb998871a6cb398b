#pragma once

#include "KelvaneDataCore/Formats/BinaryObject.h"

namespace Corvel::Maroda2::FileFormats {

/// The games' object files; docs/formats.md has the layout.
struct BinaryObjectFile {
    static constexpr int MaxDepth = 256;

    BinaryObject Root;

    /// Throws FormatError.
    static BinaryObjectFile Deserialize(KelvaneDataCore::ByteView bytes);
    /// Throws FormatError for a tree too deep to be read again.
    KelvaneDataCore::Bytes Serialize() const;
};

}  // namespace Corvel::Maroda2::FileFormats
