#pragma once

#include <optional>
#include <string>
#include <variant>

#include "KelvaneDataCore/Formats/PeImage.h"

namespace KelvaneDataCore {

/// A node of an image's resource tree. Its levels are type, resource and language; the leaves hold the content.
struct ResourceNode {
    using Key = std::variant<std::u16string, std::uint32_t>;

    Key Name;
    std::vector<ResourceNode> Children;  ///< those with a text as their name first, each kind in ascending order
    std::optional<Bytes> Content;        ///< only a leaf has it
    std::uint32_t CodePage = 0;
};

/// The root of the tree, which is empty for an image without resources. Throws FormatError.
ResourceNode ReadResources(const PeImage& image);
void WriteResources(PeImage& image, const ResourceNode& root);

/// One leaf below a resource type that is named by a text.
struct ResourcePath {
    std::string Type;
    std::uint32_t Folder;
    std::uint32_t Id;
};

/// The image with new content, of any size, for one resource; nothing when the image has no such type.
/// Throws FormatError for a damaged image, and when the type lacks that resource.
std::optional<Bytes> ReplaceResource(Bytes image, const ResourcePath& path, ByteView content);

}  // namespace KelvaneDataCore
