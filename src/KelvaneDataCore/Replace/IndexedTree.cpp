/*
 * Selects and edits objects in a tree by rule, with an index from key values to paths. The
 * constructor registers the keys of the rules and then walks the tree to note where those values
 * occur; SetField and Append note what they add. The notes thus cover each object that could fit a
 * keyed rule, and Fits sorts out the rest. Rules without keys search the tree by name instead.
 */
#include "KelvaneDataCore/Replace/IndexedTree.h"

#include <algorithm>

namespace KelvaneDataCore {
namespace {

// The name hash takes the upper 32 bits and the field hash the lower: 1 and 2 give 0x100000002.
std::uint64_t FieldId(std::uint32_t nameHash, const BinaryField& field) {
    return std::uint64_t{nameHash} << 32 | field.Hash;
}

/// Two keys with the same id merely share their candidates.
std::uint64_t KeyId(std::uint32_t nameHash, const BinaryField& field) {
    return FieldId(nameHash, field) ^ std::hash<std::string_view>()(AsText(field.Value));
}

// Strictly below: {0, 2} is below {0}, but {0} is not below itself.
bool IsBelow(const ObjectPath& path, const ObjectPath& scope) {
    return path.size() > scope.size() && std::equal(scope.begin(), scope.end(), path.begin());
}

/// Extends `path` to the first descendant that fits, if there is one.
bool Descend(ObjectPath& path, const BinaryObject& object, const ObjectRule& rule) {
    // The last index counts along with the children. On success it stays, so a hit at child 1 of
    // child 0 adds 0, 1; on failure the pop restores the path.
    path.push_back(0);
    for (const BinaryObject& child : object.Children) {
        if (rule.Fits(child) || Descend(path, child, rule))
            return true;
        ++path.back();
    }
    path.pop_back();
    return false;
}

}  // namespace

IndexedTree::IndexedTree(BinaryObject& root, std::span<const ObjectRule> rules) : m_root(root) {
    // Must come before the walk, as NoteField keeps only what Watch has registered.
    Watch(rules);
    ObjectPath path;
    if (!m_keyFields.empty())
        NoteTree(path, root);
}

std::optional<ObjectPath> IndexedTree::Select(const ObjectPath& scope, const ObjectRule& rule) const {
    return rule.Keys.empty() ? SelectByName(scope, rule) : SelectByKeys(scope, rule);
}

void IndexedTree::SetField(const ObjectPath& path, const BinaryField& field) {
    BinaryObject& object = *At(path);
    object.SetField(field.Hash, field.Value);
    NoteField(path, object.NameHash, field);
}

void IndexedTree::Append(ObjectPath parent, BinaryObject child) {
    std::vector<BinaryObject>& siblings = At(parent)->Children;
    // The size before the insertion is the index the child is about to get.
    parent.push_back(static_cast<std::uint32_t>(siblings.size()));
    NoteTree(parent, siblings.emplace_back(std::move(child)));
}

void IndexedTree::Clear(const ObjectPath& path) {
    BinaryObject& object = *At(path);
    // Notes about the lost children remain. At returns null for them, or leads to whatever was
    // appended there since.
    object = {.NameHash = object.NameHash};
}

void IndexedTree::Watch(std::span<const ObjectRule> rules) {
    for (const ObjectRule& rule : rules) {
        for (const BinaryField& key : rule.Keys) {
            m_keyFields.insert(FieldId(rule.NameHash, key));
            // Entered even if the value never occurs, so that FewestCandidates finds an empty set
            // where `at` would otherwise throw.
            m_candidates.try_emplace(KeyId(rule.NameHash, key));
        }
        Watch(rule.Children);
    }
}

void IndexedTree::NoteField(const ObjectPath& path, std::uint32_t nameHash, const BinaryField& field) {
    // Spares hashing the value of a field that is no key.
    if (!m_keyFields.contains(FieldId(nameHash, field)))
        return;
    // The walk meets paths in ascending order, so the end is the right hint; after an edit a wrong
    // hint costs only time.
    if (const auto watched = m_candidates.find(KeyId(nameHash, field)); watched != m_candidates.end())
        watched->second.insert(watched->second.end(), path);
}

void IndexedTree::NoteTree(ObjectPath& path, const BinaryObject& object) {
    for (const BinaryField& field : object.Fields)
        NoteField(path, object.NameHash, field);
    path.push_back(0);
    for (const BinaryObject& child : object.Children) {
        NoteTree(path, child);
        ++path.back();
    }
    path.pop_back();
}

const IndexedTree::Places& IndexedTree::FewestCandidates(const ObjectRule& rule) const {
    const auto placesOf = [&](const BinaryField& key) -> const Places& {
        return m_candidates.at(KeyId(rule.NameHash, key));
    };
    // An object that fits is noted under each of its keys, so the smallest set holds it too: with
    // 500 and 2 candidates, only 2 are tested. The rule must have a key.
    return placesOf(*std::ranges::min_element(rule.Keys, {}, [&](const auto& key) { return placesOf(key).size(); }));
}

std::optional<ObjectPath> IndexedTree::SelectByKeys(const ObjectPath& scope, const ObjectRule& rule) const {
    const Places& places = FewestCandidates(rule);
    std::optional<ObjectPath> deeper;
    // Everything below the scope follows it without a gap. Below {1}, {1, 0, 3} comes before {1,
    // 2}, yet the direct child {1, 2} wins, so the loop goes on after a deeper hit.
    for (auto place = places.upper_bound(scope); place != places.end() && IsBelow(*place, scope); ++place) {
        const BinaryObject* object = At(*place);
        if (!object || !rule.Fits(*object))
            continue;
        if (place->size() == scope.size() + 1)
            return *place;
        if (!deeper)
            deeper = *place;
    }
    return deeper;
}

std::optional<ObjectPath> IndexedTree::SelectByName(ObjectPath scope, const ObjectRule& rule) const {
    const BinaryObject& object = *At(scope);
    // Without keys the name hash alone decides, as it does in Fits.
    const auto child = std::ranges::find(object.Children, rule.NameHash, &BinaryObject::NameHash);
    if (child != object.Children.end())
        scope.push_back(static_cast<std::uint32_t>(child - object.Children.begin()));
    else if (!Descend(scope, object, rule))
        return std::nullopt;
    return scope;
}

// The pointer is for use at once: adding a child may move the objects in memory.
BinaryObject* IndexedTree::At(const ObjectPath& path) const {
    BinaryObject* object = &m_root;
    for (const std::uint32_t index : path) {
        if (index >= object->Children.size())
            return nullptr;
        object = &object->Children[index];
    }
    return object;
}

}  // namespace KelvaneDataCore
