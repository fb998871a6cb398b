/*
 * Recognises the entries that describe a package by their names, loads them as XML and judges the
 * name of their root element. Of picks a row of the Formats table, whose Load and ParseRootName
 * then work with that row's encoding and root names. Plain XML is read directly; the other two
 * encodings end in BinaryInfoReplaceDeserialize.
 */
#include "KelvaneDataCore/Packages/Descriptor.h"

#include <algorithm>
#include <array>

#include "KelvaneDataCore/Formats/Brainfuck.h"
#include "KelvaneDataCore/Foundation/Text.h"
#include "KelvaneDataCore/Packages/Descriptors/BinaryReplaceInfo.h"

namespace KelvaneDataCore {
namespace {

using Kind = DescriptorKind;
using Encoding = DescriptorEncoding;

constexpr std::array<DescriptorFormat, 6> Formats{{
    {"info.xml", Kind::Info, Encoding::Xml, "PackageInfo", "Info"},
    {"info_replace.xml", Kind::Replace, Encoding::Xml, "PackageInfoReplace", "InfoReplace"},
    {"info_replace.bin", Kind::Replace, Encoding::Binary, "PackageInfoReplace", "InfoReplace"},
    {"info_replace.bf", Kind::Replace, Encoding::Program, "PackageInfoReplace", "InfoReplace"},
    {"info_binary.xml", Kind::Binary, Encoding::Xml, "PackageInfoBinary", "InfoBinary"},
    {"info_script.xml", Kind::Script, Encoding::Xml, "PackageInfoScript", ""},
}};

}  // namespace

const DescriptorFormat* DescriptorFormat::Of(std::string_view entryName) {
    // Only the argument is lowered, so the names in Formats must stay in lower case to be found.
    const auto* format = std::ranges::find(Formats, ToLower(entryName), &DescriptorFormat::EntryName);
    return format == Formats.end() ? nullptr : format;
}

KVXDocument DescriptorFormat::Load(const PackageArchive& archive, const PackageArchiveEntry& entry,
                                   const PackageSecrets& secrets) const {
    if (Encoding == DescriptorEncoding::Xml)
        return archive.ReadXml(entry, KVXDocument::Annotations::Drop);
    const Bytes stored = archive.Read(entry, PackageArchive::MaxDocumentSize);
    return BinaryInfoReplaceDeserialize(
        Encoding == DescriptorEncoding::Program ? Brainfuck::DecodeBinary(stored) : stored, secrets);
}

RootName DescriptorFormat::ParseRootName(const KVXDocument& document, const PackageSecrets& secrets) const {
    std::string_view name = document.Root().Name();
    const std::size_t mark = name.rfind('_');
    // Only a listed suffix is cut: with "x" listed, PackageInfo_x becomes PackageInfo, while
    // PackageInfo_y stays whole and ends as Unknown.
    if (mark != std::string_view::npos && std::ranges::count(secrets.RootNameSuffixes, name.substr(mark + 1)) > 0)
        name = name.substr(0, mark);
    if (name == CurrentRoot)
        return RootName::Current;
    // A root made of just "_" and a suffix is empty by now; without the second test it would match
    // the empty OldRoot of info_script.xml.
    return name == OldRoot && !name.empty() ? RootName::Old : RootName::Unknown;
}

}  // namespace KelvaneDataCore
