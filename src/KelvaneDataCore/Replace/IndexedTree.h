#pragma once

#include <set>
#include <unordered_map>
#include <unordered_set>

#include "KelvaneDataCore/Replace/ObjectRule.h"

namespace KelvaneDataCore {

/// The child indices that lead from the root to an object. Unlike a pointer it survives the adding of objects, and
/// paths sort in pre-order.
using ObjectPath = std::vector<std::uint32_t>;

/// An object tree that finds what a keyed rule selects without searching for it.
///
/// One walk notes where the keys of the given rules occur, and edits add to those notes. None is ever taken back:
/// a noted place is only a candidate, which Select tests against the tree as it is by then.
class IndexedTree {
public:
    /// Only `rules` and the rules below them may be passed to Select.
    IndexedTree(BinaryObject& root, std::span<const ObjectRule> rules);

    /// The first child of `scope` that fits the rule, else its first deeper descendant that does.
    std::optional<ObjectPath> Select(const ObjectPath& scope, const ObjectRule& rule) const;

    void SetField(const ObjectPath& path, const BinaryField& field);
    void Append(ObjectPath parent, BinaryObject child);
    void Clear(const ObjectPath& path);

private:
    using Places = std::set<ObjectPath>;

    void Watch(std::span<const ObjectRule> rules);
    void NoteField(const ObjectPath& path, std::uint32_t nameHash, const BinaryField& field);
    void NoteTree(ObjectPath& path, const BinaryObject& object);

    const Places& FewestCandidates(const ObjectRule& rule) const;
    std::optional<ObjectPath> SelectByKeys(const ObjectPath& scope, const ObjectRule& rule) const;
    std::optional<ObjectPath> SelectByName(ObjectPath scope, const ObjectRule& rule) const;

    /// Null when the path leads nowhere any more.
    BinaryObject* At(const ObjectPath& path) const;

    BinaryObject& m_root;
    std::unordered_set<std::uint64_t> m_keyFields;
    std::unordered_map<std::uint64_t, Places> m_candidates;
};

}  // namespace KelvaneDataCore
