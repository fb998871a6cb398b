#pragma once

#include <map>
#include <mutex>
#include <set>
#include <unordered_map>

#include "KelvaneDataCore/Packages/PackageSet.h"

namespace KelvaneDataCore {

struct ReplaceFailure {
    std::string Package;  ///< its file name
    std::string File;     ///< the game path

    bool operator==(const ReplaceFailure&) const = default;
};

/// Applies the replace rules of the selected packages to game files; docs/packages.md says what the rules mean.
/// An engine serves one install, from any number of threads.
class ReplacerEngine {
public:
    /// The packages must outlive the engine unchanged, their dice rolled and their values computed.
    explicit ReplacerEngine(const PackageSet& packages);

    bool ReplacePackage_HasReplaces(std::string_view gamePath) const;

    /// The most that the rules for the file can make it grow by, by the file name of the package whose rules they are.
    /// A rule that cannot be read adds nothing: it fails the file, which is then not written.
    std::map<std::string, std::uint64_t> MostGrowth(std::string_view gamePath) const;

    /// The file after all its rules, package by package. Nothing after a failure, which is logged and recorded.
    std::optional<Bytes> ReplacePackage_ProccessOnFile(std::string_view gamePath, ByteView bytes);

    /// The file names of the packages that tried to add an object whose keys were taken.
    std::vector<std::string> DuplicateIdPackages() const;
    std::optional<ReplaceFailure> LastFailure() const;

private:
    struct Use {
        const Package* Owner;
        const PkgReplace* Replace;
    };

    std::unordered_map<std::string, std::vector<Use>> m_uses;  ///< by game path

    mutable std::mutex m_mutex;
    std::set<std::string> m_duplicateIdPackages;
    std::optional<ReplaceFailure> m_lastFailure;
};

}  // namespace KelvaneDataCore
