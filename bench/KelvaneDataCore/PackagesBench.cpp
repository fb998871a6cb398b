#include <algorithm>
#include <thread>

#include "Builders/PackageBuilder.h"
#include "Builders/TempFolder.h"
#include "KelvaneDataCore/Foundation/Parallel.h"
#include "KelvaneDataCore/Game/NameHash.h"
#include "KelvaneDataCore/Packages/PackageLoader.h"
#include "KelvaneDataCore/Packages/Verification.h"
#include "Support/Bench.h"

using namespace Bench;
using namespace Builders;
using namespace KelvaneDataCore;

namespace {

const int Cores = static_cast<int>(std::thread::hardware_concurrency());
/// The bound on loading is set for a machine of 8 cores, so a larger one lends no more to the loader.
const int LoaderThreads = std::min(Cores, 8);

std::string FileOf(std::size_t package, std::size_t file) {
    return "graphics/package" + std::to_string(package) + "/texture" + std::to_string(file) + ".xbt";
}

/// A base folder whose packages all start selected.
class ManyPackages {
public:
    /// With rules, every second package edits one file of its neighbour and one of the game.
    ManyPackages(std::size_t count, std::size_t filesEach, bool withRules)
        : m_game(Game::AtRoot(GameType::VT5, m_folder / "Game")) {
        ForEachParallel(count, Cores, [&](std::size_t number) {
            const std::string name = "Package " + std::to_string(number * 7919 % count);
            PackageBuilder package(name);
            package.Info(
                "<DefaultInclude>true</DefaultInclude><Description>\nOne of many.</Description><OnlyOnes><OnlyOne>" +
                name +
                "</OnlyOne></OnlyOnes><Dependencies><Dependency Action='and'><Package>Package "
                "0.a3</Package></Dependency></Dependencies>");
            if (withRules && number % 2 == 1)
                package.Replace("<Replaces><Replace RequiredFile='" + FileOf(number - 1, 0) + "," + GameFile(number) +
                                "'/></Replaces>");
            for (std::size_t file = 0; file < filesEach; ++file)
                package.File(FileOf(number, file), "texture");
            package.Write(m_folder / m_game.Profile.PackagesFolder() / (name + ".a3"));
        });
        m_game.FatNameHashes.push_back({"patch.fat"});
        for (std::size_t number = 0; number < count; ++number)
            m_game.FatNameHashes[0].NameHashes.insert(FileNameToHash(GameFile(number), GameType::VT5));
    }

    PackageSet Load() const {
        return LoadPackagesC(m_game, {.BaseDir = m_folder.Path(), .PackagesThreads = LoaderThreads});
    }
    void Verify(PackageSet& set) const { VerifySelectedPackages(set, m_game); }

private:
    static std::string GameFile(std::size_t number) { return "generated/objects" + std::to_string(number) + ".vtb"; }

    TempFolder m_folder;
    Game m_game;
};

double SecondsToLoad(std::size_t count) {
    const ManyPackages packages(count, 50, false);
    PackageSet set;
    const double seconds = Seconds(
        7, [&] { set = packages.Load(); }, [&] { set = {}; });
    Require(set.Packages.size() == count && set.Packages.back().Files.size() == 50, "every package was loaded");
    return seconds;
}

double SecondsToVerify(std::size_t count) {
    const ManyPackages packages(count, 100, true);
    PackageSet set = packages.Load();
    // A click finds the processor's caches cold. Left warm, they would hold the small selection but not the large.
    Bytes otherWork(256 << 20);
    const auto evictCaches = [&] { std::ranges::for_each(otherWork, [](std::uint8_t& byte) { ++byte; }); };
    const double seconds = Seconds(
        15, [&] { packages.Verify(set); }, evictCaches);
    Require(set.PackagesVerified && set.PseudoFiles.size() == count / 2, "every rule was checked");
    return seconds;
}

const Benchmark Loading("Packages: loading", [] {
    const double tenth = SecondsToLoad(200);
    const double whole = SecondsToLoad(2000);
    Limit("load 2,000 zip packages of 50 files", whole, 0.15, "s");
    Compare("load 2,000 packages", whole, "a tenth of them", tenth, 12);
});

const Benchmark Verifying("Packages: selection check", [] {
    const double tenth = SecondsToVerify(100);
    const double whole = SecondsToVerify(1000);
    Limit("check 1,000 packages, 100,000 files, 500 rules", whole * 1000, 50, "ms");
    Compare("check 1,000 packages, caches cold", whole, "a tenth of them", tenth, 12);
});

}  // namespace
