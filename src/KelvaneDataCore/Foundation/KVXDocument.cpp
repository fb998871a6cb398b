#include "KelvaneDataCore/Foundation/KVXDocument.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <sstream>

#include <pugixml.hpp>

#include "KelvaneDataCore/Foundation/DurableFile.h"
#include "KelvaneDataCore/Foundation/Errors.h"
#include "KelvaneDataCore/Foundation/Logging.h"

namespace KelvaneDataCore {
namespace {

/// Setting an attribute looks through those before it, so their number has to stay modest.
constexpr int MaxAttributes = 1024;

/// Editors leave byte-order marks and zero-width spaces at either end.
std::string_view TrimInvisible(std::string_view text) {
    const auto isInvisible = [](std::string_view character) { return character == "\uFEFF" || character == "\u200B"; };
    constexpr std::size_t Width = 3;
    while (isInvisible(text.substr(0, Width)))
        text.remove_prefix(Width);
    while (text.size() >= Width && isInvisible(text.substr(text.size() - Width)))
        text.remove_suffix(Width);
    return text;
}

void ImportAttributes(pugi::xml_node node, KVXElement& element, KVXDocument::Annotations annotations) {
    const bool hasHash = node.attribute("hash");
    int count = 0;
    for (const pugi::xml_attribute attribute : node.attributes()) {
        if (++count > MaxAttributes)
            throw FormatError("the element " + element.Name() + " has too many attributes");
        const std::string_view name = attribute.name();
        const bool isAnnotation = name.starts_with("value-") || (hasHash && name == "name");
        if (!isAnnotation || annotations == KVXDocument::Annotations::Keep)
            element.SetAttribute(name, attribute.value());
    }
}

KVXElement Import(pugi::xml_node node, KVXDocument::Annotations annotations, int depth) {
    if (depth > KVXDocument::MaxDepth)
        throw FormatError("its elements are nested too deeply");
    KVXElement element(node.name());
    ImportAttributes(node, element, annotations);
    std::string text;
    for (const pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_element)
            element.Add(Import(child, annotations, depth + 1));
        else
            text += child.value();
    }
    if (!element.HasElements())
        element.SetValue(std::move(text));
    return element;
}

KVXDeclaration ImportDeclaration(const pugi::xml_document& document, std::string_view sourceName) {
    const pugi::xml_node node = document.first_child();
    if (node.type() != pugi::node_declaration) {
        Logging::Write("Warning: " + std::string(sourceName) + " has no XML declaration.");
        return {};
    }
    // The encoding is not taken over: whatever the text claimed, it was read and will be written as UTF-8.
    return {.Version = node.attribute("version").as_string("1.0"), .Standalone = node.attribute("standalone").value()};
}

void Export(const KVXElement& element, pugi::xml_node parent) {
    pugi::xml_node node = parent.append_child(element.Name().c_str());
    for (const KVXAttribute& attribute : element.Attributes())
        node.append_attribute(attribute.Name.c_str()) = attribute.Value.c_str();
    if (!element.Value().empty())
        node.text() = element.Value().c_str();
    for (const KVXElement& child : element.Elements())
        Export(child, node);
}

/// The line of `text` in which `offset` stands, counted from 1.
std::string LineAt(std::string_view text, std::ptrdiff_t offset) {
    const auto before = text.substr(0, static_cast<std::size_t>(std::max<std::ptrdiff_t>(offset, 0)));
    return std::to_string(std::ranges::count(before, '\n') + 1);
}

void ParseInto(pugi::xml_document& document, std::string_view text) {
    constexpr unsigned Options =
        pugi::parse_default | pugi::parse_declaration | pugi::parse_doctype | pugi::parse_ws_pcdata_single;
    // Authors' editors also write UTF-16, with its byte order mark, and Latin-1 with its declaration.
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size(), Options, pugi::encoding_auto);
    if (!result)
        throw FormatError(std::string(result.description()) + " in line " + LineAt(text, result.offset));
    for (pugi::xml_node node = document.document_element().next_sibling(); node; node = node.next_sibling()) {
        if (node.type() == pugi::node_element)
            throw FormatError("it has more than one root element");
    }
}

/// A reference to an entity by name, other than the five that XML itself defines.
struct NamedReference {
    std::string Text;         ///< as written, "&name;"
    std::ptrdiff_t Offset{};  ///< in the text, or at least in its line
};

/// The first named reference in `value`, which is a text or an attribute's value as written, or "".
std::string_view NamedReferenceIn(std::string_view value) {
    const auto isNameStart = [](char c) {
        return std::isalpha(static_cast<unsigned char>(c)) || c == '_' || c == ':' ||
               static_cast<unsigned char>(c) >= 0x80;
    };
    const auto isName = [&](char c) {
        return isNameStart(c) || std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-';
    };
    for (std::size_t at = value.find('&'); at != std::string_view::npos; at = value.find('&', at + 1)) {
        std::size_t end = at + 1;
        if (end == value.size() || !isNameStart(value[end]))
            continue;
        while (end < value.size() && isName(value[end]))
            ++end;
        const std::string_view reference = value.substr(at, end + 1 - at);
        if (end < value.size() && value[end] == ';' && reference != "&lt;" && reference != "&gt;" &&
            reference != "&amp;" && reference != "&apos;" && reference != "&quot;")
            return reference;
    }
    return {};
}

