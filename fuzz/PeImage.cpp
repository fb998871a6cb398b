// An executable or library of the game, whose resources an install reads and replaces. What it writes must read again.
#include "KelvaneDataCore/Formats/PeResources.h"
#include "Support/Fuzzing.h"

using namespace KelvaneDataCore;

namespace {

/// The first leaf below a type named by a text, as packages name them.
std::optional<ResourcePath> FirstNamedLeaf(const ResourceNode& root) {
    for (const ResourceNode& type : root.Children) {
        const auto* name = std::get_if<std::u16string>(&type.Name);
        if (!name || type.Children.empty() || type.Children[0].Children.empty())
            continue;
        const auto* folder = std::get_if<std::uint32_t>(&type.Children[0].Name);
        const auto* id = std::get_if<std::uint32_t>(&type.Children[0].Children[0].Name);
        if (folder && id)
            return ResourcePath{std::string(name->begin(), name->end()), *folder, *id};
    }
    return std::nullopt;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Bytes image(data, data + size);
    Fuzzing::Refused([&] {
        const std::optional<ResourcePath> path = FirstNamedLeaf(ReadResources(PeImage(image)));
        const std::optional<Bytes> changed =
            ReplaceResource(image, path.value_or(ResourcePath{"KELVANE", 1, 1}), AsBytes("replaced"));
        if (changed)
            ReadResources(PeImage(*changed));
    });
    return 0;
}
