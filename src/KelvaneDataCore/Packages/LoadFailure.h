#pragma once

#include <exception>
#include <string>
#include <vector>

namespace KelvaneDataCore {

/// Why a package file or mod pack was left out, told apart as far as the player can be told it in their language.
enum class LoadFailureReason {
    Other,
    Damaged,           ///< its data is not what its format demands
    UnsafePath,        ///< it names a path that would lead out of the game's folders
    Unreadable,        ///< the disk would not give its bytes
    Encrypted,         ///< a file of it that is needed is encrypted
    UnreadMethod,      ///< a file of it that is needed is compressed by a method that Kelvane does not read
    TooLargeToUnpack,  ///< a file of it that is needed would take more memory to unpack than one file is given
    NotXml,            ///< a description in it is not valid XML
    Link,              ///< a file that it installs is a link
    Entities,          ///< a description in it declares entities, which Kelvane does not read
    MissingElement,    ///< a description in it lacks an element that it must have
    MissingAttribute,  ///< a description in it lacks an attribute that it must have
    DuplicateEntry,    ///< it holds two files of one name, or of names that are one to the game
    // Left out without a failure: the file is sound but gives no package.
    NoDescription,    ///< it holds no description of a package, or none with a root element that Kelvane knows
    OldFormat,        ///< its description has the old format, which this edition does not read
    SevenZipTooLong,  ///< a 7z package so long that finding its files would take too long
};

/// A package file or mod pack that was left out, and why.
struct LoadFailure {
    /// The file's name; for a package inside a mod pack, "<mod pack> > <package>".
    std::string FileName;
    LoadFailureReason Reason = LoadFailureReason::Other;
    /// The reason as the log gives it, in English, without the file's name in front.
    std::string Detail;
    /// With UnreadMethod: the method's name, or its number as text for a method without one.
    std::string Method;
    /// With UnsafePath: the path that it names, when that is known.
    std::string Path;
    /// With Damaged: the damaged file of the package, when that is known; with Link: the link; with Entities,
    /// MissingElement and MissingAttribute: the description, when that is known; with DuplicateEntry: the name.
    std::string Entry;
    /// With Damaged: the file unpacks, but not to what was packed.
    bool ChecksumWrong = false;
    /// With MissingElement and MissingAttribute: the element that lacks it, and what it lacks.
    std::string Element;
    std::string Part;
    /// With DuplicateEntry: the other name, where the two are spelt apart.
    std::string OtherEntry;

    static LoadFailure Of(std::string fileName, const std::exception& error);

    bool operator==(const LoadFailure&) const = default;
};

std::vector<std::string> FileNamesOf(const std::vector<LoadFailure>& failures);

}  // namespace KelvaneDataCore
