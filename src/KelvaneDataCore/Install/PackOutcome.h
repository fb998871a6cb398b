#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "KelvaneDataCore/Replace/ReplacerEngine.h"

namespace KelvaneDataCore {

enum class PackResult {
    Cancelled = 0,
    SelectionNotVerified = 1,
    DuplicateId = 5,
    Failed = 6,
    ReplaceFailed = 7,
    Installed = 100,
};

/// Why an install failed, told apart as far as the player can do something about it.
enum class FailureReason {
    Other,
    Damaged,  ///< a package's data, or the game's, is not what its format demands
    DiskFull,
    NoRoom,  ///< refused before it began: a disk that it writes to lacks room for what the packages state
    NotWritable,
    MissingFile,       ///< the package lacks a file that it installs
    NotAllowed,        ///< a package names a place that it must not write
    PackageGone,       ///< the package file was deleted after the list was loaded
    PackageChanged,    ///< the package file was replaced or written to after the list was loaded
    Encrypted,         ///< a file of the package is encrypted
    UnreadMethod,      ///< a file of the package is compressed by a method that Kelvane does not read
    TooLargeToUnpack,  ///< a file of the package would take more memory to unpack than one file is given
    Link,              ///< a file that the package installs is a link
};

/// What failed, for the player to read.
struct PackFailure {
    /// The package file concerned, when there is one.
    std::string Package;
    /// The file inside the package that was being read, or the damaged one met on the way to it, or the link that it
    /// named; or the game's file that was being written.
    std::string File;
    FailureReason Reason = FailureReason::Other;
    /// The error's own text, in English, without the package and the file in front that the two above name.
    std::string Detail;
    /// With UnreadMethod: the method's name, or its number as text for a method without one.
    std::string Method;
    /// With Damaged: File unpacks, but not to what was packed.
    bool ChecksumWrong = false;

    bool operator==(const PackFailure&) const = default;
};

/// A disk that lacks room for what an install is to write there.
struct DiskShortage {
    std::uint64_t Needed = 0;  ///< with a margin
    std::uint64_t Free = 0;

    bool operator==(const DiskShortage&) const = default;
};

/// A file that a package lists and does not hold.
struct MissingFile {
    std::string Package;  ///< its file name
    std::string File;     ///< as the package names it, with "/" between folders

    bool operator==(const MissingFile&) const = default;
    bool operator<(const MissingFile& other) const {
        return std::tie(Package, File) < std::tie(other.Package, other.File);
    }
};

/// How an install ended.
struct PackOutcome {
    PackResult Result = PackResult::Failed;
    /// With Installed: what was left out because its package lacks it, by package.
    std::vector<MissingFile> MissingFiles;
    /// With DuplicateId: the packages concerned, each once.
    std::vector<std::string> DuplicateIdPackages;
    /// With ReplaceFailed.
    std::optional<ReplaceFailure> LastFailure;
    /// With Failed.
    PackFailure Failure;
    /// With Failed for NoRoom: on the disk of the folder that Failure.File names.
    DiskShortage Shortage;
    /// With Failed: false when it stopped before it had changed anything of the game.
    bool GameChanged = true;
};

}  // namespace KelvaneDataCore
