#include "KelvaneDataCore/Formats/FieldTypeConv.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "KelvaneDataCore/Formats/StreamHelpers.h"
#include "KelvaneDataCore/Foundation/Text.h"

using namespace KelvaneDataCore;

namespace Corvel::Maroda2::FileFormats::FieldTypeConv {
namespace {

/// The shortest text that reads back as the same value; very large and very small ones get an exponent.
template <std::floating_point T>
std::string ToText(T value) {
    const T size = std::abs(value);
    const bool plain = size == 0 || (size >= static_cast<T>(1e-4) && size < static_cast<T>(1e15));
    std::array<char, 48> text{};
    const auto format = plain ? std::chars_format::fixed : std::chars_format::scientific;
    return ToUpper({text.data(), std::to_chars(text.begin(), text.end(), value, format).ptr});
}

template <std::integral T>
std::string ToText(T value) {
    return std::to_string(value);
}

template <class T, std::size_t Count>
std::string ReadNumbers(ByteReader& reader) {
    std::vector<std::string> numbers(Count);
    std::ranges::generate(numbers, [&] { return ToText(reader.ReadValue<T>()); });
    return Join(numbers, ",");
}

template <class T, std::size_t Count>
void WriteNumbers(ByteWriter& writer, std::string_view text) {
    const std::vector<std::string> numbers = Split(text, ',');
    if (numbers.size() != Count)
        throw FormatError('"' + std::string(text) + "\" does not hold " + std::to_string(Count) + " number(s).");
    for (const std::string& number : numbers)
        writer.WriteValue<T>(ParseNumber<T>(number));
}

std::string ReadBoolean(ByteReader& reader) {
    const auto value = reader.ReadValue<std::uint8_t>();
    if (value > 1)
        throw FormatError("A Boolean field holds " + std::to_string(value) + ".");
    return value ? "True" : "False";
}

void WriteBoolean(ByteWriter& writer, std::string_view text) {
    const std::string word = ToLower(Trim(text));
    if (word != "true" && word != "1" && word != "false" && word != "0")
        throw FormatError('"' + std::string(text) + "\" is neither true nor false.");
    writer.WriteValueBoolean(word == "true" || word == "1");
}

/// Either direction may be missing.
struct Codec {
    std::string_view Name;
    std::string (*Read)(ByteReader&) = nullptr;
    void (*Write)(ByteWriter&, std::string_view) = nullptr;
};

template <class T, std::size_t Count = 1>
constexpr Codec Numbers(std::string_view name) {
    return {name, ReadNumbers<T, Count>, WriteNumbers<T, Count>};
}

/// In the order of FieldType.
constexpr std::array Codecs{
    Codec{"Invalid"},
    Codec{"BinHex", nullptr, [](ByteWriter& out, std::string_view text) { out.WriteBytes(StringToByteArray(text)); }},
    Codec{"Boolean", ReadBoolean, WriteBoolean},
    Numbers<std::uint8_t>("UInt8"),
    Numbers<std::int8_t>("Int8"),
    Numbers<std::uint16_t>("UInt16"),
    Numbers<std::int16_t>("Int16"),
    Numbers<std::uint32_t>("UInt32"),
    Numbers<std::int32_t>("Int32"),
    Numbers<std::uint64_t>("UInt64"),
    Numbers<std::int64_t>("Int64"),
    Numbers<float>("Float32"),
    Numbers<double>("Float64"),
    Numbers<float, 2>("Vector2"),
    Numbers<float, 3>("Vector3"),
    Numbers<float, 4>("Vector4"),
    Codec{"String", [](ByteReader& in) { return in.ReadStringZ(); },
          [](ByteWriter& out, std::string_view text) { out.WriteStringZ(text); }},
    Numbers<std::int32_t>("Enum"),
    Numbers<std::uint32_t>("Hash32"),
    Numbers<std::uint64_t>("Hash64"),
    Numbers<std::uint32_t>("Id32"),
    Numbers<std::uint64_t>("Id64"),
    Codec{"Rml"},
    Codec{"ComputeHash32", nullptr,
          [](ByteWriter& out, std::string_view text) { out.WriteValue<std::uint32_t>(CRC32::Hash(text)); }},
    Codec{"ComputeHash64", nullptr,
          [](ByteWriter& out, std::string_view text) { out.WriteValue<std::uint64_t>(CRC64::Hash(text)); }},
};
static_assert(Codecs.size() == static_cast<std::size_t>(FieldType::ComputeHash64) + 1);

const Codec& CodecOf(FieldType type) {
    return Codecs.at(static_cast<std::size_t>(type));
}

}  // namespace

FieldType FromInt(int code) {
    return code > 0 && code < std::ssize(Codecs) ? static_cast<FieldType>(code) : FieldType::Invalid;
}

FieldType FromString(std::string_view name) {
    return FromInt(static_cast<int>(std::ranges::find(Codecs, name, &Codec::Name) - Codecs.begin()));
}

std::string_view ToString(FieldType type) {
    return CodecOf(type).Name;
}

std::string Deserialize(FieldType type, ByteView bytes) {
    const Codec& codec = CodecOf(type);
    if (!codec.Read)
        throw FormatError("A field of type " + std::string(codec.Name) + " cannot be read as a value.");
    ByteReader reader(bytes);
    return codec.Read(reader);
}

Bytes Serialize(FieldType type, std::string_view text) {
    const Codec& codec = CodecOf(type);
    if (!codec.Write)
        throw FormatError("A field of type " + std::string(codec.Name) + " cannot be written.");
    ByteWriter writer;
    codec.Write(writer, text);
    return writer.Take();
}

}  // namespace Corvel::Maroda2::FileFormats::FieldTypeConv
