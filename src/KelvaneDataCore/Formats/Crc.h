#pragma once

#include "KelvaneDataCore/Foundation/Bytes.h"

// The games hash a text by the low byte of each of its UTF-16 characters.
namespace Corvel::Maroda2::FileFormats {

/// The CRC-32 of ZIP and PNG.
namespace CRC32 {
std::uint32_t Hash(KelvaneDataCore::ByteView bytes);
std::uint32_t Hash(std::string_view text);
}  // namespace CRC32

/// The reflected ISO 3309 polynomial, starting from 0 and without a final inversion.
namespace CRC64 {
std::uint64_t Hash(KelvaneDataCore::ByteView bytes);
std::uint64_t Hash(std::string_view text);
}  // namespace CRC64

}  // namespace Corvel::Maroda2::FileFormats

namespace KelvaneDataCore {
using namespace Corvel::Maroda2::FileFormats;
}
