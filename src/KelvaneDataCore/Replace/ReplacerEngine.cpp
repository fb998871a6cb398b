/*
 * Finds the replace rules that apply to a game file and works them into its object tree. The
 * constructor indexes the usable rules under normalized game paths, and later lookups normalize
 * their path the same way. Processing parses the file's rules, builds one IndexedTree over its
 * root, lets a RuleRun per rule edit that tree in order, then serializes the result. The index is
 * fixed after construction, so the mutex guards just the recorded duplicates and the last failure.
 */
#include "KelvaneDataCore/Replace/ReplacerEngine.h"

#include "KelvaneDataCore/Formats/BinaryObjectFile.h"
#include "KelvaneDataCore/Foundation/Logging.h"
#include "KelvaneDataCore/Game/NameHash.h"
#include "KelvaneDataCore/Replace/IndexedTree.h"

namespace KelvaneDataCore {
namespace {

std::string LogPrefix(const Package& package, const std::string& file) {
    return "Replace of " + package.LoadData.FileName + " in " + file + ": ";
}

/// One package's rule at work on one file.
struct RuleRun {
    IndexedTree& Tree;
    std::string LogPrefix;
    bool MetDuplicate = false;

    // Clears before it sets fields, so that what the rule sets is not cleared again, and handles
    // children last. A child that is not found takes the rules below it along, while its siblings
    // still run.
    void Edit(const ObjectPath& path, const ObjectRule& rule) {
        if (rule.ClearFirst)
            Tree.Clear(path);
        for (const BinaryField& field : rule.Fields)
            Tree.SetField(path, field);
        for (const ObjectRule& child : rule.Children) {
            if (child.AddNode)
                Add(path, child);
            else if (const auto selected = Tree.Select(path, child))
                Edit(*selected, child);
            else
                Logging::Write(LogPrefix + child.Describe() + " was not found, its rules are skipped.");
        }
    }

    void Add(const ObjectPath& parent, const ObjectRule& rule) {
        const auto holder = rule.Keys.empty() ? std::nullopt : Tree.Select(parent, rule);
        // Only a match directly under the parent counts as a duplicate: with a parent path of size
        // 2, a match of size 3 blocks the add and one of size 4 does not. A rule without keys is
        // always added.
        if (holder && holder->size() == parent.size() + 1) {
            Logging::Write(LogPrefix + rule.Describe() + " exists already and is not added.");
            MetDuplicate = true;
        } else {
            Tree.Append(parent, rule.Build());
        }
    }
};

}  // namespace

ReplacerEngine::ReplacerEngine(const PackageSet& packages) {
    for (const Package& package : packages.Packages) {
        for (const PkgReplace& replace : package.Replaces) {
            if (!package.Include || !replace.CanBeUsed(package))
                continue;
            for (const std::string& file : replace.RequiredFile) {
                auto& uses = m_uses[ToGamePath(package.ReplaceAllVariables(file, {.Dice = true, .LowerCase = true}))];
                // A rule's files are handled in a row, so an earlier use of this path by the same
                // rule can only be the last entry. Without the check, a path listed twice would
                // run the rule twice.
                if (uses.empty() || uses.back().Replace != &replace)
                    uses.push_back({&package, &replace});
            }
        }
    }
}

bool ReplacerEngine::ReplacePackage_HasReplaces(std::string_view gamePath) const {
    return !m_uses.empty() && m_uses.contains(ToGamePath(gamePath));
}

std::map<std::string, std::uint64_t> ReplacerEngine::MostGrowth(std::string_view gamePath) const {
    const auto found = m_uses.find(ToGamePath(gamePath));
    if (found == m_uses.end())
        return {};
    std::map<std::string, std::uint64_t> growth;
    for (const Use& use : found->second) {
        try {
            // The right side is evaluated first, so a rule that throws leaves no entry for its
            // package.
            growth[use.Owner->LoadData.FileName] += ObjectRule::Parse(use.Replace->Replace, *use.Owner).MostAdded();
        } catch (const std::exception&) {
            // Applying it says what is wrong.
        }
    }
    return growth;
}

std::optional<Bytes> ReplacerEngine::ReplacePackage_ProccessOnFile(std::string_view gamePath, ByteView bytes) {
    const auto found = m_uses.find(ToGamePath(gamePath));
    if (found == m_uses.end())
        return Bytes(bytes.begin(), bytes.end());
    const auto& [path, uses] = *found;

    // Names the package to blame in the catch block; a file that cannot be deserialized is put
    // down to the first one.
    const Package* current = uses.front().Owner;
    try {
        BinaryObjectFile file = BinaryObjectFile::Deserialize(bytes);
        std::vector<ObjectRule> rules;
        for (const Use& use : uses) {
            current = use.Owner;
            rules.push_back(ObjectRule::Parse(use.Replace->Replace, *current));
        }

        IndexedTree tree(file.Root, rules);
        for (std::size_t i = 0; i < rules.size(); ++i) {
            current = uses[i].Owner;
            RuleRun run{tree, LogPrefix(*current, path)};
            run.Edit({}, rules[i]);
            if (run.MetDuplicate) {
                const std::scoped_lock lock(m_mutex);
                m_duplicateIdPackages.insert(current->LoadData.FileName);
            }
        }
        return file.Serialize();
    } catch (const std::exception& error) {
        Logging::Write(LogPrefix(*current, path) + "failed: " + error.what());
        const std::scoped_lock lock(m_mutex);
        m_lastFailure = {current->LoadData.FileName, path};
        return std::nullopt;
    }
}

std::vector<std::string> ReplacerEngine::DuplicateIdPackages() const {
    const std::scoped_lock lock(m_mutex);
    return {m_duplicateIdPackages.begin(), m_duplicateIdPackages.end()};
}

std::optional<ReplaceFailure> ReplacerEngine::LastFailure() const {
    const std::scoped_lock lock(m_mutex);
    return m_lastFailure;
}

}  // namespace KelvaneDataCore
