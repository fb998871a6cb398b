/*
 * Compares paths as packages spell them and strips names that an error text repeats. Case is
 * folded for ASCII letters only; other bytes must match exactly.
 */
#include "KelvaneDataCore/Foundation/Errors.h"

#include <algorithm>

namespace KelvaneDataCore {
namespace {

bool SameInPath(char one, char other) {
    const auto plain = [](char c) {
        return c == '\\' ? '/' : c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    };
    return plain(one) == plain(other);
}

}  // namespace

bool IsSamePath(std::string_view one, std::string_view other) {
    return std::ranges::equal(one, other, SameInPath);
}

std::string WithoutNames(std::string text, std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) {
        const std::string_view start = std::string_view(text).substr(0, name.size());
        // A text shorter than the name fails the comparison, so the second substr never starts
        // beyond its end.
        if (!name.empty() && IsSamePath(start, name) && std::string_view(text).substr(name.size()).starts_with(": "))
            text.erase(0, name.size() + 2);
    }
    return text;
}

}  // namespace KelvaneDataCore
