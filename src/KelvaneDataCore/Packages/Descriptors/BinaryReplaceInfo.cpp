/*
 * Decrypts and unpacks a binary replace descriptor and rebuilds it as a PackageInfoReplace XML
 * tree. Unwrap undoes the outer layers and verifies two checksums, then PayloadReader walks the
 * plain payload. Texts in the lists and rules are two-byte keys into a string table, so the table
 * is loaded before them. The read calls share one position, which makes their order the file
 * layout: a call moved, added or skipped shifts what follows. A running total limits how far
 * repeated texts can swell the result.
 */
#include "KelvaneDataCore/Packages/Descriptors/BinaryReplaceInfo.h"

#include <algorithm>
#include <array>
#include <unordered_map>

#include "KelvaneDataCore/Formats/Aes.h"
#include "KelvaneDataCore/Formats/FieldTypeConv.h"
#include "KelvaneDataCore/Formats/Lz4.h"
#include "KelvaneDataCore/Formats/StreamHelpers.h"
#include "KelvaneDataCore/Foundation/Text.h"
#include "KelvaneDataCore/Packages/PackageArchive.h"

namespace KelvaneDataCore {
namespace {

constexpr std::string_view Magic = "nBfI";

enum class NodeKind : std::uint8_t { Template, Object, Field, PrimaryKey, Replace, Named };
enum class NameMode : std::uint8_t { Name = 1, HashText = 2 };

/// The attribute that each bit of a node's flags stands for.
constexpr std::array FlagAttributes{"makeParentDuplicate", "removeParent", "contains",     "clearNodeBeforeInsert",
                                    "removeObject",        "addNode",      "ifZeroOrNull", "process"};
// ReadFlags writes the count attribute right after the bit with this index, "contains", so the two
// must change together if the array is reordered.
constexpr std::size_t CountAfterBit = 2;
constexpr std::uint16_t MakeObjectDuplicate = 0x0100;
constexpr std::uint16_t Reorder = 0x0200;
constexpr std::uint16_t MakeFieldDuplicate = 0x0400;
constexpr std::uint16_t TemplateValue = 0x0800;

// Works from the outside in: the signature, a byte and a text that are skipped, then AES over the
// rest. The plain text holds the payload length, block length and payload checksum, then the LZ4
// block and the block's own checksum.
Bytes Unwrap(ByteView stored, const PackageSecrets& secrets) {
    ByteReader outer(stored);
    if (!outer.ReadMagic(Magic))
        throw FormatError("It does not begin with the right signature.");
    outer.ReadValue<std::uint8_t>();
    outer.ReadStringZ();
    const Bytes plainText = Aes::Decrypt(outer.ReadBytes(outer.Remaining()),
                                         Aes::DeriveKey(secrets.ReplaceInfoKeyBytes, secrets.ReplaceInfoSaltBytes));

    ByteReader reader(plainText);
    const auto payloadLength = reader.ReadValue<std::uint32_t>();
    const auto blockLength = reader.ReadValue<std::uint32_t>();
    const auto payloadCheck = reader.ReadValue<std::uint64_t>();
    const ByteView block = reader.ReadBytes(blockLength);
    if (CRC64::Hash(block) != reader.ReadValue<std::uint64_t>())
        throw FormatError("The checksum of its compressed block is wrong.");
    // The length comes from the file and is handed to LZ4, so it is limited first. A length equal
    // to the limit passes.
    if (payloadLength > PackageArchive::MaxDocumentSize)
        throw FormatError("It is too large.");
    Bytes payload = Lz4::DecodeBlock(block, payloadLength);
    if (CRC64::Hash(payload) != payloadCheck)
        throw FormatError("The checksum of its content is wrong.");
    return payload;
}

class PayloadReader {
public:
    explicit PayloadReader(ByteView payload) : m_reader(payload) {}

