#pragma once

#include <vector>

#include "KelvaneDataCore/Formats/Crc.h"
#include "KelvaneDataCore/Foundation/KVXElement.h"

namespace Corvel::Maroda2::FileFormats {

struct BinaryField {
    std::uint32_t Hash;
    KelvaneDataCore::Bytes Value;

    bool operator==(const BinaryField&) const = default;
};

/// One node of an object file. Its descendants are always visited in pre-order, without the node itself.
struct BinaryObject {
    std::uint32_t NameHash = 0;
    std::vector<BinaryField> Fields;  ///< in stored order, at most one per hash
    std::vector<BinaryObject> Children;

    bool operator==(const BinaryObject&) const = default;

    /// Null when this object has no such field.
    const KelvaneDataCore::Bytes* GetField(std::uint32_t hash) const;
    /// Adds the field when it is missing.
    void SetField(std::uint32_t hash, KelvaneDataCore::Bytes value);

    /// Every descendant of that name.
    std::vector<const BinaryObject*> GetDescendantChild(std::uint32_t nameHash) const;
    /// The field's value in the first descendant that has it, or null.
    const KelvaneDataCore::Bytes* GetDescendantFieldValue(std::uint32_t hash) const;
    /// The first descendant whose field holds exactly `value`, or null.
    const BinaryObject* GetDescendantField(std::uint32_t hash, KelvaneDataCore::ByteView value) const;

    /// The tree as `object` and `field` elements, in the form that replace rules take.
    KelvaneDataCore::KVXElement Export() const;
};

}  // namespace Corvel::Maroda2::FileFormats
