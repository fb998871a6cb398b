#include "Builders/Files.h"
#include "KelvaneDataCore/Formats/Aes.h"
#include "KelvaneDataCore/Formats/Crc.h"
#include "KelvaneDataCore/Formats/Lz4.h"
#include "KelvaneDataCore/Formats/StreamHelpers.h"
#include "KelvaneDataCore/Foundation/Text.h"
#include "KelvaneDataCore/Packages/Descriptors/BinaryReplaceInfo.h"
#include "PackagesFolder.h"

using namespace Builders;
using namespace KelvaneDataCore;
using namespace testing;

namespace {

const std::string KnownOrigin = "01 33221100 5544 7766 8899AABBCCDDEEFF";
const std::string NoFlags = " 0000 FFFF '' ";

/// Assembles a payload from words: hexadecimal bytes, 'text' for a key of the string table, "text" for the text itself.
Bytes Payload(const std::string& words) {
    ByteWriter body;
    std::vector<std::string> strings;
    for (const std::string& word : Split(ReplaceAll(words, "\n", " "), ' ')) {
        if (word.starts_with('\'')) {
            body.WriteValue<std::int16_t>(static_cast<std::int16_t>(strings.size()));
            strings.push_back(word.substr(1, word.size() - 2));
        } else if (word.starts_with('"')) {
            body.WriteStringZ(word.substr(1, word.size() - 2));
        } else {
            body.WriteBytes(StringToByteArray(word));
        }
    }
    ByteWriter payload;
    payload.WriteValue<std::uint32_t>(4 + body.Position());
    payload.WriteBytes(body.View());
    payload.WriteValue<std::int16_t>(static_cast<std::int16_t>(strings.size()));
    for (std::size_t key = 0; key < strings.size(); ++key) {
        payload.WriteValue<std::int16_t>(static_cast<std::int16_t>(key));
        payload.WriteStringZ(strings[key]);
    }
    return payload.Take();
}

/// A descriptor with one of everything, around that one rule.
Bytes Descriptor(const std::string& rule, const std::string& origin = "00") {
    return Payload(origin + R"( "Sights" "Text" "" "" "" "" "" "" 03000000 "" 00 01
        01000000 '1' 'Zoom' 0100 'Near' 0100 'value' '2'
        01000000 '1' '2' 'optional' 0100 'Base.a3'
        01000000 'sights'  01000000 'Rival.a3'  01000000 'VT5'  00000000
        01000000 )" +
                   rule);
}

Bytes Seal(
    const Bytes& payload, const PackageSecrets& secrets, const std::function<void(Bytes&)>& tamper = [](Bytes&) {}) {
    const Bytes block = Lz4::EncodeBlock(payload);
    ByteWriter inner;
    inner.WriteValue<std::int32_t>(static_cast<std::int32_t>(payload.size()));
    inner.WriteValue<std::int32_t>(static_cast<std::int32_t>(block.size()));
    inner.WriteValue<std::uint64_t>(CRC64::Hash(payload));
    inner.WriteBytes(block);
    inner.WriteValue<std::uint64_t>(CRC64::Hash(block));
    Bytes plainText = inner.Take();
    tamper(plainText);

    ByteWriter sealed;
    sealed.WriteStringZ("nBfI\1a header");
    sealed.WriteBytes(
        Aes::Encrypt(plainText, Aes::DeriveKey(secrets.ReplaceInfoKeyBytes, secrets.ReplaceInfoSaltBytes)));
    return sealed.Take();
}

std::string ProgramThatWrites(ByteView bytes) {
    std::string program;
    for (const std::uint8_t byte : bytes)
        program += std::string(byte, '+') + ".>";
    return program;
}

const std::string EmptyRule = "04 'a.vtb' 00" + NoFlags + "0000";

TEST(BinaryReplaceInfo, LoadsBareAsAProgramAndInsideAPackage) {
    PackagesFolder folder;
    const Bytes sealed = Seal(Descriptor(EmptyRule, KnownOrigin), folder.Options.Secrets);
    WriteFile(folder / "Bare.a1", sealed);
    WriteFile(folder / "Program.bf", ProgramThatWrites(sealed));
    folder.Add("Zipped.a3", PackageBuilder("").File("info_replace.bin", sealed));

    ASSERT_THAT(folder.Load().Packages, SizeIs(3)) << folder.Log.Text();
    for (const Package& package : folder.Set.Packages) {
        EXPECT_THAT(std::tie(package.Name, package.Category, package.Plus18, package.DefaultInclude),
                    FieldsAre("Sights", "3", false, true));
        EXPECT_EQ(package.GetSelectedOptionValue("1", 0), "2");
        EXPECT_EQ(package.Dependencies.at(0).OptionVal, "2");
        EXPECT_THAT(package.Dependencies.at(0).Packages, ElementsAre("Base.a3"));
        EXPECT_EQ(package.OnlyOne.at(0).Value, "sights");
        EXPECT_THAT(package.CannotBeEnabledWith, ElementsAre("Rival.a3"));
        EXPECT_THAT(package.Replaces.at(0).RequiredFile, ElementsAre("a.vtb"));
    }
}

