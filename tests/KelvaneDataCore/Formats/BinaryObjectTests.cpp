/*
 * Checks the binary object format from three sides: whole files in both directions, searches in
 * the tree, and the conversion of single field values. Expected bytes are written out in hex, with
 * numbers low byte first, so that a mistake made alike in reading and writing cannot hide.
 */
#include <gmock/gmock.h>

#include "Builders/ObjectBuilder.h"
#include "KelvaneDataCore/Foundation/Text.h"

using namespace Builders;
using namespace KelvaneDataCore;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

// The last two numbers fit the first test, whose tree has two objects and one field.
const std::string Header = "6E625456 0200 0000 02000000 01000000";

}  // namespace

TEST(BinaryObjectFile, HasTheDocumentedLayout) {
    // An object is its hash, its number of fields and its number of children, followed by the
    // fields and then the children. A field is its hash, its size and its bytes.
    const Bytes bytes =
        StringToByteArray(Header + "11000000 01000000 01000000  22000000 02000000 ABCD  33000000 00000000 00000000");
    const BinaryObject root = Object(0x11, {Field(0x22, FieldType::BinHex, "ABCD")}, {Object(0x33)});
    EXPECT_EQ(ObjectFile(root), bytes);
    EXPECT_EQ(BinaryObjectFile::Deserialize(bytes).Root, root);
}

TEST(BinaryObjectFile, RefusesDamageBeforeAllocatingByIt) {
    // Each level is an object without fields that announces one child. A reader that recursed
    // without a limit would run out of stack.
    std::string bottomless = Header;
    for (int level = 0; level < 100'000; ++level)
        bottomless += "11000000 00000000 01000000";
    // Counts and sizes of FFFFFFFF promise about four billion items that the few bytes cannot
    // hold, so they must be checked before memory is reserved for them.
    const std::pair<std::string, const char*> cases[] = {
        {"6E6254", "invalid header magic"},
        {"6E625456 0300 0000", "unsupported file version"},
        {"6E625456 0200 0100", "unsupported file flags"},
        {Header + "11000000 FFFFFFFF 00000000", "more objects and fields"},
        {Header + "11000000 00000000 FFFFFFFF", "more objects and fields"},
        {Header + "11000000 01000000 00000000  22000000 FFFFFFFF", "ends too early"},
        {Header + "11000000 02000000 00000000  22000000 00000000  22000000 00000000", "same field twice"},
        {bottomless, "nested too deeply"},
    };
    for (const auto& [hex, message] : cases) {
        const Bytes bytes = StringToByteArray(hex);
        EXPECT_THAT([&] { BinaryObjectFile::Deserialize(bytes); }, ThrowsMessage<FormatError>(HasSubstr(message)));
    }
}

TEST(BinaryObject, SearchesItsDescendantsInPreOrder) {
    const auto item = [](const char* id, std::vector<BinaryObject> children = {}) {
        return Object(7, {Field(1, FieldType::UInt8, id)}, std::move(children));
    };
    // Objects 0 to 3 have type 7; the one of type 8 lies between 0 and 1. The search passes
    // through it and also goes on below a match, which gives 1, 2, 3. The root itself is not
    // searched.
    const BinaryObject root = item("0", {Object(8, {}, {item("1", {item("2")})}), item("3")});

    std::string order;
    for (const BinaryObject* found : root.GetDescendantChild(7))
        order += ToHex(*found->GetField(1));
    EXPECT_EQ(order, "010203");
    EXPECT_EQ(*root.GetDescendantFieldValue(1), Bytes{1});
    // The result is the object that holds the field, not the field. The value 0 occurs only in the
    // root, so looking for it finds nothing.
    EXPECT_EQ(root.GetDescendantField(1, Bytes{3}), &root.Children[1]);
    EXPECT_EQ(root.GetDescendantField(1, Bytes{0}), nullptr);
}

TEST(FieldTypeConv, TurnsTextsIntoBytesAndBack) {
    // Texts must come back exactly as given. A string gets a closing zero byte, so "Bow" takes
    // four.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"Boolean", "True", "01"},
        {"Int16", "-2", "FEFF"},
        {"Hash64", "18446744073709551615", "FFFFFFFFFFFFFFFF"},
        {"Float32", "0.1", "CDCCCC3D"},
        {"Float32", "1E-05", "ACC52737"},
        {"Float64", "1000000", "0000000080842E41"},
        {"Vector3", "1,2.5,-3", "0000803F00002040000040C0"},
        {"String", "Bow", "426F7700"},
    };
    for (const auto& [name, text, hex] : cases) {
        const FieldType type = FieldTypeConv::FromString(name);
        EXPECT_EQ(ToHex(FieldTypeConv::Serialize(type, text)), hex);
        EXPECT_EQ(FieldTypeConv::Deserialize(type, StringToByteArray(hex)), text);
    }
    // The bytes are the CRC-32 check value CBF43926, low byte first.
    EXPECT_EQ(ToHex(FieldTypeConv::Serialize(FieldTypeConv::FromInt(23), "123456789")), "2639F4CB");
    EXPECT_EQ(FieldTypeConv::ToString(FieldTypeConv::FromInt(25)), "Invalid");
    EXPECT_THROW(FieldTypeConv::Serialize(FieldType::UInt8, "256"), FormatError);
    EXPECT_THROW(FieldTypeConv::Serialize(FieldType::Vector2, "1"), FormatError);
    EXPECT_THROW(FieldTypeConv::Deserialize(FieldType::Boolean, Bytes{2}), FormatError);
    EXPECT_THROW(FieldTypeConv::Deserialize(FieldType::Int32, Bytes{1, 2}), FormatError);
}