    // Follows the stored order: string table, origin, texts held in place, category, two booleans,
    // then seven counted lists. The names in the loops mirror that layout too, so they cannot be
    // sorted or regrouped.
    KVXElement ReadDescriptor(const std::vector<std::string>& knownOrigins) {
        ReadStringTable();
        CheckOrigin(knownOrigins);

        KVXElement root("PackageInfoReplace");
        for (const char* name : {"Name", "Description", "HeaderPicture1", "HeaderPicture2", "HeaderPicture3", "Header1",
                                 "Header2", "Header3"}) {
            root.Add(name, m_reader.ReadStringZ());
        }
        root.Add("Category", std::to_string(m_reader.ReadValue<std::int32_t>()));
        root.Add("OwnCategory", m_reader.ReadStringZ());
        for (const char* name : {"Plus18", "DefaultInclude"})
            root.Add(name, m_reader.ReadValueBoolean() ? "true" : "false");

        ReadList(root, "Options", [&] { return ReadOption(); });
        ReadList(root, "Dependencies", [&] { return ReadDependency(); });
        ReadList(root, "OnlyOnes", [&] { return KVXElement("OnlyOne", ReadRef()); });
        ReadList(root, "CannotBeEnabledWith", [&] { return KVXElement("Package", ReadRef()); });
        ReadList(root, "Games", [&] { return KVXElement("Game", ReadRef()); });
        ReadList(root, "Templates", [&] { return ReadReplacerTree(2); });
        ReadList(root, "Replaces", [&] { return ReadReplacerTree(2); });
        return root;
    }

private:
    // The payload opens with the four-byte offset of the table. The reader jumps there, stores the
    // strings by key and returns to byte 4, just behind the offset, where the descriptor goes on.
    void ReadStringTable() {
        m_reader.Seek(m_reader.ReadValue<std::uint32_t>());
        for (std::size_t count = ReadShortCount(); count > 0; --count) {
            const auto key = m_reader.ReadValue<std::int16_t>();
            if (!m_strings.try_emplace(key, m_reader.ReadStringZ()).second)
                throw FormatError("Its string table has the key " + std::to_string(key) + " twice.");
        }
        m_reader.Seek(sizeof(std::uint32_t));
    }

    // An origin follows only when the mark byte is 1. Its 16 bytes are written as a GUID: the
    // first three groups are stored low byte first and are turned round, the last two are not. The
    // bytes 78 56 34 12 give 12345678 as the first group.
    void CheckOrigin(const std::vector<std::string>& knownOrigins) {
        if (m_reader.ReadValue<std::uint8_t>() != 1)
            return;
        std::vector<std::string> groups;
        for (const std::size_t size : {4, 2, 2}) {
            const ByteView number = m_reader.ReadBytes(size);
            groups.push_back(ToHex(Bytes(number.rbegin(), number.rend())));
        }
        for (const std::size_t size : {2, 6})
            groups.push_back(ToHex(m_reader.ReadBytes(size)));
        if (std::ranges::count(knownOrigins, Join(groups, "-")) == 0)
            throw FormatError("It is of an unknown origin.");
    }

    // An empty list adds no element. That matters to ReadDependencies in CommonElements.cpp, which
    // takes a Dependencies element without Dependency children for the old definition and refuses
    // it in a package of the new type.
    template <class ReadItem>
    void ReadList(KVXElement& root, const char* name, ReadItem readItem) {
        std::size_t count = m_reader.ReadCount<std::int32_t>(sizeof(std::int16_t));
        if (count == 0)
            return;
        for (KVXElement& list = root.Add(name); count > 0; --count)
            list.Add(readItem());
    }

    KVXElement ReadOption() {
        KVXElement option("Option");
        option.SetAttribute("ID", ReadRef());
        option.SetAttribute("name", ReadRef());
        for (std::size_t values = ReadShortCount(); values > 0; --values) {
            KVXElement& value = option.Add("option").SetAttribute("name", ReadRef());
            ReadAttributes(value, "", ReadShortCount());
        }
        return option;
    }

