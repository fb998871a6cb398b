#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

namespace KelvaneDataCore {

/// Bytes or text that are not what their format demands.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Text that is not well-formed XML, or XML beyond what Kelvane reads.
class NotXmlError : public FormatError {
public:
    using FormatError::FormatError;
};

/// XML whose DOCTYPE declares entities, which Kelvane does not expand: their references would stand in its texts.
class DeclaredEntitiesError : public NotXmlError {
public:
    explicit DeclaredEntitiesError(const std::string& what, std::string file = {})
        : NotXmlError(what), File(std::move(file)) {}

    /// The file inside a package, as the package spells it, once that is known.
    std::string File;
};

/// A document without an element or an attribute that its kind requires: sound, but not complete.
class MissingPartError : public FormatError {
public:
    MissingPartError(std::string element, std::string part, bool isAttribute)
        : FormatError("The element " + element + " has no " + (isAttribute ? "attribute " : "element ") + part + "."),
          Element(std::move(element)),
          Part(std::move(part)),
          IsAttribute(isAttribute) {}

    /// The element that lacks it.
    std::string Element;
    std::string Part;
    bool IsAttribute;
    /// The file inside a package, as the package spells it, once that is known.
    std::string File;
};

/// An archive with two entries of one name, or of two names that the game takes for one: which of them is meant
/// cannot be told.
class DuplicateEntryError : public FormatError {
public:
    DuplicateEntryError(const std::string& what, std::string entry, std::string other = {})
        : FormatError(what), Entry(std::move(entry)), Other(std::move(other)) {}

    /// As the archive spells it.
    std::string Entry;
    /// The other's name where it is spelt otherwise.
    std::string Other;
};

/// An entry of an archive that is sound but that Kelvane does not read: encrypted, or compressed by a method that it
/// does not know.
class UnreadableEntryError : public FormatError {
public:
    UnreadableEntryError(const std::string& what, std::string method) : FormatError(what), Method(std::move(method)) {}

    /// The compression's name, such as "Deflate64", or "" when the entry is encrypted.
    std::string Method;
};

/// An entry whose header asks for more memory to unpack it than Kelvane gives one file.
class TooLargeToUnpackError : public FormatError {
public:
    using FormatError::FormatError;
};

/// A file of an archive whose data is damaged. The text names that file, and the archive in front once it is known.
class DamagedEntryError : public FormatError {
public:
    DamagedEntryError(const std::string& what, std::string entry, bool checksumWrong)
        : FormatError(what), Entry(std::move(entry)), ChecksumWrong(checksumWrong) {}

    /// The same, with `name` in front of its text.
    DamagedEntryError NamedIn(const std::string& name) const { return {name + ": " + what(), Entry, ChecksumWrong}; }

    /// As the archive spells it; it need not be the file that was being read, which may lie behind it.
    std::string Entry;
    /// It unpacks, but not to what was packed.
    bool ChecksumWrong;
};

/// A file that a package names to install which is a link, and so no file of the package: what it leads to lies
/// outside the package.
class LinkEntryError : public FormatError {
public:
    explicit LinkEntryError(std::string entry)
        : FormatError(entry + ": It is a link, not a file of the package."), Entry(std::move(entry)) {}

    /// As the package spells it.
    std::string Entry;
};

/// A path from outside that would lead out of the folder it is meant for.
class UnsafePathError : public std::runtime_error {
public:
    UnsafePathError(const std::string& what, std::string path) : std::runtime_error(what), Path(std::move(path)) {}

    /// The path as it was given, fit to be shown: a zero character in it stands as "?".
    std::string Path;
};

/// Whether two paths inside packages are one, without regard to case or the kind of slash.
bool IsSamePath(std::string_view one, std::string_view other);

/// `text` without the names in front of it, in that order, that the reader sees beside it: "Mod.a3: a.vtb: Its data is
/// damaged." is "Its data is damaged." beside "Mod.a3" and "A.vtb". Said once is enough. Names are matched as paths
/// inside packages are, without regard to case or the kind of slash.
std::string WithoutNames(std::string text, std::initializer_list<std::string_view> names);

/// Runs `read`, which knows only bytes, and puts the name of their file before any FormatError it throws.
template <class Read>
auto NamingFile(const std::string& file, Read read) {
    try {
        return read();
    } catch (const TooLargeToUnpackError& error) {
        throw TooLargeToUnpackError(file + ": " + error.what());
    } catch (const DamagedEntryError& error) {
        throw error.NamedIn(file);
    } catch (const DuplicateEntryError& error) {
        throw DuplicateEntryError(file + ": " + error.what(), error.Entry, error.Other);
    } catch (const FormatError& error) {
        throw FormatError(file + ": " + error.what());
    }
}

}  // namespace KelvaneDataCore