/// Finds the first text or attribute value that holds what looks like a named reference. pugixml walks the tree
/// without recursion, which matters since its depth is only checked later.
class ReferenceFinder : public pugi::xml_tree_walker {
public:
    bool for_each(pugi::xml_node& node) override {
        m_found = NamedReferenceIn(node.type() == pugi::node_pcdata ? node.value() : "");
        for (const pugi::xml_attribute attribute : node.attributes()) {
            if (m_found.empty())
                m_found = NamedReferenceIn(attribute.value());
        }
        m_node = node;
        return m_found.empty();
    }

    std::string_view Found() const { return m_found; }
    pugi::xml_node Node() const { return m_node; }

private:
    std::string_view m_found;
    pugi::xml_node m_node;
};

/// A reference that nothing declared stays in the parsed values as it was written, but so does "&amp;h;" once
/// expanded: only then is the text read again with its references left as written, in texts and attributes alone,
/// since those in comments and CDATA sections are no references.
std::optional<NamedReference> FindNamedReference(pugi::xml_document& document, std::string_view text) {
    ReferenceFinder expanded;
    if (text.find('&') == std::string_view::npos || document.traverse(expanded))
        return std::nullopt;
    pugi::xml_document raw;
    raw.load_buffer(text.data(), text.size(), pugi::parse_minimal, pugi::encoding_auto);
    ReferenceFinder written;
    if (raw.traverse(written))
        return std::nullopt;
    const std::ptrdiff_t node = written.Node().offset_debug();
    const std::size_t at = text.find(written.Found(), static_cast<std::size_t>(std::max<std::ptrdiff_t>(node, 0)));
    return NamedReference{std::string(written.Found()),
                          at == std::string_view::npos ? node : static_cast<std::ptrdiff_t>(at)};
}

/// Kelvane expands no entity but the five that XML itself defines: others are refused, since their references would
/// stand in the texts as they are written. A DOCTYPE may declare entities, in itself or in an outside file that the
/// text then uses; a bare DOCTYPE does no harm.
void RefuseEntities(pugi::xml_document& document, std::string_view text, std::string_view sourceName) {
    const std::optional<NamedReference> reference = FindNamedReference(document, text);
    for (pugi::xml_node node = document.first_child(); node; node = node.next_sibling()) {
        if (node.type() != pugi::node_doctype)
            continue;
        const std::string_view doctype = node.value();
        const std::string_view outside = doctype.substr(0, doctype.find('['));
        if (doctype.find("<!ENTITY") != std::string_view::npos ||
            ((outside.find("SYSTEM") != std::string_view::npos || outside.find("PUBLIC") != std::string_view::npos) &&
             reference))
            throw DeclaredEntitiesError(std::string(sourceName) +
                                        " declares entities in its DOCTYPE, which Kelvane does not read.");
    }
    if (reference)
        throw FormatError("Reference to the undeclared entity " + reference->Text + " in line " +
                          LineAt(text, reference->Offset));
}

}  // namespace

KVXDocument::KVXDocument(KVXElement root, KVXDeclaration declaration)
    : m_root(std::move(root)), m_declaration(std::move(declaration)) {}

KVXDocument KVXDocument::Parse(std::string_view text, std::string_view sourceName, Annotations annotations) {
    try {
        pugi::xml_document document;
        const std::string_view trimmed = TrimInvisible(text);
        ParseInto(document, trimmed);
        RefuseEntities(document, trimmed, sourceName);
        return KVXDocument(Import(document.document_element(), annotations, 1),
                           ImportDeclaration(document, sourceName));
    } catch (const DeclaredEntitiesError&) {
        throw;
    } catch (const FormatError& error) {
        throw NotXmlError(std::string(sourceName) + " is not valid XML: " + error.what() + ".");
    }
}

KVXDocument KVXDocument::Load(const std::filesystem::path& path) {
    return Parse(AsText(ReadAllBytes(path)), path.native());
}

const KVXElement* KVXDocument::Element(std::string_view name) const {
    return m_root.Name() == name ? &m_root : nullptr;
}

const KVXElement& KVXDocument::RequiredElement(std::string_view name) const {
    if (m_root.Name() != name)
        throw FormatError("The root element is " + m_root.Name() + " instead of " + std::string(name) + ".");
    return m_root;
}

std::string KVXDocument::ToString() const {
    pugi::xml_document document;
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = m_declaration.Version.c_str();
    declaration.append_attribute("encoding") = m_declaration.Encoding.c_str();
    if (!m_declaration.Standalone.empty())
        declaration.append_attribute("standalone") = m_declaration.Standalone.c_str();
    Export(m_root, document);

    std::ostringstream text;
    document.save(text, "  ", pugi::format_indent, pugi::encoding_utf8);
    return std::move(text).str();
}

void KVXDocument::Save(const std::filesystem::path& path) const {
    ReplaceFile(path, AsBytes(ToString()));
}

}  // namespace KelvaneDataCore