    KVXElement ReadDependency() {
        KVXElement dependency("Dependency");
        const std::string& optionId = ReadRef();
        const std::string& condition = ReadRef();
        // The ID becomes part of the attribute's name: ID "3" with condition "1" gives
        // Option3="1". Both references are read before the test, so the position stays right when
        // one is empty.
        if (!optionId.empty() && !condition.empty())
            dependency.SetAttribute("Option" + optionId, condition);
        dependency.SetAttribute("Action", ReadRef());
        for (std::size_t count = ReadShortCount(); count > 0; --count)
            dependency.Add("Package", ReadRef());
        return dependency;
    }

    // Reads one rule and, by recursion, its children: kind byte, data of that kind, flags unless
    // it is a template, child count, children. The depth test comes first, so a deeply nested
    // payload ends in a FormatError before it can use up the call stack.
    KVXElement ReadReplacerTree(int depth) {
        if (depth >= KVXDocument::MaxDepth)
            throw FormatError("Its rules are nested too deeply.");
        const auto kind = static_cast<NodeKind>(m_reader.ReadValue<std::uint8_t>());
        KVXElement node = ReadNode(kind);
        if (kind != NodeKind::Template)
            ReadFlags(node);
        for (std::size_t children = ReadShortCount(); children > 0; --children)
            node.Add(ReadReplacerTree(depth + 1));
        return node;
    }

    // Charges the element, then reads what belongs to its kind; the cases take different amounts
    // of data. A kind byte without a case reads nothing here and leaves the node named "invalid".
    KVXElement ReadNode(NodeKind kind) {
        Spend(ElementCost);
        KVXElement node("invalid");
        switch (kind) {
            case NodeKind::Template:
                node.SetName("template");
                node.SetAttribute("id", ReadRef());
                ReadAttributes(node, "templateValue", ReadShortCount());
                break;
            case NodeKind::Object:
                node.SetName("object");
                ReadName(node);
                break;
            case NodeKind::Field:
            case NodeKind::PrimaryKey:
                node.SetName(kind == NodeKind::Field ? "field" : "primaryKey");
                ReadName(node);
                ReadFieldValue(node);
                break;
            case NodeKind::Replace:
                node.SetName("Replace");
                node.SetAttribute("RequiredFile", ReadRef());
                if (m_reader.ReadValue<std::uint8_t>() == 1)
                    ReadAttributes(node, "", 1);
                break;
            case NodeKind::Named:
                node.SetName(ReadRef());
                if (m_reader.ReadValue<std::uint8_t>() == 1)
                    node.SetAttribute("ID", ReadRef());
                break;
        }
        return node;
    }

    // Mode 1 gives a name and mode 2 a hash, both as texts from the table. With a different mode
    // byte the hash is stored as a four-byte number and written as hex.
    void ReadName(KVXElement& node) {
        const auto mode = static_cast<NameMode>(m_reader.ReadValue<std::uint8_t>());
        if (mode == NameMode::Name)
            node.SetAttribute("name", ReadRef());
        else
            node.SetAttribute("hash", mode == NameMode::HashText ? ReadRef() : ReadHash());
    }

    void ReadFieldValue(KVXElement& node) {
        const bool isText = m_reader.ReadValueBoolean();
        const FieldType type = FieldTypeConv::FromInt(m_reader.ReadValue<std::uint8_t>());
        const ByteView data = m_reader.ReadBytes(m_reader.ReadValue<std::uint32_t>());
        // For these types the data holds a two-byte key into the string table instead of the value
        // itself.
        if (isText || type == FieldType::String || type == FieldType::ComputeHash32 || type == FieldType::ComputeHash64)
            node.SetValue(LookUp(ByteReader(data).ReadValue<std::int16_t>()));
        else
            node.SetValue(type == FieldType::BinHex ? ToHex(data) : FieldTypeConv::Deserialize(type, data));
        node.SetAttribute("type", std::string(FieldTypeConv::ToString(type)));
    }

