/*
 * Turns the selected packages into lists of files to install and the names of the archives that
 * receive them. Collect works on copies, so the PackageSet stays as it was, and settles which file
 * wins a contested archive. AddPseudoFiles and ProvideCredits append to the plan later, so what
 * they add takes no part in that contest. FilesOf hands out pointers into FilesToPack, which hold
 * just until that vector changes.
 */
#include "KelvaneDataCore/Install/PackPlan.h"

#include <algorithm>
#include <unordered_map>

#include "KelvaneDataCore/Foundation/Logging.h"
#include "KelvaneDataCore/Install/CreditsFile.h"

namespace KelvaneDataCore {
namespace {

bool Contains(const std::vector<std::string>& texts, std::string_view text) {
    return std::ranges::find(texts, text) != texts.end();
}

void AddOnce(std::vector<std::string>& texts, const std::string& text) {
    if (!Contains(texts, text))
        texts.push_back(text);
}

/// The files of the selected packages that their options let count.
template <class Visit>
void ForEachCountedFile(const PackageSet& packages, Visit visit) {
    for (const Package& package : packages.Packages) {
        for (const PackageFile& file : package.Files) {
            if (package.Include && package.OptionConditions(file))
                visit(package, file);
        }
    }
}

/// A file with Overwrite takes the archives it shares from every other file of its target; of two such, the later does.
void ApplyOverwrites(std::vector<PackageFile>& files) {
    // The pointers tell files apart by their address in `files`, so the vector must not grow or
    // shrink until both loops are done.
    std::unordered_map<std::string, std::map<std::string, const PackageFile*>> winners;
    for (const PackageFile& file : files) {
        for (const std::string& archive : file.ToDatFile) {
            if (file.Overwrite)
                winners[file.Target][archive] = &file;
        }
    }
    for (PackageFile& file : files) {
        if (const auto found = winners.find(file.Target); found != winners.end()) {
            // Example: A goes to archives x and y, B has Overwrite and goes to x, and both have
            // the same target. A keeps y; B keeps x, being the winner itself.
            std::erase_if(file.ToDatFile, [&](const std::string& archive) {
                return found->second.contains(archive) && found->second.at(archive) != &file;
            });
        }
    }
    // Drops the files that have no archive left. This moves elements, so the pointers in `winners`
    // are stale from here on.
    std::erase_if(files, [](const PackageFile& file) { return file.ToDatFile.empty(); });
}

}  // namespace

std::vector<std::string> PackPlan::ArchivesOf(const PackageSet& packages) {
    std::vector<std::string> names;
    ForEachCountedFile(packages, [&](const Package&, const PackageFile& file) {
        for (const std::string& archive : file.ToDatFile)
            AddOnce(names, archive);
    });
    // ExternalTarget can stand among the archive names of a file, but no archive is to be packed
    // for it.
    std::erase(names, ExternalTarget);
    return names;
}

PackPlan PackPlan::Collect(const PackageSet& packages, const Game& game) {
    PackPlan plan{.ArchiveNames = ArchivesOf(packages)};
    ForEachCountedFile(packages, [&](const Package& package, const PackageFile& file) {
        (file.External ? plan.ExternalFiles : plan.FilesToPack).push_back(file.MakeCopy(package, game.Profile.Type));
    });
    // External files are left out of this, so they neither win nor lose an archive.
    ApplyOverwrites(plan.FilesToPack);
    return plan;
}

void PackPlan::AddPseudoFiles(const std::vector<std::string>& gamePaths, const Game& game) {
    // Static, because the files added below keep a pointer to it after this call has returned.
    static const Package NoPackage;
    for (const std::string& gamePath : gamePaths) {
        Logging::Write("Creating pseudo pkg file " + gamePath);
        const ArchiveListing* holder = game.FindArchiveOf(gamePath);
        if (!holder)
            throw std::runtime_error("No archive of the game holds " + gamePath + ".");
        PackageFile file;
        file.Internal_ParentPackage = &NoPackage;
        file.Source = gamePath;
        file.SpelledSource = gamePath;
        file.SetTarget(gamePath, game.Profile.Type);
        file.FromDatFile = holder->Archive;
        file.ToDatFile = {game.Profile.PatchArchive()};
        FilesToPack.push_back(std::move(file));
        // The packages may not have mentioned the patch archive, and then its name is still
        // lacking here.
        AddOnce(ArchiveNames, game.Profile.PatchArchive());
    }
}

void PackPlan::ProvideCredits(const Game& game) {
    const auto carriesCredits = [](const PackageFile* file) { return CarriesCredits(*file); };
    // FilesOf sees the plan as it stands, so this has to run after Collect. With no CreditsArchive
    // in the profile, nothing is added.
    if (!game.Profile.CreditsArchive.empty() &&
        std::ranges::none_of(FilesOf(game.Profile.PatchArchive()), carriesCredits))
        AddPseudoFiles({std::string(CreditsFile)}, game);
}

std::vector<const PackageFile*> PackPlan::FilesOf(const std::string& archiveName) const {
    std::vector<const PackageFile*> files;
    for (const PackageFile& file : FilesToPack) {
        if (Contains(file.ToDatFile, archiveName))
            files.push_back(&file);
    }
    return files;
}

std::vector<std::filesystem::path> PackPlan::FatPaths(const Game& game) const {
    std::vector<std::filesystem::path> fats;
    for (const std::string& name : ArchiveNames) {
        // A name that yields no archive is passed over, so the result can be shorter than
        // ArchiveNames.
        if (const auto archive = ArchiveFiles::Named(name, game.DataFolder()))
            fats.push_back(archive->Fat);
    }
    return fats;
}

}  // namespace KelvaneDataCore
