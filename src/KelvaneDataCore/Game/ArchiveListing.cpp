/*
 * Collects the name hashes of each archive by reading the indexes on several threads. FindFats
 * settles which archives there are and in what order, List turns one into a listing, and
 * ListArchives joins the two so that the result keeps the order of FindFats.
 */
#include "KelvaneDataCore/Game/ArchiveListing.h"

#include <algorithm>
#include <set>

#include "KelvaneDataCore/Foundation/Helpers.h"
#include "KelvaneDataCore/Foundation/Logging.h"
#include "KelvaneDataCore/Foundation/Parallel.h"
#include "KelvaneDataCore/Game/GameArchive.h"
#include "KelvaneDataCore/Game/VT4PatchFix.h"

namespace fs = std::filesystem;

namespace KelvaneDataCore {
namespace {

std::vector<fs::path> FindFats(const Game& game) {
    // The set drops a path found twice and sorts the rest.
    std::set<fs::path> byPath;
    for (fs::path& fat : Helpers::FindFilesBelow(game.DataFolder(), ".fat"))
        byPath.insert(std::move(fat));
    if (const auto setAside = VT4PatchFix::FindSetAside(game))
        byPath.insert(setAside->Fat);

    std::vector<fs::path> fats(byPath.begin(), byPath.end());
    // Stable, so that the others stay in path order behind the patch archive.
    std::ranges::stable_partition(fats, [&](const fs::path& fat) { return fat == game.PatchFatPath; });
    return fats;
}

ArchiveListing List(const fs::path& fat, const Game& game) {
    // Made before the try, so that an archive that fails still yields a listing with its name.
    ArchiveListing listing{fat.lexically_relative(game.Root())};
    try {
        const GameArchive archive = GameArchive::Shipped(ArchiveFiles(fat), game.Profile);
        listing.NameHashes.reserve(archive.Index().Entries().size());
        for (const FatEntry& entry : archive.Index().Entries())
            listing.NameHashes.insert(entry.NameHash);
    } catch (const std::exception& error) {
        Logging::WriteCaught("Error when listing " + fat.string() + "!", error);
    }
    return listing;
}

}  // namespace

std::vector<ArchiveListing> ListArchives(const Game& game, int threads) {
    const std::vector<fs::path> fats = FindFats(game);
    // Sized beforehand: each call writes only its own element, so no lock is needed.
    std::vector<ArchiveListing> listings(fats.size());
    ForEachParallel(fats.size(), threads, [&](std::size_t index) { listings[index] = List(fats[index], game); });
    return listings;
}

}  // namespace KelvaneDataCore
