#pragma once

#include <filesystem>

#include "KelvaneDataCore/Foundation/KVXElement.h"

namespace KelvaneDataCore {

struct KVXDeclaration {
    std::string Version = "1.0";
    std::string Encoding = "utf-8";
    std::string Standalone = "yes";  ///< left out when empty
};

/// An XML document in UTF-8. Only the five predefined entities and character references are expanded: a text that
/// declares others is refused as a DeclaredEntitiesError, one that refers to others that nothing declares as not
/// well-formed.
class KVXDocument {
public:
    static constexpr int MaxDepth = 256;

    /// Tools that export game objects add attributes for the human reader: "value-...", and "name" beside "hash".
    enum class Annotations { Keep, Drop };

    explicit KVXDocument(KVXElement root, KVXDeclaration declaration = {});

    /// Throws a FormatError that names `sourceName`.
    static KVXDocument Parse(std::string_view text, std::string_view sourceName,
                             Annotations annotations = Annotations::Keep);
    static KVXDocument Load(const std::filesystem::path& path);

    const KVXElement& Root() const { return m_root; }
    KVXElement& Root() { return m_root; }

    /// The root when it has that name, else null.
    const KVXElement* Element(std::string_view name) const;
    /// The root; throws FormatError when it has another name.
    const KVXElement& RequiredElement(std::string_view name) const;

    std::string ToString() const;
    /// Replaces the file durably.
    void Save(const std::filesystem::path& path) const;

private:
    KVXElement m_root;
    KVXDeclaration m_declaration;
};

}  // namespace KelvaneDataCore
