#pragma once

#include <map>

#include "KelvaneData/Saves/SavesEntry.h"
#include "KelvaneDataCore/Formats/ZipReader.h"
#include "KelvaneDataCore/Foundation/KVXElement.h"
#include "KelvaneDataCore/Game/GameProfile.h"

namespace KelvaneData {

/// The saves.xml of a saves archive, checked against the archive's entries.
class SavesIndex {
public:
    static constexpr const char* FileName = "saves.xml";

    /// The document that lists `saves` in that order.
    static KelvaneDataCore::Bytes Serialise(const std::vector<SavesEntry>& saves);

    /// Appends the saves to `saves`, the last in the document first. Damage is a FormatError, which leaves those that
    /// came before it there.
    SavesIndex(const KelvaneDataCore::ZipReader& archive, KelvaneDataCore::GameType type,
               std::vector<SavesEntry>& saves);

    /// As the archive spells it.
    const std::string& EntryName() const { return m_entryName; }
    /// Saves in the older layout have no key, so each reading gives them another.
    bool HasOldSaves() const { return m_hasOldSaves; }

private:
    KelvaneDataCore::KVXElement ReadRoot(const KelvaneDataCore::ZipReader& archive);
    SavesEntry ReadSave(const KelvaneDataCore::KVXElement& element) const;
    SavesEntry ReadOldSave(const KelvaneDataCore::KVXElement& element, std::int64_t key) const;
    StoredFile ReadFile(std::string name, std::string_view time, std::string id) const;

    KelvaneDataCore::GameType m_type;
    std::multimap<std::string, std::uint64_t> m_sizesByName;
    std::string m_entryName;
    bool m_hasOldSaves = false;
};

}  // namespace KelvaneData
