#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "KelvaneDataCore/Foundation/Bytes.h"
#include "KelvaneDataCore/Foundation/KVXElement.h"
#include "KelvaneDataCore/Game/GameProfile.h"

// What a package is made of.
namespace KelvaneDataCore {

class Package;

/// Stands in a file's list of archives when the file is copied into the game folder instead.
inline constexpr std::string_view ExternalTarget = "external";

/// Begins every marker that stands for a value inside a package's files.
inline constexpr std::string_view MarkerPrefix = "**KelvaneOption**";

/// A choice that a package offers. Each of its values has a name to show and any number of texts.
struct PackageOption {
    std::string ID = "0";
    std::string Name;
    std::vector<std::string> ValueNames;
    std::vector<std::vector<std::string>> Values;  ///< indexed like ValueNames
    int Index = 0;                                 ///< among the package's options
    int Selected = 0;

    /// Selected, or 0 when there is no such value: the package may have changed since the choice was saved.
    int SelectedIndex() const;
    /// Selects the value at `index`, or the first when there is none.
    void Select(int index);
    /// Empty for an option without values.
    std::span<const std::string> SelectedValues() const;
    std::string SelectedName() const;

    /// What stands inside a file for the text at `position` of the selected value.
    std::string Marker(std::size_t position) const;
};

/// Makes something count only for certain values of one of the package's options.
struct OptionBinding {
    std::string OptionID;
    std::optional<std::string> OptionVal;  ///< unset when nothing is bound
    int OptionValIndx = 0;

    /// Reads "<option ID>|<value>[|<value index>]". Throws FormatError.
    static OptionBinding Parse(std::string_view text);
};

/// One file that a package installs. Its paths are in lower case, as the games match them.
struct PackageFile : OptionBinding {
    std::string Source;
    std::string Target;  ///< a game path; may hold placeholders
    std::uint64_t TargetHash = 0;
    /// Source and Target as the package spells them, with "/" between names: what the player is told.
    std::string SpelledSource;
    std::string SpelledTarget;
    /// The game archive to take Source from; empty for a file of the package's own.
    std::string FromDatFile;
    /// The archives to write into, relative to the data folder, each once; or ExternalTarget alone.
    std::vector<std::string> ToDatFile;
    bool Overwrite = false;
    bool Prepacked = false;
    bool External = false;

    const Package* Internal_ParentPackage = nullptr;
    /// The file was found in the container's folders, so Source is its whole path there.
    bool Internal_AlternativePackageFile = false;
    /// The game paths that a prepacked file holds.
    std::vector<std::string> Internal_PrepackedFiles;

    /// Sets Target to a game path, and SpelledTarget to `spelled`, or to the path where the package spells it so.
    void SetTarget(std::string path, GameType game, std::string_view spelled = {});

    /// This file with its placeholders filled. Throws UnsafePathError when an external target then leaves the game.
    PackageFile MakeCopy(const Package& package, GameType game) const;
};

enum class DependencyAction { Nothing = 0, Or = 1, And = 2, Optional = 3 };

struct PackageDependency : OptionBinding {
    std::optional<std::string> Name;
    DependencyAction Action = DependencyAction::Nothing;
    std::vector<std::string> Packages;  ///< package file names

    /// False while the option it is bound to has another value.
    bool IsAllowedByOption(const Package& package) const;
};

/// Membership in a group of which only one package may be selected.
struct OnlyOne {
    std::string Value;         ///< the group; may hold placeholders
    std::string ActiveOption;  ///< "<option ID>|<conditions>[|<value index>]"; empty for a member at all times
};

struct DiceRoll {
    std::uint64_t Min = 0;
    std::uint64_t Max = 0;
    std::uint64_t Selected = 0;
};

struct PkgComputeData {
    std::string Value;
    std::string Process;
    std::string ComputedData;

    bool IsMediaId() const { return Process == "WwiseMediaID" || Process == "WwiseFNV"; }
};

/// Rules that edit files of the game.
struct PkgReplace {
    std::vector<std::string> RequiredFile;  ///< game paths; may hold placeholders
    KVXElement Replace{"Replace"};
    bool CanBeOmitted = false;

    /// False while its "KelvaneOption" conditions fail. Throws FormatError when they cannot be read.
    bool CanBeUsed(const Package& package) const;
};

/// Executables and libraries, by their path from the game root, and whether each must exist.
using BinaryFiles = std::map<std::string, bool>;

struct BinaryReplace : OptionBinding {
    Bytes Find;
    Bytes Replace;
    std::vector<int> WhichOccurence;  ///< counted from 0; empty for all
    BinaryFiles Files;
};

struct RsrcReplace : OptionBinding {
    BinaryFiles Files;
    std::string RscFileName;  ///< the new content, in the package
    std::string FolderName;
    int RscFolder = 0;
    int ResID = 0;
};

struct PackageScriptFile : OptionBinding {
    std::string Source;
    /// The MD5 of each form that the script may have once installed.
    std::vector<std::string> Hash;
};

}  // namespace KelvaneDataCore
