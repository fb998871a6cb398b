#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace KelvaneDataCore {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;
using ByteSpan = std::span<std::uint8_t>;

inline ByteView AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

inline std::string_view AsText(ByteView bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

inline Bytes ToBytes(std::string_view text) {
    return {text.begin(), text.end()};
}

/// The first multiple of `alignment` that is not below `value`.
constexpr std::uint64_t Align(std::uint64_t value, std::uint64_t alignment) {
    return (value + alignment - 1) / alignment * alignment;
}

/// The offsets of all occurrences of `pattern`, overlapping ones included; none for an empty pattern.
std::vector<std::size_t> SearchAll(ByteView bytes, ByteView pattern);

}  // namespace KelvaneDataCore
