#pragma once

#include "KelvaneDataCore/Packages/PackageLoadData.h"
#include "KelvaneDataCore/Packages/PackageParts.h"

namespace KelvaneDataCore {

class MediaIdPool;

/// The name of a descriptor that has none. Such a package is never listed: it follows the named one of its file.
inline constexpr std::string_view NoName = "--noname--";

/// The category ID of a package that brings a category of its own.
inline constexpr std::string_view OwnCategoryID = "99999";

enum class PackageState { NotSelected = 0, Selected = 1, Problem = 2 };

/// The placeholders to fill besides those of options and computed values.
struct Placeholders {
    bool Dice = false;
    bool LowerCase = false;  ///< the forms in lower-cased paths, which give lower-cased values
};

/// What a package's placeholders and markers stand for. Dice and computed values are kept by their ID.
struct PackageVariables {
    std::vector<PackageOption> Options;
    std::map<std::string, DiceRoll> Dice;
    std::map<std::string, PkgComputeData> ComputeDatas;
};

/// One descriptor of a package file.
class Package {
public:
    explicit Package(PackageLoadData loadData = {}) : LoadData(std::move(loadData)) {}
    Package(Package&&) = default;
    Package& operator=(Package&&) = default;

    PackageLoadData LoadData;
    int ID = 0;  ///< the position in its PackageSet

    // What the user sees. A text that the descriptor does not give is empty.
    std::string Name{NoName};
    std::string Description;
    std::string Header1, Header2, Header3;
    std::string HeaderPicture1, HeaderPicture2, HeaderPicture3;
    std::string Category = "0";
    std::string OwnCategory;
    std::string Author;
    bool Plus18 = false;
    std::vector<std::string> Games;

    // The user's choice, and what the last verification made of it.
    bool DefaultInclude = false;
    bool Include = false;
    PackageState State = PackageState::NotSelected;
    bool ReplaceMissingFile = false;  ///< a required file or a dependency is missing

    // How it stands to other packages.
    std::vector<PackageDependency> Dependencies;
    bool DependencyHasOption = false;
    std::vector<KelvaneDataCore::OnlyOne> OnlyOne;
    std::vector<std::string> CannotBeEnabledWith;  ///< package file names

    // What it installs.
    bool IsReplacePackage = false;
    bool IsBinaryPackage = false;
    bool IsScriptPackage = false;
    std::vector<PackageFile> Files;
    bool FilesOptionsVars = false;    ///< some file's path holds a placeholder
    bool OptionForFileExist = false;  ///< some file or patch is bound to an option
    std::vector<PkgReplace> Replaces;
    std::vector<KVXElement> Templates;
    std::vector<BinaryReplace> BinaryReplaces;
    std::vector<RsrcReplace> RsrcReplaces;
    std::vector<PackageScriptFile> ScriptFiles;

    Package* Internal_ParentPackage = nullptr;
    std::vector<Package*> Internal_ChildrenPackages;

    bool IsNamed() const { return Name != NoName; }

    // An unnamed package shares these with its parent.
    std::vector<PackageOption>& Options() { return Variables().Options; }
    const std::vector<PackageOption>& Options() const { return Variables().Options; }
    const std::map<std::string, DiceRoll>& Dice() const { return Variables().Dice; }
    const std::map<std::string, PkgComputeData>& ComputeDatas() const { return Variables().ComputeDatas; }
    /// Throws FormatError when an unnamed package is given any.
    void SetVariables(PackageVariables variables);

    /// Nothing when there is no such option, or its selected value has no such text.
    std::optional<std::string> GetSelectedOptionValue(std::string_view optionId, int valueIndex) const;
    /// Whether the selected value is exactly the bound one; true when nothing is bound.
    bool HasSelectedValue(const OptionBinding& binding) const;

    /// Whether the selected value meets all of the comma-separated conditions: "v", "!v", ">n" or "<n".
    bool OptionConditions(std::string_view optionId, std::string_view conditions, int valueIndex) const;
    /// True when nothing is bound.
    bool OptionConditions(const OptionBinding& binding) const;
    /// For "<option ID>|<conditions>[|<value index>]"; true for an empty text. Throws FormatError.
    bool OptionConditions(std::string_view text) const;

    /// Fills `{Option3}`, `{Option3|1}`, `{Compute3}` and `{Dice3}`. One that names nothing stays as it is.
    std::string ReplaceAllVariables(std::string_view text, Placeholders also) const;

    /// Draws anew each die that the package itself declares.
    void RollDice();
    /// Works out anew each computed value that the package itself declares.
    void ComputeData(MediaIdPool& mediaIds);

private:
    PackageVariables& Variables() { return (Internal_ParentPackage ? Internal_ParentPackage : this)->m_variables; }
    const PackageVariables& Variables() const {
        return (Internal_ParentPackage ? Internal_ParentPackage : this)->m_variables;
    }

    PackageVariables m_variables;
};

}  // namespace KelvaneDataCore
