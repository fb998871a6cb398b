/*
 * Judges a selection and records the result in the PackageSet itself. Reset clears the previous
 * result; Run then computes the packages' values, collects the targets, groups and file names of
 * all selected packages, and only after that checks each package against them. The checks report
 * through Mark, which withdraws PackagesVerified. What they share lives in SelectionCheck for a
 * single run, much of it as views into the package set, which must not gain or lose packages
 * meanwhile.
 */
#include "KelvaneDataCore/Packages/Verification.h"

#include <algorithm>
#include <set>
#include <unordered_map>

#include "KelvaneDataCore/Foundation/Logging.h"
#include "KelvaneDataCore/Foundation/Text.h"
#include "KelvaneDataCore/Game/NameHash.h"
#include "KelvaneDataCore/Packages/MediaIdPool.h"
#include "KelvaneDataCore/Packages/TargetList.h"

namespace KelvaneDataCore {
namespace {

// Only a size hint for the target list: a prepacked file adds a target for each path it holds, and
// files that are not chosen add none.
std::size_t CountFiles(const std::vector<Package*>& packages) {
    std::size_t count = 0;
    for (const Package* package : packages)
        count += package->Files.size();
    return count;
}

/// Forgets the last verification and returns the selected packages.
std::vector<Package*> Reset(PackageSet& set) {
    // Holds until the first Mark, so an empty selection verifies unless CheckDoubleDescriptors
    // objects.
    set.PackagesVerified = true;
    set.PseudoFiles.clear();
    std::vector<Package*> selected;
    for (Package& package : set.Packages) {
        // Without a parent an unnamed package has no row, so the user could never deselect it.
        if (!package.IsNamed())
            package.Include = package.Internal_ParentPackage && package.Internal_ParentPackage->Include;
        package.State = package.Include ? PackageState::Selected : PackageState::NotSelected;
        package.ReplaceMissingFile = false;
        if (package.Include)
            selected.push_back(&package);
    }
    return selected;
}

class SelectionCheck {
public:
    // Reset runs while the members are set up, so the old result is gone before Run starts.
    SelectionCheck(PackageSet& set, const Game& game) : m_set(set), m_game(game), m_selected(Reset(set)) {}

    void Run() {
        MediaIdPool mediaIds(m_set.UsedMediaIds);
        for (Package* package : m_selected)
            package->ComputeData(mediaIds);  // before any is collected: children use their parent's
        m_targets.Reserve(CountFiles(m_selected));
        for (Package* package : m_selected) {
            m_selectedByFile[package->LoadData.FileName].push_back(package);
            CollectTargets(*package);
            CollectGroups(*package);
        }
        // From here on no target may be added: FindConflicts and the Contains in Provide rely on
        // the finished index.
        m_targets.BuildIndex();

        CheckFileConflicts();
        // A loop of its own, because a package may depend on, exclude or share a group with one
        // that comes later in the list.
        for (Package* package : m_selected) {
            CheckRequiredFiles(*package);
            CheckDependencies(*package);
            CheckGroups(*package);
            CheckExclusions(*package);
            CheckGameBinaries(*package);
        }
        CheckDoubleDescriptors(&Package::IsReplacePackage, "info_replace.xml");
        CheckDoubleDescriptors(&Package::IsBinaryPackage, "info_binary.xml");
    }

private:
    // Works in one direction only: after Reset nothing sets State or PackagesVerified back, so the
    // order in which problems are found does not matter.
    void Mark(Package& package) {
        m_set.PackagesVerified = false;
        package.State = PackageState::Problem;
        // The parent's row is the only one that can show it.
        if (package.Internal_ParentPackage)
            package.Internal_ParentPackage->State = PackageState::Problem;
    }

    // The flag goes to this package alone, while Mark passes the state on to the parent as well.
    void MarkMissing(Package& package) {
        Mark(package);
        package.ReplaceMissingFile = true;
    }

    /// Runs a step that evaluates what the package's author wrote; what cannot be evaluated marks the package.
    template <class Step>
    void Evaluate(Package& package, Step step) {
        // Only a runtime_error is put down to the package; any other exception ends the
        // verification. What the step did before it threw stays done.
        try {
            step();
        } catch (const std::runtime_error& error) {
            Logging::Write(package.LoadData.FileName + " - " + error.what());
            Mark(package);
        }
    }

