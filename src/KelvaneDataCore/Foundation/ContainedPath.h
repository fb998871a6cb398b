#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "KelvaneDataCore/Foundation/Errors.h"

namespace KelvaneDataCore {

/// A path from outside (a package, a record, a server), known to stay inside the folder it is joined to.
class ContainedPath {
public:
    /// Takes "/" and "\" alike. Throws UnsafePathError for a path that is absolute, climbs out or names nothing.
    static ContainedPath Parse(std::string_view text);

    /// As Parse, for a name that must not have any folder.
    static ContainedPath ParseFileName(std::string_view text);

    /// Whether `text` can stand for a file in a folder as it is: no folders, no control characters, not "." or "..".
    static bool IsFileName(std::string_view text);

    /// The path with "/" between its names and without "." or "..".
    const std::string& Text() const { return m_text; }

    /// Joins the path to `root`, matching existing names without regard to case, as the games do.
    /// Throws UnsafePathError when a link on the way leads out of `root`.
    std::filesystem::path Under(const std::filesystem::path& root) const;

    auto operator<=>(const ContainedPath&) const = default;  // NOLINT(modernize-use-nullptr): a false alarm on <=>

private:
    explicit ContainedPath(std::string text) : m_text(std::move(text)) {}

    std::string m_text;
};

}  // namespace KelvaneDataCore
