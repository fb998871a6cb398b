#include "KelvaneDataCore/Formats/BinaryObjectFile.h"

#include <algorithm>

#include "KelvaneDataCore/Formats/StreamHelpers.h"
#include "KelvaneDataCore/Foundation/Errors.h"

using namespace KelvaneDataCore;

namespace Corvel::Maroda2::FileFormats {
namespace {

constexpr std::string_view Magic = "nbTV";
constexpr std::uint16_t Version = 2;
constexpr std::size_t FileHeaderSize = 16;
constexpr std::size_t ObjectHeaderSize = 12;
constexpr std::size_t FieldHeaderSize = 8;

void CheckDepth(int depth) {
    if (depth > BinaryObjectFile::MaxDepth)
        throw FormatError("objects are nested too deeply");
}

class ObjectReader {
public:
    explicit ObjectReader(ByteReader& reader) : m_reader(reader), m_room(reader.Remaining()) {}

    void Read(BinaryObject& object, int depth) {
        CheckDepth(depth);
        object.NameHash = m_reader.ReadValue<std::uint32_t>();
        const std::size_t fieldCount = ReadCount(FieldHeaderSize);
        const std::size_t childCount = ReadCount(ObjectHeaderSize);
        // Each item is made just before it is filled: a large list made up front would have left the cache by then.
        object.Fields.reserve(fieldCount);
        while (object.Fields.size() < fieldCount) {
            const auto hash = m_reader.ReadValue<std::uint32_t>();
            const ByteView value = m_reader.ReadBytes(m_reader.ReadValue<std::uint32_t>());
            object.Fields.push_back({hash, {value.begin(), value.end()}});
        }
        RefuseRepeatedFields(object);
        object.Children.reserve(childCount);
        while (object.Children.size() < childCount)
            Read(object.Children.emplace_back(), depth + 1);
    }

private:
    /// All counts of a file draw on one allowance, or each level of nesting could claim the whole file anew.
    std::size_t ReadCount(std::size_t itemSize) {
        const std::size_t count = m_reader.ReadValue<std::uint32_t>();
        if (count > m_room / itemSize)
            throw FormatError("more objects and fields than the file can hold");
        m_room -= count * itemSize;
        return count;
    }

    void RefuseRepeatedFields(const BinaryObject& object) {
        m_hashes.resize(object.Fields.size());
        std::ranges::transform(object.Fields, m_hashes.begin(), &BinaryField::Hash);
        std::ranges::sort(m_hashes);
        if (std::ranges::adjacent_find(m_hashes) != m_hashes.end())
            throw FormatError("an object has the same field twice");
    }

    ByteReader& m_reader;
    std::size_t m_room;
    std::vector<std::uint32_t> m_hashes;
};

struct Totals {
    std::size_t Objects = 0;
    std::size_t Fields = 0;
    std::size_t Size = FileHeaderSize;

    void Add(const BinaryObject& object, int depth) {
        CheckDepth(depth);
        ++Objects;
        Fields += object.Fields.size();
        Size += ObjectHeaderSize;
        for (const BinaryField& field : object.Fields)
            Size += FieldHeaderSize + field.Value.size();
        for (const BinaryObject& child : object.Children)
            Add(child, depth + 1);
    }
};

void WriteObject(ByteWriter& writer, const BinaryObject& object) {
    writer.WriteValue<std::uint32_t>(object.NameHash);
    writer.WriteValue<std::uint32_t>(object.Fields.size());
    writer.WriteValue<std::uint32_t>(object.Children.size());
    for (const BinaryField& field : object.Fields) {
        writer.WriteValue<std::uint32_t>(field.Hash);
        writer.WriteValue<std::uint32_t>(field.Value.size());
        writer.WriteBytes(field.Value);
    }
    for (const BinaryObject& child : object.Children)
        WriteObject(writer, child);
}

}  // namespace

BinaryObjectFile BinaryObjectFile::Deserialize(ByteView bytes) {
    ByteReader reader(bytes);
    if (!reader.ReadMagic(Magic))
        throw FormatError("invalid header magic");
    if (reader.ReadValue<std::uint16_t>() != Version)
        throw FormatError("unsupported file version");
    if (reader.ReadValue<std::uint16_t>() != 0)
        throw FormatError("unsupported file flags");
    reader.Seek(FileHeaderSize);  // past the totals, which tell a reader nothing it needs

    BinaryObjectFile file;
    ObjectReader(reader).Read(file.Root, 1);
    return file;
}

Bytes BinaryObjectFile::Serialize() const {
    Totals totals;
    totals.Add(Root, 1);

    ByteWriter writer;
    writer.Reserve(totals.Size);
    writer.WriteMagic(Magic);
    writer.WriteValue<std::uint16_t>(Version);
    writer.WriteValue<std::uint16_t>(0);
    writer.WriteValue<std::uint32_t>(totals.Objects);
    writer.WriteValue<std::uint32_t>(totals.Fields);
    WriteObject(writer, Root);
    return writer.Take();
}

}  // namespace Corvel::Maroda2::FileFormats
