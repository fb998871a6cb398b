#include "KelvaneDataCore/Formats/BinaryObject.h"

#include <algorithm>

#include "KelvaneDataCore/Foundation/Text.h"

using namespace KelvaneDataCore;

namespace Corvel::Maroda2::FileFormats {
namespace {

template <class Predicate>
const BinaryObject* FindDescendant(const BinaryObject& object, const Predicate& fits) {
    for (const BinaryObject& child : object.Children) {
        if (const BinaryObject* found = fits(child) ? &child : FindDescendant(child, fits))
            return found;
    }
    return nullptr;
}

}  // namespace

const Bytes* BinaryObject::GetField(std::uint32_t hash) const {
    const auto found = std::ranges::find(Fields, hash, &BinaryField::Hash);
    return found == Fields.end() ? nullptr : &found->Value;
}

void BinaryObject::SetField(std::uint32_t hash, Bytes value) {
    const auto found = std::ranges::find(Fields, hash, &BinaryField::Hash);
    if (found == Fields.end())
        Fields.push_back({hash, std::move(value)});
    else
        found->Value = std::move(value);
}

std::vector<const BinaryObject*> BinaryObject::GetDescendantChild(std::uint32_t nameHash) const {
    std::vector<const BinaryObject*> found;
    FindDescendant(*this, [&](const BinaryObject& object) {
        if (object.NameHash == nameHash)
            found.push_back(&object);
        return false;
    });
    return found;
}

const Bytes* BinaryObject::GetDescendantFieldValue(std::uint32_t hash) const {
    const BinaryObject* holder = FindDescendant(*this, [&](const auto& object) { return object.GetField(hash); });
    return holder ? holder->GetField(hash) : nullptr;
}

const BinaryObject* BinaryObject::GetDescendantField(std::uint32_t hash, ByteView value) const {
    return FindDescendant(*this, [&](const BinaryObject& object) {
        const Bytes* held = object.GetField(hash);
        return held && std::ranges::equal(*held, value);
    });
}

KVXElement BinaryObject::Export() const {
    KVXElement element("object");
    element.SetAttribute("hash", ToHex(NameHash));
    for (const BinaryField& field : Fields)
        element.Add("field", ToHex(field.Value)).SetAttribute("hash", ToHex(field.Hash)).SetAttribute("type", "BinHex");
    for (const BinaryObject& child : Children)
        element.Add(child.Export());
    return element;
}

}  // namespace Corvel::Maroda2::FileFormats
