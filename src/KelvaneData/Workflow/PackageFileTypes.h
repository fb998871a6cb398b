#pragma once

#include <algorithm>
#include <array>
#include <string_view>

// The endings, without a dot, of the files that a player hands to the program. Their case matters.
namespace KelvaneData {

inline constexpr std::string_view ModPackType = "bin";
inline constexpr std::array<std::string_view, 7> PackageTypes = {"a3", "a1", "bf", "a4", "ae", "a5", "a2"};

inline bool EndsWithPackageType(std::string_view path) {
    return std::ranges::any_of(PackageTypes, [&](std::string_view type) { return path.ends_with(type); });
}

}  // namespace KelvaneData
