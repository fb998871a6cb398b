#pragma once

#include <string>

#include "KelvaneDataCore/Formats/Crc.h"

namespace Corvel::Maroda2::FileFormats {

/// How a field's bytes are to be read. Object files do not record it; whoever edits a field has to know.
enum class FieldType {
    Invalid,
    BinHex,
    Boolean,
    UInt8,
    Int8,
    UInt16,
    Int16,
    UInt32,
    Int32,
    UInt64,
    Int64,
    Float32,
    Float64,
    Vector2,
    Vector3,
    Vector4,
    String,
    Enum,
    Hash32,
    Hash64,
    Id32,
    Id64,
    Rml,
    ComputeHash32,
    ComputeHash64
};

namespace FieldTypeConv {

/// Invalid for a code without a name.
FieldType FromInt(int code);
/// Invalid for an unknown name.
FieldType FromString(std::string_view name);
std::string_view ToString(FieldType type);

/// The value at the start of `bytes` as text: "True", "-3", "1E-05", "1,2.5,-3"; hashes and ids in decimal.
/// Throws FormatError for too few bytes, a Boolean other than 0 and 1, and BinHex, Rml and the computed hashes.
std::string Deserialize(FieldType type, KelvaneDataCore::ByteView bytes);

/// The bytes for a text of that form; also for BinHex, and for the computed hashes of any text. Throws FormatError.
KelvaneDataCore::Bytes Serialize(FieldType type, std::string_view text);

}  // namespace FieldTypeConv
}  // namespace Corvel::Maroda2::FileFormats
