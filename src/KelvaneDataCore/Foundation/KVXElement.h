#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace KelvaneDataCore {

struct KVXAttribute {
    std::string Name;
    std::string Value;
};

/// An XML element, which holds either a text or child elements. It is a value: a copy is deep and has no parent.
/// A child stays at its address until it is removed.
class KVXElement {
public:
    using List = std::vector<std::reference_wrapper<KVXElement>>;
    using ConstList = std::vector<std::reference_wrapper<const KVXElement>>;

    explicit KVXElement(std::string name, std::string value = {});
    KVXElement(const KVXElement& other);
    KVXElement(KVXElement&& other) noexcept;
    KVXElement& operator=(KVXElement other) noexcept;
    ~KVXElement() = default;

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }

    /// Empty for an element that has child elements.
    const std::string& Value() const { return m_value; }
    /// Takes the place of any child elements.
    KVXElement& SetValue(std::string value);

    const std::vector<KVXAttribute>& Attributes() const { return m_attributes; }
    std::optional<std::string> Attribute(std::string_view name) const;
    /// Throws a FormatError that names the element and the attribute.
    const std::string& RequiredAttribute(std::string_view name) const;
    /// Changes the attribute, or adds it at the end. Returns this element.
    KVXElement& SetAttribute(std::string_view name, std::string value);

    const KVXElement* Parent() const { return m_parent; }
    bool HasElements() const { return !m_children.empty(); }

    /// The first child of that name, or null.
    const KVXElement* Element(std::string_view name) const;
    KVXElement* Element(std::string_view name);
    /// Throws a FormatError that names both elements.
    const KVXElement& RequiredElement(std::string_view name) const;
    KVXElement& RequiredElement(std::string_view name);
    /// The text of the first child of that name.
    std::optional<std::string> ElementValue(std::string_view name) const;

    /// The children of that name, or all of them, in document order.
    ConstList Elements(std::string_view name = {}) const;
    List Elements(std::string_view name = {});
    /// The `name` children of the first `group` child; none when there is no such group.
    ConstList Elements(std::string_view group, std::string_view name) const;

    /// All elements below this one with that name, or all of them, in document order.
    ConstList Descendants(std::string_view name = {}) const;
    List Descendants(std::string_view name = {});

    /// Appends a child, which takes the place of any text, and returns the child.
    KVXElement& Add(KVXElement child);
    KVXElement& Add(std::string name, std::string value = {});
    /// Inserts `sibling` right after this element, which must have a parent, and returns the sibling.
    KVXElement& AddAfterSelf(KVXElement sibling);
    /// Takes this element out of its parent, which destroys it.
    void Remove();
    /// Removes the child elements and the text.
    void RemoveNodes();

private:
    using Children = std::vector<std::unique_ptr<KVXElement>>;

    KVXElement& Insert(Children::iterator position, KVXElement child);
    Children::iterator PositionInParent();
    void AdoptChildren();
    template <class Result>
    Result Collect(std::string_view name, bool deep, Result found) const;

    std::string m_name;
    std::string m_value;
    std::vector<KVXAttribute> m_attributes;
    Children m_children;
    KVXElement* m_parent = nullptr;
};

}  // namespace KelvaneDataCore