    // The low eight bits become attributes with the value "1". Flags 0x0005 with count 3 give
    // makeParentDuplicate, contains and count="3"; a negative count writes no count. The higher
    // bits bring extra data, read in the order of the bits.
    void ReadFlags(KVXElement& node) {
        const auto flags = m_reader.ReadValue<std::uint16_t>();
        const auto count = m_reader.ReadValue<std::int16_t>();
        for (std::size_t bit = 0; bit < FlagAttributes.size(); ++bit) {
            if (flags & 1U << bit)
                node.SetAttribute(FlagAttributes[bit], "1");
            if (bit == CountAfterBit && count >= 0)
                node.SetAttribute("count", std::to_string(count));
        }
        if (flags & MakeObjectDuplicate)
            node.SetAttribute("makeObjectDuplicate", "1").SetAttribute("newHash", ReadHash());
        if (flags & Reorder) {
            node.SetAttribute("reorder_object", ReadHash());
            node.SetAttribute("reorder_by", ReadHash());
            node.SetAttribute("reorder_type", ReadRef());
        }
        if (flags & MakeFieldDuplicate) {
            node.SetAttribute("makeFieldDuplicate", "1").SetAttribute("hash", ReadHash());
            node.SetAttribute("newHash", ReadHash());
        }
        if (flags & TemplateValue)
            node.SetAttribute("templateValue", ReadRef());
        if (const std::string& option = ReadRef(); !option.empty())
            node.SetAttribute("KelvaneOption", option);
    }

    void ReadAttributes(KVXElement& element, const std::string& prefix, std::size_t count) {
        if (count > MaxAttributes)
            throw FormatError("One of its elements has too many attributes.");
        for (; count > 0; --count) {
            // The name has a statement of its own because it is stored before the value, and C++
            // does not fix the order in which two arguments of one call are evaluated.
            const std::string name = prefix + ReadRef();
            element.SetAttribute(name, ReadRef());
        }
    }

    std::size_t ReadShortCount() { return m_reader.ReadCount<std::int16_t>(sizeof(std::int16_t)); }
    std::string ReadHash() { return ToHex(m_reader.ReadValue<std::uint32_t>()); }
    const std::string& ReadRef() { return LookUp(m_reader.ReadValue<std::int16_t>()); }

    // The reference stays valid as long as the reader, since the table does not change after
    // ReadStringTable. The charge is per use, not per string: a text of 10,000 bytes used 100
    // times costs 100 * 10,016 = 1,001,600.
    const std::string& LookUp(std::int16_t key) {
        const auto found = m_strings.find(key);
        if (found == m_strings.end())
            throw FormatError("Its string table lacks the key " + std::to_string(key) + ".");
        Spend(found->second.size() + ElementCost);
        return found->second;
    }

    /// Two bytes can stand for a long text, so the result is held to the size that the XML form may have.
    void Spend(std::size_t size) {
        m_spent += size;
        if (m_spent > PackageArchive::MaxDocumentSize)
            throw FormatError("It is too large.");
    }

    // A flat charge per rule element and per looked-up text, so that empty texts still count
    // towards the limit.
    static constexpr std::size_t ElementCost = 16;
    static constexpr std::size_t MaxAttributes = 1024;

    ByteReader m_reader;
    std::unordered_map<std::int16_t, std::string> m_strings;
    std::uint64_t m_spent = 0;
};

}  // namespace

// The root name suffixes double as the list of known origins. A FormatError from either stage gets
// a common prefix; other exceptions pass through unchanged.
KVXDocument BinaryInfoReplaceDeserialize(ByteView stored, const PackageSecrets& secrets) {
    try {
        const Bytes payload = Unwrap(stored, secrets);
        return KVXDocument(PayloadReader(payload).ReadDescriptor(secrets.RootNameSuffixes));
    } catch (const FormatError& error) {
        throw FormatError(std::string("Cannot read the binary replace info. ") + error.what());
    }
}

}  // namespace KelvaneDataCore
