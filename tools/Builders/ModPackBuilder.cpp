/*
 * Lays out a mod pack as a table followed by the package files back to back. Build needs the
 * table's length to know where the first package starts, so Table runs twice.
 */
#include "Builders/ModPackBuilder.h"

#include "Builders/TempFolder.h"
#include "KelvaneDataCore/Formats/Digest.h"
#include "KelvaneDataCore/Formats/StreamHelpers.h"
#include "KelvaneDataCore/Foundation/Text.h"

using namespace KelvaneDataCore;

namespace Builders {

ModPackBuilder& ModPackBuilder::Add(std::string fileName, Bytes packageFile) {
    m_packages.push_back({std::move(fileName), std::move(packageFile)});
    return *this;
}

ModPackBuilder& ModPackBuilder::Add(std::string fileName, const PackageBuilder& package) {
    const TempFolder folder;
    package.Write(folder / "package");
    return Add(std::move(fileName), ReadAllBytes(folder / "package"));
}

Bytes ModPackBuilder::Build() const {
    // The offsets have a fixed width, so the table is as long with 0 as with the real start. With
    // a table of 100 bytes, packages of 30 and 50 bytes start at 100 and 130.
    Bytes modPack = Table(Table(0).size());
    for (const PackageBuilder::Entry& package : m_packages)
        modPack.insert(modPack.end(), package.Content.begin(), package.Content.end());
    return modPack;
}

Bytes ModPackBuilder::Table(std::uint64_t firstOffset) const {
    ByteWriter writer;
    writer.WriteMagic("VKTV");
    writer.WriteValue<std::uint8_t>(static_cast<std::uint8_t>(m_game));
    writer.WriteValue<std::uint16_t>(m_name ? 2 : 1);
    if (m_name)
        writer.WriteStringZ(*m_name);
    writer.WriteValue<std::int32_t>(static_cast<std::int32_t>(m_packages.size()));
    std::uint64_t offset = firstOffset;
    for (const auto& [name, content] : m_packages) {
        writer.WriteStringZ(name);
        // The digest covers the last DigestTailLength bytes, or the whole package if it is
        // shorter.
        writer.WriteBytes(StringToByteArray(Md5(ByteView(content).last(std::min(content.size(), DigestTailLength)))));
        writer.WriteValue<std::uint64_t>(offset);
        writer.WriteValue<std::uint64_t>(content.size());
        offset += content.size();
    }
    return writer.Take();
}

}  // namespace Builders
