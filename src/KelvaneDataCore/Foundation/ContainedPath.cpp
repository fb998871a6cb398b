/*
 * Turns path text into a list of plain names and later joins them to a root folder. Parse judges
 * the text alone, without touching the disk; Under then walks the real folders name by name,
 * adopting existing spellings and checking links.
 */
#include "KelvaneDataCore/Foundation/ContainedPath.h"

#include <algorithm>

#include "KelvaneDataCore/Foundation/Text.h"

namespace fs = std::filesystem;

namespace KelvaneDataCore {
namespace {

[[noreturn]] void Refuse(std::string_view path, std::string_view reason) {
    // A zero character would end the message early for whoever reads what() as a C string.
    const std::string shown = ReplaceAll(path, {"\0", 1}, "?");
    throw UnsafePathError("The path \"" + shown + "\" " + std::string(reason) + ".", shown);
}

/// The exact name if it exists, else the first by name that differs only in case, else the name as it is.
fs::path MatchName(const fs::path& folder, const std::string& name) {
    std::error_code unreadable;
    // symlink_status does not follow links, so a dangling link counts as existing and goes on to
    // the link check in Under.
    if (fs::exists(fs::symlink_status(folder / name, unreadable)))
        return folder / name;
    const std::string wanted = ToLower(name);
    fs::path match;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, unreadable)) {
        // Folders are listed in no fixed order; taking the smallest path makes the choice
        // repeatable.
        if (ToLower(entry.path().filename().native()) == wanted && (match.empty() || entry.path() < match))
            match = entry.path();
    }
    return match.empty() ? folder / name : match;
}

/// A link that leads nowhere counts as leading out: what it names could be created anywhere.
bool LinkStaysInside(const fs::path& link, const fs::path& root) {
    std::error_code dangling;
    const fs::path target = fs::canonical(link, dangling);
    const fs::path realRoot = fs::canonical(root);
    // Compares whole names, not characters, so "/games-old" does not count as inside "/games".
    return !dangling &&
           std::mismatch(realRoot.begin(), realRoot.end(), target.begin(), target.end()).first == realRoot.end();
}

}  // namespace

ContainedPath ContainedPath::Parse(std::string_view text) {
    const std::string slashed = ReplaceAll(text, "\\", "/");
    if (slashed.starts_with('/') || slashed.find(':') == 1)
        Refuse(text, "is absolute");
    if (slashed.find('\0') != std::string::npos)
        Refuse(text, "holds a zero character");

    std::vector<std::string> names;
    for (std::string& name : Split(slashed, '/')) {
        // "a/../b" becomes "b", but "a/../../b" is refused, because the second ".." finds no name
        // left to remove.
        if (name == "..") {
            if (names.empty())
                Refuse(text, "climbs out of its folder");
            names.pop_back();
        } else if (!name.empty() && name != ".") {
            names.push_back(std::move(name));
        }
    }
    if (names.empty())
        Refuse(text, "names no file");
    return ContainedPath(Join(names, "/"));
}

bool ContainedPath::IsFileName(std::string_view text) {
    // As a signed char, a UTF-8 byte above 0x7F would be negative and pass for a control
    // character.
    const auto isForbidden = [](unsigned char c) { return c < ' ' || c == '/' || c == '\\'; };
    return !text.empty() && text != "." && text != ".." && std::ranges::none_of(text, isForbidden);
}

ContainedPath ContainedPath::ParseFileName(std::string_view text) {
    // Checked before Parse, which would reduce "a/../b" to "b" and accept it.
    if (text.find_first_of("/\\") != std::string_view::npos)
        Refuse(text, "is not a plain file name");
    return Parse(text);
}

fs::path ContainedPath::Under(const fs::path& root) const {
    fs::path path = root;
    for (const std::string& name : Split(m_text, '/')) {
        path = MatchName(path, name);
        std::error_code missing;
        // Each link is checked before the next name is looked up behind it.
        if (fs::is_symlink(path, missing) && !LinkStaysInside(path, root))
            Refuse(m_text, "leads through a link out of " + root.string());
    }
    return path;
}

}  // namespace KelvaneDataCore
