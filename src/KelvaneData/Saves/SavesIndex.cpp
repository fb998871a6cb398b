/*
 * Translates between the archive's XML index and a list of SavesEntry. Reading first collects the
 * entry sizes, then finds and parses the index, then turns each Save element into an entry in the
 * current or the older layout. Each stored file is looked up among the collected sizes, so an
 * index that refers to a missing entry is refused. Saves are appended one by one, which lets a
 * caller keep those read before an error.
 */
#include "KelvaneData/Saves/SavesIndex.h"

#include <ranges>
#include <set>

#include "KelvaneData/Saves/SaveFileNames.h"
#include "KelvaneData/Saves/Ticks.h"
#include "KelvaneDataCore/Foundation/KVXDocument.h"
#include "KelvaneDataCore/Foundation/Text.h"

using namespace KelvaneDataCore;

namespace KelvaneData {
namespace {

constexpr const char* RootName = "KelvaneSaves";
// 64 << 20 is 67,108,864 bytes, or 64 MiB: the limit given for reading the index into memory.
constexpr std::uint64_t MaxIndexSize = 64 << 20;

}  // namespace

// File sizes are not written, as ReadFile gets them from the archive's entries.
Bytes SavesIndex::Serialise(const std::vector<SavesEntry>& saves) {
    KVXElement root(RootName);
    for (const SavesEntry& save : saves) {
        KVXElement& element =
            root.Add("Save").SetAttribute("Name", save.Name).SetAttribute("Index", std::to_string(save.Index));
        for (const StoredFile& file : save.Files) {
            element.Add("Item")
                .SetAttribute("Name", file.Name)
                .SetAttribute("Time", std::to_string(file.Time))
                .SetAttribute("ID", file.ID);
        }
    }
    return ToBytes(KVXDocument(std::move(root)).ToString());
}

SavesIndex::SavesIndex(const ZipReader& archive, GameType type, std::vector<SavesEntry>& saves) : m_type(type) {
    // A multimap keeps entries that share a name, so that ReadFile can tell an ambiguous ID from a
    // unique one.
    for (const ZipEntry& entry : archive.Entries())
        m_sizesByName.emplace(entry.FullName, entry.Size);

    const KVXElement root = ReadRoot(archive);
    const KVXElement::ConstList elements = root.Elements("Save");
    // Supplies keys for older saves. It grows with every save read, so those converted in one
    // reading differ: the first read may get t, the third t + 2.
    std::int64_t spareKey = Ticks::Now();
    std::set<std::int64_t> keys;
    // The list shows the saves in the reverse of their order in the file.
    for (auto newest = elements.rbegin(); newest != elements.rend(); ++newest) {
        const KVXElement& element = *newest;
        // A current save without files has no Item either, so the lower-case attribute is needed
        // to recognise the older layout.
        const bool isOld = !element.Element("Item") && element.Attribute("name");
        SavesEntry save = isOld ? ReadOldSave(element, spareKey) : ReadSave(element);
        if (!keys.insert(save.Index).second)
            throw FormatError("Two saves have the key " + std::to_string(save.Index) + ".");
        saves.push_back(std::move(save));
        m_hasOldSaves |= isOld;
        ++spareKey;
    }
}

KVXElement SavesIndex::ReadRoot(const ZipReader& archive) {
    // The name is matched in any case, so "Saves.XML" and "saves.xml" together count as two and
    // are refused.
    const auto isIndex = [](const ZipEntry& entry) { return EqualsIgnoreCase(entry.FullName, FileName); };
    if (std::ranges::count_if(archive.Entries(), isIndex) != 1)
        throw FormatError("There must be exactly one saves.xml.");
    const ZipEntry& entry = *std::ranges::find_if(archive.Entries(), isIndex);
    m_entryName = entry.FullName;
    return KVXDocument::Parse(AsText(archive.Read(entry, MaxIndexSize)), FileName).RequiredElement(RootName);
}

SavesEntry SavesIndex::ReadSave(const KVXElement& element) const {
    SavesEntry save{element.RequiredAttribute("Name"), ParseNumber<std::int64_t>(element.RequiredAttribute("Index"))};
    for (const KVXElement& item : element.Elements("Item")) {
        save.Files.push_back(
            ReadFile(item.RequiredAttribute("Name"), item.RequiredAttribute("Time"), item.RequiredAttribute("ID")));
    }
    return save;
}

SavesEntry SavesIndex::ReadOldSave(const KVXElement& element, std::int64_t key) const {
    // The older layout holds two files without their names, so these come from the edition's list,
    // such as 1.save and 2.save for VT3. VT2 has no list and is refused.
    const std::vector<std::string> names = SaveFileNames(m_type);
    if (names.size() < 2)
        throw FormatError("This game has no saves in the older layout.");
    return {element.RequiredAttribute("name"),
            key,
            {ReadFile(names[0], element.RequiredAttribute("changeTime1"), element.RequiredAttribute("file1")),
             ReadFile(names[1], element.RequiredAttribute("changeTime2"), element.RequiredAttribute("file2"))}};
}

StoredFile SavesIndex::ReadFile(std::string name, std::string_view time, std::string id) const {
    if (m_sizesByName.count(id) != 1)
        throw FormatError("The stored copy of " + name + " is missing or ambiguous.");
    // Braced initialisers are evaluated from left to right, so `id` is looked up before it is
    // moved from.
    return {std::move(name), ParseNumber<std::int64_t>(time), m_sizesByName.find(id)->second, std::move(id)};
}

}  // namespace KelvaneData
