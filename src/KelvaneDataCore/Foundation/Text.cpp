/*
 * Converts and takes apart UTF-8 text without regard to the locale. Case mapping decodes one
 * character at a time through ICU, with a shortcut for lower-casing plain ASCII, and comparison
 * without case builds on lower-casing. The remaining functions trim, split, join and replace text
 * or turn bytes into hexadecimal digits and back.
 */
#include "KelvaneDataCore/Foundation/Text.h"

#include <algorithm>
#include <array>

#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

namespace KelvaneDataCore {
namespace {

constexpr std::string_view WhiteSpace = " \t\r\n\v\f";

/// Bytes that are no UTF-8 pass through unchanged: file names need not be text.
std::string MapCharacters(std::string_view text, UChar32 (*map)(UChar32)) {
    // The size reserved is only an estimate, as a mapped character may take more or fewer bytes
    // than the one it replaces.
    std::string result;
    result.reserve(text.size());
    const ByteView bytes = AsBytes(text);
    for (std::size_t next = 0; next < bytes.size();) {
        const std::size_t start = next;
        UChar32 character = 0;
        U8_NEXT(bytes.data(), next, bytes.size(), character);
        // U8_NEXT has already moved `next` past the malformed bytes, so the loop always advances.
        if (character < 0) {
            result += text.substr(start, next - start);
            continue;
        }
        const UChar32 mapped = map(character);
        std::array<std::uint8_t, U8_MAX_LENGTH> encoded{};
        std::size_t length = 0;
        U8_APPEND_UNSAFE(encoded.data(), length, mapped);
        result += AsText(ByteView(encoded).first(length));
    }
    return result;
}

}  // namespace

std::string ToLower(std::string_view text) {
    if (!std::ranges::all_of(AsBytes(text), [](std::uint8_t byte) { return byte < 0x80; }))
        return MapCharacters(text, u_tolower);
    // Every path of every package comes through here, and nearly all are ASCII.
    std::string result(text);
    for (char& c : result)
        c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    return result;
}

std::string ToUpper(std::string_view text) {
    // Maps one character to one character, so "ß", whose capital form would be two letters, stays
    // as it is.
    return MapCharacters(text, u_toupper);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return ToLower(a) == ToLower(b);
}

std::u16string ToUtf16(std::string_view text) {
    const auto converted = icu::UnicodeString::fromUTF8(text);
    return {converted.getBuffer(), static_cast<std::size_t>(converted.length())};
}

std::string ToAscii(std::string_view text) {
    std::string result;
    // Walks UTF-16 units, so a character above U+FFFF gives two question marks.
    for (const char16_t character : ToUtf16(text))
        result += character < 0x80 ? static_cast<char>(character) : '?';
    return result;
}

std::string_view Trim(std::string_view text) {
    // For text that is all white space the search gives npos, which min turns into the full size.
    // The next line then adds 1 to npos, which wraps to 0 and yields an empty view.
    text.remove_prefix(std::min(text.find_first_not_of(WhiteSpace), text.size()));
    return text.substr(0, text.find_last_not_of(WhiteSpace) + 1);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match forever, so it leaves the text unchanged. Replacements are not
    // searched again: "aaa" with "aa" to "b" gives "ba".
    for (std::size_t at = 0; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    result += text;
    return result;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    // "a,,b" gives "a", "" and "b"; the part after the last separator is added below the loop.
    for (std::size_t at = 0; (at = text.find(separator)) != std::string_view::npos; text.remove_prefix(at + 1))
        parts.emplace_back(text.substr(0, at));
    parts.emplace_back(text);
    return parts;
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
    std::string result;
    // The first part is known by its address, so an empty one still gets a separator after it: ""
    // and "x" joined by "," give ",x".
    for (const std::string& part : parts)
        result.append(&part == &parts.front() ? "" : separator).append(part);
    return result;
}

std::string ToHex(ByteView bytes) {
    constexpr std::string_view Digits = "0123456789ABCDEF";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (const std::uint8_t byte : bytes) {
        hex += Digits[byte >> 4];
        hex += Digits[byte & 0xF];
    }
    return hex;
}

std::string ToHex(std::uint32_t value) {
    std::array<std::uint8_t, 4> bytes{};
    // Highest byte first, so 0x1A2B becomes "00001A2B".
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
    return ToHex(bytes);
}

Bytes StringToByteArray(std::string_view hex) {
    std::string digits(hex);
    // White space may stand even inside a pair: "1 2" reads as 0x12.
    std::erase_if(digits, [](char c) { return WhiteSpace.find(c) != std::string_view::npos; });
    Bytes bytes(digits.size() / 2);
    bool valid = digits.size() % 2 == 0;
    for (std::size_t i = 0; valid && i < bytes.size(); ++i) {
        const char* pair = digits.data() + 2 * i;
        // Both characters must be consumed, which rejects "0x" and "-1" as well as a pair like
        // "1G".
        valid = std::from_chars(pair, pair + 2, bytes[i], 16).ptr == pair + 2;
    }
    // The message quotes at most 64 digits, to stay readable for long input.
    if (!valid)
        throw FormatError('"' + digits.substr(0, 64) + "\" is not a sequence of hexadecimal bytes.");
    return bytes;
}

}  // namespace KelvaneDataCore
