/*
 * Answers each question by opening the archive, finding one entry and parsing it. FindXml does
 * this for both GetConfig and ReadXml and gives nullopt for an absent entry, which ReadXml and
 * RequiredConfig turn into a FormatError naming the data file. The path is the only state.
 */
#include "KelvaneData/Settings/DataFile.h"

#include <algorithm>

#include "KelvaneDataCore/Formats/ZipReader.h"
#include "KelvaneDataCore/Foundation/Errors.h"
#include "KelvaneDataCore/Foundation/Helpers.h"
#include "KelvaneDataCore/Foundation/KVXDocument.h"

using namespace KelvaneDataCore;

namespace KelvaneData {
namespace {

// 64 MiB, handed to the archive as the limit for reading one entry.
constexpr std::uint64_t MaxDocumentSize = 64 << 20;

}  // namespace

DataFile::DataFile(const std::filesystem::path& baseDir) : m_path(baseDir / BinFolder / DataFileName) {}

std::optional<KVXElement> DataFile::GetConfig(std::string_view section) const {
    std::optional<KVXElement> config = FindXml("config.xml", "Kelvane");
    if (!config || !config->Element(section))
        return std::nullopt;
    // The section is moved out of a local copy of the document's root, which ends here.
    return std::move(*config->Element(section));
}

KVXElement DataFile::RequiredConfig(std::string_view section) const {
    if (auto element = GetConfig(section))
        return std::move(*element);
    throw FormatError("The configuration in " + m_path.string() + " has no " + std::string(section) + ".");
}

KVXElement DataFile::ReadXml(std::string_view entryName, std::string_view rootName) const {
    if (auto root = FindXml(entryName, rootName))
        return std::move(*root);
    throw FormatError(m_path.string() + " has no " + std::string(entryName) + ".");
}

std::optional<KVXElement> DataFile::FindXml(std::string_view entryName, std::string_view rootName) const {
    if (!std::filesystem::exists(m_path))
        throw std::runtime_error("Main data file doesn't exist!");
    const ZipReader archive(m_path);
    const ZipEntry* entry = archive.Find(entryName);
    if (!entry)
        return std::nullopt;
    // Find hands back a single entry, so a second one of the same name would go unnoticed; the
    // archive is refused instead.
    if (std::ranges::count(archive.Entries(), entryName, &ZipEntry::FullName) > 1)
        throw FormatError(m_path.string() + " has " + entry->FullName + " twice.");
    const KVXDocument document = KVXDocument::Parse(AsText(archive.Read(*entry, MaxDocumentSize)), entryName);
    // The lambda returns by value, so the caller gets a copy of the root that outlives the
    // document.
    return NamingFile(std::string(entryName), [&] { return document.RequiredElement(rootName); });
}

}  // namespace KelvaneData
