#pragma once

#include <deque>

#include "KelvaneDataCore/Packages/PackageParts.h"

namespace KelvaneDataCore {

/// The game files that a selection would write, indexed by their path.
class TargetList {
public:
    struct Conflicts {
        /// "<target>$<archive>" for each place that is written more than once, in the order of first mention.
        /// Files that overwrite others are counted apart, with "$overwrite" after that.
        std::vector<std::string> Entries;
        /// A file for each of its archives in which files without Overwrite collide on its target.
        std::vector<const PackageFile*> Files;
    };

    void Reserve(std::size_t count) { m_writes.reserve(count); }

    /// Both must outlive the list; Keep sees to that for a path that was only just made.
    void Add(std::string_view target, const PackageFile& file);
    std::string_view Keep(std::string target);

    /// Due once, after the last Add and before the first question.
    void BuildIndex();

    bool Contains(std::string_view target) const;
    Conflicts FindConflicts() const;

private:
    struct Write {
        std::string_view Target;
        const PackageFile* File;
        std::uint32_t Hash;
    };
    struct Slot {
        std::uint32_t Hash = 0;
        std::uint32_t FirstWrite = None;
    };
    static constexpr std::uint32_t None = UINT32_MAX;

    /// The slot that holds the target, or the free one where it belongs.
    std::size_t SlotOf(std::string_view target, std::uint32_t hash) const;

    std::vector<Write> m_writes;
    /// A flat hash table: it is built anew at every click, and a node for each file would take most of the time.
    std::vector<Slot> m_slots;
    /// The few writes whose target is also another's.
    std::vector<std::uint32_t> m_contested;
    std::deque<std::string> m_kept;
};

}  // namespace KelvaneDataCore
