#pragma once

#include "KelvaneDataCore/Formats/BinaryObject.h"
#include "KelvaneDataCore/Packages/Package.h"

namespace KelvaneDataCore {

/// An `object` or `Replace` element with its options decided, its placeholders filled and its values encoded.
struct ObjectRule {
    std::uint32_t NameHash = 0;
    std::vector<BinaryField> Keys;
    std::vector<BinaryField> Fields;
    std::vector<ObjectRule> Children;
    bool ClearFirst = false;
    bool AddNode = false;

    /// The rule for the root object. Throws a FormatError that says what was met, for anything without a meaning.
    static ObjectRule Parse(const KVXElement& replace, const Package& package);

    /// Whether the object has this rule's name and holds all its keys.
    bool Fits(const BinaryObject& object) const;

    /// The object that this rule and those below it describe.
    BinaryObject Build() const;

    /// Name and keys, for the log.
    std::string Describe() const;

    /// The most that applying this rule can add to an object file, in bytes: every field it sets could be a new one,
    /// every object it adds holds its keys and fields.
    std::uint64_t MostAdded() const;
};

}  // namespace KelvaneDataCore
