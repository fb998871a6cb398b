/*
 * Builds a minimal PE32+ library field by field, and adds or reads resources. Image first lays out
 * the headers and one code section, then collects the resources in a tree of type, folder and id
 * and has that tree written into the image. ResourceText reads such a tree back and looks up one
 * leaf.
 */
#include "Builders/ImageBuilder.h"

#include <algorithm>

#include "KelvaneDataCore/Formats/StreamHelpers.h"
#include "KelvaneDataCore/Foundation/Text.h"

using namespace KelvaneDataCore;

namespace Builders {
namespace {

constexpr std::uint32_t FileAlignment = 0x200;
constexpr std::uint32_t SectionAlignment = 0x1000;
constexpr std::uint32_t DirectoryCount = 16;

template <class T>
void Write(ByteWriter& out, auto... values) {
    (out.WriteValue<T>(values), ...);
}

// The position must not be behind the writer's, as the unsigned difference would wrap around.
void PadTo(ByteWriter& out, std::size_t position) {
    out.WriteBytes(Bytes(position - out.Position()));
}

Bytes ImageOfCode(std::string_view code) {
    // The extra byte leaves at least one zero after the code and gives empty code a block of its
    // own: 0 bytes take 0x200, and 0x200 bytes take 0x400.
    const std::size_t storedSize = Align(code.size() + 1, FileAlignment);
    ByteWriter out;
    out.WriteMagic("MZ");
    PadTo(out, 0x3C);
    Write<std::uint32_t>(out, 0x40, 0x4550);  // where the signature is, and the signature

    Write<std::uint16_t>(out, 0x8664, 1);    // machine, sections
    Write<std::uint32_t>(out, 0, 0, 0);      // time, symbols
    // 240 is 112 bytes of fixed fields plus 16 directories of 8 bytes.
    Write<std::uint16_t>(out, 240, 0x2022);  // size of the optional header, "a library"

    Write<std::uint16_t>(out, 0x20B, 0);                               // PE32+, linker version
    Write<std::uint32_t>(out, storedSize, 0, 0, 0, SectionAlignment);  // sizes, entry point, base of code
    Write<std::uint64_t>(out, 0x180000000);                            // image base
    Write<std::uint32_t>(out, SectionAlignment, FileAlignment);
    Write<std::uint16_t>(out, 6, 0, 0, 0, 6, 0);  // versions
    // The image size counts a page for the headers and whole pages for the section: 0x200 stored
    // bytes give 0x1000 + 0x1000 = 0x2000.
    Write<std::uint32_t>(out, 0, SectionAlignment + Align(storedSize, SectionAlignment), FileAlignment, 0);
    Write<std::uint16_t>(out, 2, 0);                                // subsystem, flags
    Write<std::uint64_t>(out, 0x100000, 0x1000, 0x100000, 0x1000);  // stack, heap
    Write<std::uint32_t>(out, 0, DirectoryCount);
    out.WriteBytes(Bytes(std::size_t{DirectoryCount} * 8));

    out.WriteMagic({".text\0\0\0", 8});
    Write<std::uint32_t>(out, storedSize, SectionAlignment, storedSize, FileAlignment, 0, 0, 0, 0x60000020);
    PadTo(out, FileAlignment);
    out.WriteMagic(code);
    PadTo(out, FileAlignment + storedSize);
    return out.Take();
}

/// The leaf at `path`, made where it is missing.
ResourceNode& Leaf(ResourceNode& root, const ResourcePath& path) {
    ResourceNode* node = &root;
    for (const auto& name : std::vector<ResourceNode::Key>{ToUtf16(path.Type), path.Folder, path.Id}) {
        std::vector<ResourceNode>& children = node->Children;
        auto child = std::ranges::find(children, name, &ResourceNode::Name);
        // Inserting at the lower bound keeps siblings sorted by key, whatever order the resources
        // come in.
        if (child == children.end())
            child = children.insert(std::ranges::lower_bound(children, name, {}, &ResourceNode::Name), {.Name = name});
        // Taken after the insertion, which may move the siblings in memory.
        node = &*child;
    }
    return *node;
}

}  // namespace

Bytes Image(std::string_view code, const std::vector<ImageResource>& resources) {
    PeImage image(ImageOfCode(code));
    ResourceNode root;
    for (const ImageResource& resource : resources)
        Leaf(root, resource.Path).Content = ToBytes(resource.Content);
    if (!resources.empty())
        WriteResources(image, root);
    return image.Take();
}

std::string ResourceText(Bytes image, const ResourcePath& path) {
    ResourceNode root = ReadResources(PeImage(std::move(image)));
    // Leaf makes a missing node without content, and value() then throws.
    return std::string(AsText(Leaf(root, path).Content.value()));
}

}  // namespace Builders
