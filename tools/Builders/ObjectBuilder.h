#pragma once

#include "KelvaneDataCore/Formats/BinaryObjectFile.h"
#include "KelvaneDataCore/Formats/FieldTypeConv.h"

namespace Builders {

using KelvaneDataCore::BinaryField;
using KelvaneDataCore::BinaryObject;
using KelvaneDataCore::FieldType;

/// An object's or a field's name, given as text or as its hash.
struct Name {
    Name(std::uint32_t hash) : Hash(hash) {}
    Name(const char* text) : Hash(KelvaneDataCore::CRC32::Hash(text)) {}

    std::uint32_t Hash;
};

BinaryField Field(Name name, FieldType type, std::string_view text);
BinaryObject Object(Name name, std::vector<BinaryField> fields = {}, std::vector<BinaryObject> children = {});

/// The bytes of the object file with this root.
KelvaneDataCore::Bytes ObjectFile(BinaryObject root);

/// A root with `count` objects below it: half are "Entity" children with the fields "Id" (UInt32, from 0) and "Name",
/// and each of those has one "Stats" child with the field "Health" (Float32).
BinaryObject ManyObjects(std::size_t count);

}  // namespace Builders
