#pragma once

#include "KelvaneDataCore/Game/Game.h"
#include "KelvaneDataCore/Packages/PackageSet.h"

namespace KelvaneDataCore {

/// What goes where in one install. The files are copies with their placeholders filled.
struct PackPlan {
    /// Relative to the data folder, in the order of first mention.
    std::vector<std::string> ArchiveNames;
    std::vector<PackageFile> FilesToPack;
    std::vector<PackageFile> ExternalFiles;

    /// The ArchiveNames that Collect would find.
    static std::vector<std::string> ArchivesOf(const PackageSet& packages);

    /// The files of the selected packages, less those that another one overwrites.
    static PackPlan Collect(const PackageSet& packages, const Game& game);

    /// Adds game files that are edited on their way from the archive that holds them into the patch archive.
    void AddPseudoFiles(const std::vector<std::string>& gamePaths, const Game& game);

    /// Sees to it that the patch archive gets a credits file to extend, if the game has one.
    void ProvideCredits(const Game& game);

    /// The files that go into that archive, in order.
    std::vector<const PackageFile*> FilesOf(const std::string& archiveName) const;

    /// The FATs of ArchiveNames.
    std::vector<std::filesystem::path> FatPaths(const Game& game) const;
};

}  // namespace KelvaneDataCore
