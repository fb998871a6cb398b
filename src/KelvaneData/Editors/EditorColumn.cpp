/*
 * Converts an editor's number between the bytes of a record, a double, the text on screen and the
 * rule in a package. Values from files and from the user both pass through Admit and so obey the
 * same limits. ShownText rounds floats for reading, while WriteRule keeps their full precision.
 */
#include "KelvaneData/Editors/EditorColumn.h"

#include <array>
#include <cmath>
#include <limits>

#include "KelvaneData/Editors/RuleNodes.h"
#include "KelvaneDataCore/Formats/StreamHelpers.h"
#include "KelvaneDataCore/Foundation/Text.h"

using namespace KelvaneDataCore;

namespace KelvaneData {
namespace {

constexpr int ShownDigits = 7;

/// The same in every locale.
std::string ToText(auto number, auto... format) {
    std::array<char, 80> text{};
    return {text.data(), std::to_chars(text.begin(), text.end(), number, format...).ptr};
}

template <class T>
std::optional<double> DecodeAs(const Bytes* field) {
    // The size must fit exactly; a two-byte field is no Int32.
    if (!field || field->size() != sizeof(T))
        return std::nullopt;
    return ByteReader(*field).ReadValue<T>();
}

template <class T>
std::optional<double> Within(double number) {
    // The check precedes the cast because converting an out-of-range number to an integer is
    // undefined. NaN fails both comparisons and gives nothing.
    if (number >= std::numeric_limits<T>::lowest() && number <= std::numeric_limits<T>::max())
        return static_cast<T>(number);
    return std::nullopt;
}

}  // namespace

std::optional<double> EditorColumn::Decode(const Bytes* field) const {
    const std::optional<double> number = Kind == ValueKind::Float32 ? DecodeAs<float>(field)
                                         : Kind == ValueKind::Int32 ? DecodeAs<std::int32_t>(field)
                                                                    : DecodeAs<std::uint8_t>(field);
    return number ? Admit(*number) : std::nullopt;
}

std::optional<double> EditorColumn::ReadFrom(const BinaryObject* holder) const {
    return Decode(holder ? holder->GetField(Field) : nullptr);
}

std::optional<double> EditorColumn::Admit(double number) const {
    if (Kind == ValueKind::Float32)
        return Within<float>(number);
    // Rounded before the range check: 2.6 becomes 3, and 2147483647.4 still fits.
    if (Kind == ValueKind::Int32)
        return Within<std::int32_t>(std::nearbyint(number));
    // A switch is not rounded: 0.6 is refused, as is a stored byte of 2.
    return number == 0 || number == 1 ? Within<bool>(number) : std::nullopt;
}

std::string EditorColumn::ShownText(double value) const {
    // 0.1 as a float widens to 0.10000000149011612; seven digits bring back 0.1. Parsing that text
    // again lets the last step print without an exponent, so 1e-05 appears as 0.00001.
    if (Kind == ValueKind::Float32)
        value = ParseNumber<double>(ToText(value, std::chars_format::general, ShownDigits));
    return ToText(value, std::chars_format::fixed);
}

void EditorColumn::WriteRule(KVXElement& parent, double value) const {
    // Narrowing to float first yields the shortest text that reads back as the same float. A
    // switch is one byte written in hexadecimal, hence the leading zero: 1 becomes "01".
    if (Kind == ValueKind::Float32)
        WriteField(parent, Field, ToText(static_cast<float>(value), std::chars_format::fixed), FieldType::Float32);
    else if (Kind == ValueKind::Int32)
        WriteField(parent, Field, ShownText(value), FieldType::Int32);
    else
        WriteField(parent, Field, "0" + ShownText(value), FieldType::BinHex);
}

}  // namespace KelvaneData
