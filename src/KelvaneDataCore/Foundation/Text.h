#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "KelvaneDataCore/Foundation/Bytes.h"
#include "KelvaneDataCore/Foundation/Errors.h"

// All text in the engine is UTF-8.
namespace KelvaneDataCore {

/// Case changes character by character, the same in every locale.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

/// Bytes that are no UTF-8 become U+FFFD.
std::u16string ToUtf16(std::string_view text);

/// One byte per character; a character outside ASCII becomes a question mark.
std::string ToAscii(std::string_view text);

std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Keeps empty parts, so there is always at least one.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& parts, std::string_view separator);

/// Upper-case hexadecimal, two digits per byte.
std::string ToHex(ByteView bytes);
/// Eight upper-case hexadecimal digits.
std::string ToHex(std::uint32_t value);
/// Reads pairs of hexadecimal digits, ignoring white space. Throws FormatError.
Bytes StringToByteArray(std::string_view hex);

/// The whole text as a number, the same in every locale; white space around it and a leading "+" are allowed.
template <class Number>
std::optional<Number> TryParseNumber(std::string_view text, int base = 10) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number value{};
    const char* end = text.data() + text.size();
    std::from_chars_result result{};
    if constexpr (std::is_floating_point_v<Number>)
        result = std::from_chars(text.data(), end, value);
    else
        result = std::from_chars(text.data(), end, value, base);
    return result.ec == std::errc{} && result.ptr == end ? std::optional(value) : std::nullopt;
}

/// As TryParseNumber, but throws FormatError.
template <class Number>
Number ParseNumber(std::string_view text, int base = 10) {
    if (const auto value = TryParseNumber<Number>(text, base))
        return *value;
    throw FormatError('"' + std::string(text) + "\" is not a number in the allowed range.");
}

}  // namespace KelvaneDataCore
