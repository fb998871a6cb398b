#include "KelvaneDataCore/Formats/PeResources.h"

#include <algorithm>
#include <ranges>

#include "KelvaneDataCore/Formats/StreamHelpers.h"
#include "KelvaneDataCore/Foundation/Text.h"

namespace KelvaneDataCore {
namespace {

/// In an entry's name it marks the offset of a text; in its target, the offset of another table.
constexpr std::uint32_t HighBit = 0x80000000;
constexpr std::size_t TableHeaderSize = 16;
constexpr std::size_t TableCountsOffset = 12;
constexpr std::size_t EntrySize = 8;
constexpr std::size_t LeafSize = 16;
constexpr std::size_t ContentAlignment = 8;
constexpr int MaxDepth = 8;

class TreeReader {
public:
    explicit TreeReader(const PeImage& image)
        : m_image(image), m_directory(image.From(image.ResourceAddress())), m_room(2 * image.Size()) {}

    void ReadTable(ResourceNode& node, std::uint32_t offset, int depth) {
        if (depth > MaxDepth)
            throw FormatError("the resources are nested too deeply");
        ByteReader table = At(offset + TableCountsOffset);
        const std::size_t named = table.ReadValue<std::uint16_t>();
        node.Children.resize(Claim(named + table.ReadValue<std::uint16_t>(), TableHeaderSize + EntrySize));
        for (ResourceNode& child : node.Children) {
            child.Name = ReadName(table.ReadValue<std::uint32_t>());
            const auto target = table.ReadValue<std::uint32_t>();
            if (target & HighBit)
                ReadTable(child, target & ~HighBit, depth + 1);
            else
                ReadLeaf(child, target);
        }
    }

private:
    ByteReader At(std::size_t offset) const {
        ByteReader reader(m_directory);
        reader.Seek(offset);
        return reader;
    }

    /// Entries may share what they point to, so without an allowance a small image could unfold into any size.
    std::size_t Claim(std::size_t count, std::size_t itemSize) {
        if (count > m_room / itemSize)
            throw FormatError("more resources than the image can hold");
        m_room -= count * itemSize;
        return count;
    }

    ResourceNode::Key ReadName(std::uint32_t name) {
        if (!(name & HighBit))
            return name;
        ByteReader reader = At(name & ~HighBit);
        std::u16string text(Claim(reader.ReadValue<std::uint16_t>(), sizeof(char16_t)), u'\0');
        std::ranges::generate(text, [&] { return reader.ReadValue<char16_t>(); });
        return text;
    }

    void ReadLeaf(ResourceNode& leaf, std::uint32_t offset) {
        ByteReader reader = At(offset);
        const auto address = reader.ReadValue<std::uint32_t>();
        const std::size_t size = Claim(reader.ReadValue<std::uint32_t>(), 1);
        const ByteView content = size ? ByteReader(m_image.From(address)).ReadBytes(size) : ByteView();
        leaf.Content.emplace(content.begin(), content.end());
        leaf.CodePage = reader.ReadValue<std::uint32_t>();
    }

    const PeImage& m_image;
    ByteView m_directory;
    std::size_t m_room;
};

class TreeWriter {
public:
    explicit TreeWriter(std::uint32_t address) : m_address(address) {}

    /// Returns the table's offset.
    std::uint32_t WriteTable(const ResourceNode& node) {
        const std::uint32_t table = Reserve(TableHeaderSize + node.Children.size() * EntrySize, 4);
        const std::size_t named = std::ranges::count_if(node.Children, [](const ResourceNode& child) {
            return std::holds_alternative<std::u16string>(child.Name);
        });
        Put<std::uint16_t>(table + TableCountsOffset, named, node.Children.size() - named);

        std::size_t entry = table + TableHeaderSize;
        for (const ResourceNode& child : node.Children) {
            const std::uint32_t name = WriteName(child.Name);
            Put<std::uint32_t>(entry, name, child.Content ? WriteLeaf(child) : HighBit | WriteTable(child));
            entry += EntrySize;
        }
        return table;
    }

    ByteView View() const { return m_bytes; }

private:
    std::uint32_t Reserve(std::size_t size, std::size_t alignment) {
        const std::size_t offset = Align(m_bytes.size(), alignment);
        if (offset + size >= HighBit)
            throw FormatError("the resources would be too large");
        m_bytes.resize(offset + size);
        return static_cast<std::uint32_t>(offset);
    }

    template <class T>
    void Put(std::size_t offset, auto... values) {
        const std::array fields{static_cast<T>(values)...};
        std::memcpy(&m_bytes[offset], fields.data(), sizeof fields);
    }

    std::uint32_t WriteName(const ResourceNode::Key& name) {
        const auto* text = std::get_if<std::u16string>(&name);
        if (!text)
            return std::get<std::uint32_t>(name);
        const std::u16string counted = static_cast<char16_t>(text->size()) + *text;
        const std::uint32_t offset = Reserve(counted.size() * sizeof(char16_t), sizeof(char16_t));
        std::memcpy(&m_bytes[offset], counted.data(), counted.size() * sizeof(char16_t));
        return HighBit | offset;
    }

    std::uint32_t WriteLeaf(const ResourceNode& leaf) {
        const std::uint32_t offset = Reserve(LeafSize, 4);
        const std::uint32_t content = Reserve(leaf.Content->size(), ContentAlignment);
        std::ranges::copy(*leaf.Content, m_bytes.begin() + content);
        Put<std::uint32_t>(offset, m_address + content, leaf.Content->size(), leaf.CodePage);
        return offset;
    }

    std::uint32_t m_address;
    Bytes m_bytes;
};

ResourceNode* FindLastChild(ResourceNode& node, const ResourceNode::Key& name) {
    const auto found = std::ranges::find(node.Children.rbegin(), node.Children.rend(), name, &ResourceNode::Name);
    return found == node.Children.rend() ? nullptr : &*found;
}

}  // namespace

ResourceNode ReadResources(const PeImage& image) {
    ResourceNode root;
    if (image.ResourceAddress() != 0)
        TreeReader(image).ReadTable(root, 0, 1);
    return root;
}

void WriteResources(PeImage& image, const ResourceNode& root) {
    TreeWriter writer(image.NextResourceAddress());
    writer.WriteTable(root);
    image.SetResources(writer.View());
}

std::optional<Bytes> ReplaceResource(Bytes image, const ResourcePath& path, ByteView content) {
    PeImage file(std::move(image));
    ResourceNode root = ReadResources(file);
    ResourceNode* type = FindLastChild(root, ToUtf16(path.Type));
    if (!type)
        return std::nullopt;

    ResourceNode* folder = FindLastChild(*type, path.Folder);
    ResourceNode* leaf = folder ? FindLastChild(*folder, path.Id) : nullptr;
    if (!leaf || !leaf->Content) {
        throw FormatError("there is no resource " + path.Type + "/" + std::to_string(path.Folder) + "/" +
                          std::to_string(path.Id));
    }
    leaf->Content.emplace(content.begin(), content.end());
    WriteResources(file, root);
    return file.Take();
}

}  // namespace KelvaneDataCore