    // Brings a path into the form in which targets are compared. Provide must be given paths made
    // this way, or a file that a package does supply would not be found.
    static std::string FillPath(const Package& package, std::string_view path) {
        return ToGamePath(package.ReplaceAllVariables(path, {.LowerCase = true}));
    }

    // The first two branches add views of strings that the package owns, which spares a copy for
    // each file. A target with a variable in it is a freshly made string, so Keep has to store it
    // before Add takes a view.
    void CollectTargets(Package& package) {
        for (const PackageFile& file : package.Files) {
            // A file without an archive has no place to collide in, and one whose option value is
            // not selected is not written.
            if (file.ToDatFile.empty() || !package.HasSelectedValue(file))
                continue;
            if (file.Prepacked) {
                for (const std::string& path : file.Internal_PrepackedFiles)
                    m_targets.Add(path, file);
            } else if (file.Target.find('{') == std::string::npos) {
                m_targets.Add(file.Target, file);
            } else {
                const std::string_view target = m_targets.Keep(FillPath(package, file.Target));
                m_targets.Add(target, file);
                // The parsed path is dropped: the call is there to throw for a target that is not
                // a contained path, and Evaluate then marks the package.
                if (file.External)
                    Evaluate(package, [&] { ContainedPath::Parse(target); });
            }
        }
    }

    static std::string GroupOf(const Package& package, const OnlyOne& membership) {
        return package.ReplaceAllVariables(membership.Value, {.Dice = true});
    }

    // Only active memberships enter a group. Members are kept by file name, so packages that share
    // a file name count as one member and do not shut each other out.
    void CollectGroups(Package& package) {
        for (const OnlyOne& membership : package.OnlyOne) {
            Evaluate(package, [&] {
                if (package.OptionConditions(membership.ActiveOption))
                    m_groupMembers[GroupOf(package, membership)].insert(package.LoadData.FileName);
            });
        }
    }

    void CheckFileConflicts() {
        const TargetList::Conflicts conflicts = m_targets.FindConflicts();
        if (conflicts.Entries.empty())
            return;
        std::string report = "There are some conflicts between files in selected packages:\n" +
                             Join(conflicts.Entries, "\n") + "\nIn packages:\n";
        // May be empty although there are entries: when only overwriting files collide, the
        // conflict is logged and no package is marked.
        for (const PackageFile* file : conflicts.Files) {
            // The ID doubles as the index in Packages. A package with several colliding files is
            // marked and listed once for each.
            Package& package = m_set.Packages[file->Internal_ParentPackage->ID];
            Mark(package);
            report += package.LoadData.FileName + "\n";
        }
        Logging::Write(report);
    }

    // A child's replacements are checked on behalf of the named package: its variables fill the
    // paths, and it is the one that gets marked. Unnamed packages return at once, since their
    // parent's turn covers them.
    void CheckRequiredFiles(Package& package) {
        if (!package.IsNamed())
            return;
        for (const Package* child : package.Internal_ChildrenPackages)
            ReqFileExists(package, child->Replaces);
        ReqFileExists(package, package.Replaces);
    }

    void ReqFileExists(Package& package, const std::vector<PkgReplace>& replaces) {
        for (const PkgReplace& replace : replaces) {
            const auto isPresent = [&](const std::string& path) {
                // Provide comes first so that a file that could be omitted, but is in the game,
                // still gets onto the list of pseudo files.
                return Provide(FillPath(package, path)) || replace.CanBeOmitted;
            };
            Evaluate(package, [&] {
                // A replacement without required files passes, as all_of holds for an empty list.
                // At the first missing file the search stops, and the paths after it are not
                // provided.
                if (replace.CanBeUsed(package) && !std::ranges::all_of(replace.RequiredFile, isPresent))
                    MarkMissing(package);
            });
        }
    }

    /// Whether the file will be there to edit: from a package, or else as a pseudo file from the game's archives.
    bool Provide(const std::string& path) {
        if (m_targets.Contains(path) || m_pseudoFiles.contains(path))
            return true;
        if (!m_game.FindArchiveOf(path))
            return false;
        // The set answers later questions for the same path and keeps it from being listed twice
        // in PseudoFiles.
        m_pseudoFiles.insert(path);
        m_set.PseudoFiles.push_back(path);
        return true;
    }

