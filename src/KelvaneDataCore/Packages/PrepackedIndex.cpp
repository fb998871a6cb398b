#include "KelvaneDataCore/Packages/PrepackedIndex.h"

#include <algorithm>

#include "KelvaneDataCore/Formats/Digest.h"
#include "KelvaneDataCore/Foundation/Text.h"
#include "KelvaneDataCore/Game/NameHash.h"
#include "KelvaneDataCore/Packages/PackageParts.h"

namespace KelvaneDataCore {
namespace {

const PackageArchiveEntry& EntryOf(const PackageArchive& archive, const PackageFile& file) {
    if (const PackageArchiveEntry* entry = archive.Find(file))
        return *entry;
    throw FormatError("The package has no file " + file.Source + ".");
}

const PackageArchiveEntry& IndexOf(const PackageArchive& archive, const PackageFile& blob) {
    return EntryOf(archive, {.Source = ReplaceAll(blob.Source, ".dat", ".xml"),
                             .Internal_AlternativePackageFile = blob.Internal_AlternativePackageFile});
}

PrepackedIndex::Entry ReadEntry(const KVXElement& element) {
    const std::string& name = element.RequiredAttribute("Name");
    const auto offset = ParseNumber<std::int64_t>(element.RequiredAttribute("Offset"));
    const auto length = ParseNumber<std::int32_t>(element.RequiredAttribute("Length"));
    if (offset < 0 || length < 0)
        throw FormatError("The prepacked file " + name + " has a negative offset or length.");
    return {ToGamePath(name), ParseNumber<std::uint64_t>(element.RequiredAttribute("Hash")),
            static_cast<std::uint64_t>(offset), static_cast<std::uint32_t>(length)};
}

}  // namespace

PrepackedIndex PrepackedIndex::Load(const PackageArchive& archive, const PackageFile& file) {
    const KVXDocument document = archive.ReadXml(IndexOf(archive, file));
    const KVXElement& root = document.RequiredElement("Prepacked");
    PrepackedIndex index{.Compress = root.Attribute("Compress") == "true"};
    for (const KVXElement& element : root.Elements("File"))
        index.Files.push_back(ReadEntry(element));

    const std::uint64_t blobSize = EntryOf(archive, file).Size;
    if (!index.Compress && index.Extent() > blobSize)
        throw FormatError("The index of " + file.Source + " lists a file that lies outside it.");
    return index;
}

std::uint64_t PrepackedIndex::Extent() const {
    std::uint64_t extent = 0;
    for (const Entry& file : Files)
        extent = std::max(extent, file.Offset + file.Length);
    return extent;
}

std::string PackageFileMD5(const PackageArchive& archive, const PackageFile& file) {
    return Md5(*archive.Open(file.Prepacked ? IndexOf(archive, file) : EntryOf(archive, file)));
}

}  // namespace KelvaneDataCore
