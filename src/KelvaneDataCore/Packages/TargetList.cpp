/*
 * Collects the writes a selection would make and finds the places that are written more than once.
 * Add only appends; BuildIndex then fills an open-addressing hash table with the first write to
 * each target and notes colliding ones as contested, so FindConflicts looks at those alone.
 */
#include "KelvaneDataCore/Packages/TargetList.h"

#include <algorithm>
#include <set>
#include <unordered_map>

namespace KelvaneDataCore {
namespace {

std::uint32_t HashOf(std::string_view target) {
    return static_cast<std::uint32_t>(std::hash<std::string_view>()(target));
}

std::string PlaceOf(std::string_view target, const std::string& archive) {
    return std::string(target).append("$").append(archive);
}

}  // namespace

// The multiplication scales the 32-bit hash to the table: 0x80000000 with 7 slots gives 3. From
// there the search moves on slot by slot and wraps round. It ends because a free slot always
// remains.
std::size_t TargetList::SlotOf(std::string_view target, std::uint32_t hash) const {
    for (std::size_t index = hash * m_slots.size() >> 32;; index = (index + 1) % m_slots.size()) {
        const Slot& slot = m_slots[index];
        if (slot.FirstWrite == None || (slot.Hash == hash && m_writes[slot.FirstWrite].Target == target))
            return index;
    }
}

void TargetList::Add(std::string_view target, const PackageFile& file) {
    m_writes.push_back({target, &file, HashOf(target)});
}

void TargetList::BuildIndex() {
    // Twice the writes plus one keeps over half the slots free, and gives even an empty list one
    // slot.
    m_slots.resize(2 * m_writes.size() + 1);
    for (std::uint32_t index = 0; index < m_writes.size(); ++index) {
        const Write& write = m_writes[index];
        // A third write to a target notes the first one again; the set in FindConflicts drops the
        // repeat.
        if (Slot& slot = m_slots[SlotOf(write.Target, write.Hash)]; slot.FirstWrite == None)
            slot = {write.Hash, index};
        else
            m_contested.insert(m_contested.end(), {slot.FirstWrite, index});
    }
}

std::string_view TargetList::Keep(std::string target) {
    // A deque does not move its strings when it grows at the end, so earlier views stay valid.
    return m_kept.emplace_back(std::move(target));
}

bool TargetList::Contains(std::string_view target) const {
    return m_slots[SlotOf(target, HashOf(target))].FirstWrite != None;
}

TargetList::Conflicts TargetList::FindConflicts() const {
    const std::set<std::uint32_t> contested(m_contested.begin(), m_contested.end());
    Conflicts conflicts;
    std::unordered_map<std::string, int> counts;
    for (const std::uint32_t index : contested) {
        const auto& [target, file, hash] = m_writes[index];
        for (const std::string& archive : file->ToDatFile) {
            std::string entry = PlaceOf(target, archive) + (file->Overwrite && !file->Prepacked ? "$overwrite" : "");
            if (counts[entry]++ == 0)
                conflicts.Entries.push_back(std::move(entry));
        }
    }
    // One plain and one overwriting file at the same place count 1 each and are dropped; two plain
    // ones count 2 and leave one entry.
    std::erase_if(conflicts.Entries, [&](const std::string& entry) { return counts[entry] < 2; });

    std::set<const std::string*> reported;  // a prepacked file has many targets
    for (const std::uint32_t index : contested) {
        const auto& [target, file, hash] = m_writes[index];
        for (const std::string& archive : file->ToDatFile) {
            // Looked up without the suffix, so a collision among overwriting files alone yields an
            // entry but no file.
            if (counts[PlaceOf(target, archive)] > 1 && reported.insert(&archive).second)
                conflicts.Files.push_back(file);
        }
    }
    return conflicts;
}

}  // namespace KelvaneDataCore