    // With a and b named and only b selected, Or is met and And is not. An empty list fails Or and
    // passes And. Any other action counts as met.
    bool IsMet(const PackageDependency& dependency) const {
        const auto isSelected = [&](const std::string& fileName) { return m_selectedByFile.contains(fileName); };
        if (dependency.Action == DependencyAction::Or)
            return std::ranges::any_of(dependency.Packages, isSelected);
        return dependency.Action != DependencyAction::And || std::ranges::all_of(dependency.Packages, isSelected);
    }

    void CheckDependencies(Package& package) {
        for (const PackageDependency& dependency : package.Dependencies) {
            if (dependency.IsAllowedByOption(package) && !IsMet(dependency))
                MarkMissing(package);
        }
    }

    /// A membership that is not active still keeps its package from joining a group that is taken.
    void CheckGroups(Package& package) {
        for (const OnlyOne& membership : package.OnlyOne) {
            const auto& members = m_groupMembers[GroupOf(package, membership)];
            // Only members other than the package itself count against it. With members {a},
            // package a gives 1 > 1 and passes, while b, whose own membership is inactive, gives 1
            // > 0 and is marked. With {a, b} both give 2 > 1.
            if (members.size() > members.count(package.LoadData.FileName))
                Mark(package);
        }
    }

    // It is enough that one side names the other: both are marked, the named one under each
    // selected package with that file name.
    void CheckExclusions(Package& package) {
        for (const std::string& fileName : package.CannotBeEnabledWith) {
            if (!m_selectedByFile.contains(fileName))
                continue;
            Mark(package);
            for (Package* other : m_selectedByFile.at(fileName))
                Mark(*other);
        }
    }

    void CheckGameBinaries(Package& package) {
        for (const BinaryReplace& patch : package.BinaryReplaces)
            CheckGameBinaries(package, patch.Files);
        for (const RsrcReplace& patch : package.RsrcReplaces)
            CheckGameBinaries(package, patch.Files);
    }

    void CheckGameBinaries(Package& package, const BinaryFiles& files) {
        for (const BinaryFiles::value_type& file : files) {
            Evaluate(package, [&] {
                if (file.second && !GameHas(file.first))
                    Mark(package);
            });
        }
    }

    // Asks the disk once for each path, however many packages patch it. When the game is not
    // located the answer is no and the path is not even parsed. If parsing throws, nothing is
    // stored, so the next package that names the path is marked too. The map keeps a view of
    // `path`, so the caller's string must outlive the run.
    bool GameHas(const std::string& path) {
        if (!m_gameHas.contains(path)) {
            const bool exists =
                m_game.IsLocated() && std::filesystem::is_regular_file(m_game.Resolve(ContainedPath::Parse(path)));
            m_gameHas.emplace(path, exists);
        }
        return m_gameHas.at(path);
    }

    /// This is wrong with the file itself, so it counts whether or not the package is selected.
    void CheckDoubleDescriptors(bool Package::*isOfKind, const std::string& descriptor) {
        for (Package& package : m_set.Packages) {
            // The member pointer serves twice: on the package itself, and as the predicate that
            // none_of applies to each child.
            if (!(package.*isOfKind) || std::ranges::none_of(package.Internal_ChildrenPackages, isOfKind))
                continue;
            Mark(package);
            Logging::Write("Package " + package.LoadData.FileName + " has " + descriptor +
                           " in root and then another " + descriptor + " in subfolder. Please remove or join them.");
        }
    }

    PackageSet& m_set;
    const Game& m_game;
    std::vector<Package*> m_selected;
    TargetList m_targets;
    // The keys are views of the packages' own file names. One name may stand for several selected
    // packages.
    std::unordered_map<std::string_view, std::vector<Package*>> m_selectedByFile;
    /// The file names of each group's active members.
    std::unordered_map<std::string, std::set<std::string_view>> m_groupMembers;
    std::unordered_set<std::string> m_pseudoFiles;
    std::unordered_map<std::string_view, bool> m_gameHas;
};

}  // namespace

void VerifySelectedPackages(PackageSet& packages, const Game& game) {
    Logging::Write("Verifying selected packages...");
    SelectionCheck(packages, game).Run();
    Logging::Write("Verifying selected packages completed.");
}

}  // namespace KelvaneDataCore
