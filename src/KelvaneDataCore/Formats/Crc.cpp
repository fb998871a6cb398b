#include "KelvaneDataCore/Formats/Crc.h"

#include <algorithm>
#include <array>

#include <libdeflate.h>

#include "KelvaneDataCore/Foundation/Text.h"

using namespace KelvaneDataCore;

namespace Corvel::Maroda2::FileFormats {
namespace {

constexpr auto Crc64Table = [] {
    std::array<std::uint64_t, 256> table{};
    for (std::size_t byte = 0; byte < table.size(); ++byte) {
        std::uint64_t crc = byte;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (crc & 1 ? 0xD800000000000000 : 0);
        table[byte] = crc;
    }
    return table;
}();

Bytes LowBytes(std::string_view text) {
    if (std::ranges::all_of(AsBytes(text), [](std::uint8_t byte) { return byte < 0x80; }))
        return ToBytes(text);
    const std::u16string characters = ToUtf16(text);
    return {characters.begin(), characters.end()};
}

}  // namespace

std::uint32_t CRC32::Hash(ByteView bytes) {
    return libdeflate_crc32(0, bytes.data(), bytes.size());
}

std::uint32_t CRC32::Hash(std::string_view text) {
    return Hash(LowBytes(text));
}

std::uint64_t CRC64::Hash(ByteView bytes) {
    std::uint64_t crc = 0;
    for (const std::uint8_t byte : bytes)
        crc = Crc64Table[(crc ^ byte) & 0xFF] ^ (crc >> 8);
    return crc;
}

std::uint64_t CRC64::Hash(std::string_view text) {
    return Hash(LowBytes(text));
}

}  // namespace Corvel::Maroda2::FileFormats
