#include <algorithm>
#include <iomanip>
#include <sstream>
#include <thread>

#include "Builders/Files.h"
#include "Builders/PackageBuilder.h"
#include "Builders/SevenZip.h"
#include "Builders/TempFolder.h"
#include "KelvaneDataCore/Formats/DecodingMemory.h"
#include "KelvaneDataCore/Foundation/Parallel.h"
#include "KelvaneDataCore/Game/NameHash.h"
#include "KelvaneDataCore/Packages/PackageLoader.h"
#include "KelvaneDataCore/Packages/Verification.h"
#include "Support/Bench.h"
#include "Support/Yardsticks.h"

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

struct LoadCost {
    double PeakMebibytes;         ///< of the whole process
    double ProgramPeakMebibytes;  ///< of the programs that it started, such as 7zz
    double Seconds;
};

/// What loading a packages folder of `count` copies of `package` costs.
LoadCost CostToLoad(const std::filesystem::path& package, std::size_t count) {
    const TempFolder folder;
    const Game game = Game::AtRoot(GameType::VT5, folder / "Game");
    const std::filesystem::path packages = folder / game.Profile.PackagesFolder();
    std::filesystem::create_directories(packages);
    InstallSevenZip(folder.Path());
    for (std::size_t copy = 0; copy < count; ++copy)
        std::filesystem::copy_file(package, packages / ("Large " + std::to_string(copy) + ".a5"));
    // As many loaders as the program starts on a machine of 16 cores, or on this one when it has more.
    const int loaders = std::max(Cores, 16);
    StartPeakAgain();
    PackageSet set;
    double seconds = 0;
    const double programPeak = PeakMebibytesOfChildren([&] {
        seconds =
            Seconds(1, [&] { set = LoadPackagesC(game, {.BaseDir = folder.Path(), .PackagesThreads = loaders}); });
    });
    const double peak = StatusKilobytes("VmHWM:") / 1024;
    Require(set.Packages.size() == count && set.FailedPackages.empty(), "every package to load");
    return {peak, programPeak, seconds};
}

std::string Beside(double value, std::string_view unit, std::string_view what) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(2) << value << " " << unit << " " << what;
    return text.str();
}

const Benchmark SevenZipLoading("Packages: loading 7z side by side", [] {
    // 56 MiB, which leave the dictionary of 64 MiB as it is; the descriptor comes after them, as 7-Zip orders them.
    const TempFolder scratch;
    WriteFile(scratch / "in" / "data" / "large.vtb", CompressibleNoise(56 << 20, 1));
    WriteFile(scratch / "in" / "info.xml", PackageBuilder("Large").Info().Entries().front().Content);
    const std::string pack = "cd '" + (scratch / "in").string() + "' && '" + SevenZipProgram().string() +
                             "' a -t7z -mx1 -md=64m -bso0 -bsp0 ../large.a5 .";
    Require(std::system(pack.c_str()) == 0, "7zz to write the package");

    const LoadCost none = CostToLoad(scratch / "large.a5", 0);
    const LoadCost one = CostToLoad(scratch / "large.a5", 1);
    const LoadCost twenty = CostToLoad(scratch / "large.a5", 20);
    Tell("peak memory of the process loading twenty 7z packages of 64 MiB dictionaries", twenty.PeakMebibytes, "MiB",
         Beside(none.PeakMebibytes, "MiB", "loading none"));
    Limit("its rise over loading no packages", twenty.PeakMebibytes - none.PeakMebibytes, 150, "MiB");
    Tell("the time they take", twenty.Seconds, "s", Beside(one.Seconds, "s", "loading one alone"));
});

const Benchmark ProgramLoading("Packages: loading 7z by 7zz", [] {
    // 97 MB of counting before the descriptor, packed by LZMA2 after the ARM64 filter, which libarchive does not know,
    // on four threads: in blocks that 7zz can unpack side by side.
    const TempFolder scratch;
    std::string counting;
    for (int number = 1; number <= 12'000'000; ++number)
        counting += std::to_string(number) + "\n";
    WriteFile(scratch / "in" / "data" / "large.bin", counting);
    WriteFile(scratch / "in" / "info.xml", PackageBuilder("Large").Info().Entries().front().Content);
    const std::string sevenZip = "'" + SevenZipProgram().string() + "'";
    const std::string pack = "cd '" + (scratch / "in").string() + "' && " + sevenZip +
                             " a -t7z -m0=ARM64 -m1=LZMA2:d=4m -mmt=4 -bso0 -bsp0 ../large.a5 .";
    Require(std::system(pack.c_str()) == 0, "7zz to write the package");

    const LoadCost one = CostToLoad(scratch / "large.a5", 1);
    const double byDefault = PeakMebibytesOf(sevenZip + " x -so '" + (scratch / "large.a5").string() + "' >/dev/null");
    Limit("peak memory of 7zz loading a package of 4 MiB dictionaries", one.ProgramPeakMebibytes,
          static_cast<double>(DecodingMemory::Total >> 20), "MiB");
    Tell("7zz unpacking it with its own defaults", byDefault, "MiB",
         Beside(one.ProgramPeakMebibytes, "MiB", "as Kelvane runs it"));
});

const Benchmark Verifying("Packages: selection check", [] {
    const double tenth = SecondsToVerify(100);
    const double whole = SecondsToVerify(1000);
    Limit("check 1,000 packages, 100,000 files, 500 rules", whole * 1000, 50, "ms");
    Compare("check 1,000 packages, caches cold", whole, "a tenth of them", tenth, 12);
});

}  // namespace
