/*
 * Turns short descriptions into binary objects and their file bytes; values are given as text and
 * serialized by their field type, and ManyObjects builds a large tree out of the same helpers.
 */
#include "Builders/ObjectBuilder.h"

using namespace KelvaneDataCore;

namespace Builders {

BinaryField Field(Name name, FieldType type, std::string_view text) {
    return {name.Hash, FieldTypeConv::Serialize(type, text)};
}

BinaryObject Object(Name name, std::vector<BinaryField> fields, std::vector<BinaryObject> children) {
    return {name.Hash, std::move(fields), std::move(children)};
}

Bytes ObjectFile(BinaryObject root) {
    return BinaryObjectFile{std::move(root)}.Serialize();
}

BinaryObject ManyObjects(std::size_t count) {
    BinaryObject root = Object("Entities");
    // The halving rounds down and the root is not counted: 5 gives two entities with one child
    // each, so 4 objects.
    for (std::size_t index = 0; index < count / 2; ++index) {
        const std::string id = std::to_string(index);
        root.Children.push_back(
            Object("Entity", {Field("Id", FieldType::UInt32, id), Field("Name", FieldType::String, "Entity " + id)},
                   {Object("Stats", {Field("Health", FieldType::Float32, "100")})}));
    }
    return root;
}

}  // namespace Builders
