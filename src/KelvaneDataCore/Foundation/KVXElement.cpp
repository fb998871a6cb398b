/*
 * Keeps a tree of elements in which each element owns its children through pointers and each child
 * points back to its parent. Additions all end in one insertion routine that sets this back link,
 * while moves and assignments repair the links of the children they take over. Single-child
 * lookups scan in order, the const version doing the work for the mutable one. Text and children
 * exclude each other: setting one clears the other.
 */
#include "KelvaneDataCore/Foundation/KVXElement.h"

#include <algorithm>
#include <utility>

#include "KelvaneDataCore/Foundation/Errors.h"

namespace KelvaneDataCore {

KVXElement::KVXElement(std::string name, std::string value) : m_name(std::move(name)), m_value(std::move(value)) {}

KVXElement::KVXElement(const KVXElement& other)
    : m_name(other.m_name), m_value(other.m_value), m_attributes(other.m_attributes) {
    // Add takes its argument by value, so this constructor runs again for each child and copies
    // the whole subtree; Insert then points each copy at its new parent.
    for (const auto& child : other.m_children)
        Add(*child);
}

KVXElement::KVXElement(KVXElement&& other) noexcept
    : m_name(std::move(other.m_name)),
      m_value(std::move(other.m_value)),
      m_attributes(std::move(other.m_attributes)),
      m_children(std::move(other.m_children)) {
    // The children came along with the vector but still point at `other`.
    AdoptChildren();
}

// `other` is complete before anything here changes, so an element can be assigned from itself or
// from one of its own descendants. m_parent is left alone: the element keeps its place in its tree
// and only its content changes.
KVXElement& KVXElement::operator=(KVXElement other) noexcept {
    m_name = std::move(other.m_name);
    m_value = std::move(other.m_value);
    m_attributes = std::move(other.m_attributes);
    m_children = std::move(other.m_children);
    AdoptChildren();
    return *this;
}

KVXElement& KVXElement::SetValue(std::string value) {
    m_children.clear();
    m_value = std::move(value);
    return *this;
}

std::optional<std::string> KVXElement::Attribute(std::string_view name) const {
    const auto found = std::ranges::find(m_attributes, name, &KVXAttribute::Name);
    return found == m_attributes.end() ? std::nullopt : std::optional(found->Value);
}

const std::string& KVXElement::RequiredAttribute(std::string_view name) const {
    const auto found = std::ranges::find(m_attributes, name, &KVXAttribute::Name);
    if (found == m_attributes.end())
        throw MissingPartError(m_name, std::string(name), true);
    return found->Value;
}

KVXElement& KVXElement::SetAttribute(std::string_view name, std::string value) {
    const auto found = std::ranges::find(m_attributes, name, &KVXAttribute::Name);
    if (found == m_attributes.end())
        m_attributes.push_back({std::string(name), std::move(value)});
    else
        found->Value = std::move(value);
    return *this;
}

const KVXElement* KVXElement::Element(std::string_view name) const {
    const auto found = std::ranges::find(m_children, name, &KVXElement::m_name);
    return found == m_children.end() ? nullptr : found->get();
}

KVXElement* KVXElement::Element(std::string_view name) {
    // The cast only takes back the const that as_const added.
    return const_cast<KVXElement*>(std::as_const(*this).Element(name));
}

const KVXElement& KVXElement::RequiredElement(std::string_view name) const {
    if (const KVXElement* child = Element(name))
        return *child;
    throw MissingPartError(m_name, std::string(name), false);
}

KVXElement& KVXElement::RequiredElement(std::string_view name) {
    return const_cast<KVXElement&>(std::as_const(*this).RequiredElement(name));
}

std::optional<std::string> KVXElement::ElementValue(std::string_view name) const {
    const KVXElement* child = Element(name);
    return child ? std::optional(child->m_value) : std::nullopt;
}

// Adds a child before its descendants, which gives document order: for a(b(c), d), a deep search
// from a with an empty name yields b, c, d. `found` is moved into each recursive call and back, so
// one list grows throughout. Though const, this can fill a List too, since a const unique_ptr
// still hands out a mutable element.
template <class Result>
Result KVXElement::Collect(std::string_view name, bool deep, Result found) const {
    for (const auto& child : m_children) {
        if (name.empty() || child->m_name == name)
            found.emplace_back(*child);
        if (deep)
            found = child->Collect(name, deep, std::move(found));
    }
    return found;
}

KVXElement::ConstList KVXElement::Elements(std::string_view name) const {
    return Collect(name, false, ConstList());
}

KVXElement::List KVXElement::Elements(std::string_view name) {
    return Collect(name, false, List());
}

KVXElement::ConstList KVXElement::Elements(std::string_view group, std::string_view name) const {
    const KVXElement* parent = Element(group);
    return parent ? parent->Elements(name) : ConstList();
}

KVXElement::ConstList KVXElement::Descendants(std::string_view name) const {
    return Collect(name, true, ConstList());
}

KVXElement::List KVXElement::Descendants(std::string_view name) {
    return Collect(name, true, List());
}

KVXElement& KVXElement::Add(KVXElement child) {
    return Insert(m_children.end(), std::move(child));
}

KVXElement& KVXElement::Add(std::string name, std::string value) {
    return Add(KVXElement(std::move(name), std::move(value)));
}

KVXElement& KVXElement::AddAfterSelf(KVXElement sibling) {
    // After the last child, std::next gives the end, so the sibling is appended.
    return m_parent->Insert(std::next(PositionInParent()), std::move(sibling));
}

void KVXElement::Remove() {
    // This destroys the element itself, so its members must not be touched afterwards.
    m_parent->m_children.erase(PositionInParent());
}

void KVXElement::RemoveNodes() {
    SetValue({});
}

KVXElement& KVXElement::Insert(Children::iterator position, KVXElement child) {
    m_value.clear();
    // Growing the vector moves the pointers, not the elements. The move constructor leaves the
    // parent null, hence the link set next.
    KVXElement& inserted = **m_children.insert(position, std::make_unique<KVXElement>(std::move(child)));
    inserted.m_parent = this;
    return inserted;
}

KVXElement::Children::iterator KVXElement::PositionInParent() {
    // Compares addresses, as siblings may share a name.
    return std::ranges::find(m_parent->m_children, this, [](const auto& child) { return child.get(); });
}

void KVXElement::AdoptChildren() {
    for (const auto& child : m_children)
        child->m_parent = this;
}

}  // namespace KelvaneDataCore