TEST(BinaryReplaceInfo, GivesEveryKindOfNodeAsItsXml) {
    const PackageSecrets secrets;
    const std::string rule = "04 'a.vtb' 01 'KelvaneOption' '1|2'" + NoFlags + R"( 0600
        00 't' 0100 'Size' '4' 0000
        05 'Other' 01 '9' 0000 FFFF '' 0000
        01 00 78563412 2C0B 0000 01000000 02000000 03000000 'asc' 'v' '1|!2' 0100
            03 01 'Key' 00 10 02000000 'text' 0000 FFFF '' 0000
        02 02 'AB' 00 0E 0C000000 0000803F 00002040 000040C0 0000 FFFF '' 0000
        02 01 'Raw' 00 01 02000000 0AFF 0004 FFFF 04000000 05000000 '' 0000
        02 01 'Filled' 01 0B 02000000 '{Option1}' 0000 FFFF '' 0000)";
    const KVXDocument expected =
        KVXDocument::Parse(Xml("Replaces", R"(<Replace RequiredFile="a.vtb" KelvaneOption="1|2">
        <template id="t" templateValueSize="4"/>
        <Other ID="9"/>
        <object hash="12345678" contains="1" count="0" clearNodeBeforeInsert="1" addNode="1" makeObjectDuplicate="1"
                newHash="00000001" reorder_object="00000002" reorder_by="00000003" reorder_type="asc" templateValue="v"
                KelvaneOption="1|!2"><primaryKey name="Key" type="String">text</primaryKey></object>
        <field hash="AB" type="Vector3">1,2.5,-3</field>
        <field name="Raw" type="BinHex" makeFieldDuplicate="1" hash="00000004" newHash="00000005">0AFF</field>
        <field name="Filled" type="Float32">{Option1}</field></Replace>)"),
                           "expected");

    const KVXDocument read = BinaryInfoReplaceDeserialize(Seal(Descriptor(rule), secrets), secrets);
    EXPECT_EQ(KVXDocument(read.Root().RequiredElement("Replaces")).ToString(), KVXDocument(expected.Root()).ToString());
    EXPECT_EQ(read.Root().Element("Templates"), nullptr);
}

TEST(BinaryReplaceInfo, IsRefusedWhenDamagedForeignOrBoundless) {
    const PackageSecrets secrets{.ReplaceInfoKeyBytes = {1}};
    const Bytes sound = Descriptor(EmptyRule);
    std::string deep, repeating = "00 '" + std::string(100'000, 'x') + "' 0004";
    for (int level = 0; level < 1000; ++level)
        deep += "01 01 'n'" + NoFlags + "0100 ";
    for (int attribute = 0; attribute < 0x400; ++attribute)
        repeating += " 0C000C00";

    const std::vector<std::pair<Bytes, std::string>> cases{
        {ToBytes("nBfX"), "signature"},
        {Seal(sound, {}), "another key"},
        {Seal(sound, secrets, [](Bytes& plain) { plain.back() ^= 1; }), "checksum of its compressed block"},
        {Seal(sound, secrets, [](Bytes& plain) { plain[8] ^= 1; }), "checksum of its content"},
        {Seal(sound, secrets, [](Bytes& plain) { plain[3] = 0x7F; }), "too large"},
        {Seal(Descriptor(EmptyRule, KnownOrigin), secrets), "unknown origin"},
        {Seal(Descriptor("04 FF7F"), secrets), "lacks the key"},
        {Seal(Descriptor(deep), secrets), "nested too deeply"},
        {Seal(Descriptor(repeating), secrets), "too large"},
    };
    for (const auto& refused : cases) {
        EXPECT_THAT([&] { BinaryInfoReplaceDeserialize(refused.first, secrets); },
                    ThrowsMessage<FormatError>(HasSubstr(refused.second)));
    }
}

}  // namespace
