#include <fstream>
#include <optional>
#include <random>

#include <malloc.h>

#include "Builders/ObjectBuilder.h"
#include "Builders/TempFolder.h"
#include "KelvaneDataCore/Foundation/Helpers.h"
#include "KelvaneDataCore/Game/GameVerification.h"
#include "SampleGames/SampleGame.h"
#include "Support/Bench.h"

using namespace Bench;
using namespace Builders;
using namespace KelvaneDataCore;
namespace fs = std::filesystem;

namespace {

struct RoundTrip {
    double Read;
    double Write;
};

void CompareWithATenth(const std::string& what, RoundTrip (*measure)(std::size_t count)) {
    const RoundTrip tenth = measure(50'000);
    const RoundTrip whole = measure(500'000);
    Compare("read " + what, whole.Read, "a tenth of them", tenth.Read, 12);
    Compare("write " + what, whole.Write, "a tenth of them", tenth.Write, 12);
}

/// An index is read once, when its archive is opened, and finds the processor's caches full of other data. A small
/// one read over and over would stay in them and look faster than it is.
void EvictCaches() {
    constexpr std::size_t LargerThanAnyCache = 256 << 20;
    static Bytes other(LargerThanAnyCache);
    for (std::size_t at = 0; at < other.size(); at += 64)
        ++other[at];
}

RoundTrip MeasureFat(std::size_t count) {
    const GameProfile& profile = GameProfile::Of(GameType::VT5);
    std::mt19937_64 hashes(1);
    std::vector<FatEntry> entries;
    while (entries.size() < count)
        entries.push_back(FatEntry::Stored(hashes(), entries.size() * 64, 64, profile));
    FatIndex index;
    index.Merge(std::move(entries));

    const TempFolder folder;
    const double write = Seconds(9, [&] { CreateNewFat(folder / "patch.fat", index, profile); });
    const double read = Seconds(
        9, [&] { FatIndex::Read(File::OpenRead(folder / "patch.fat"), profile); }, EvictCaches);
    return {read, write};
}

RoundTrip MeasureObjectFile(std::size_t count) {
    const BinaryObjectFile file{ManyObjects(count)};
    const Bytes bytes = file.Serialize();
    // Freeing the last tree is no part of decoding, and costs a good part as much. The allocator would finish
    // freeing it only on the next large request, deep inside the next decoding.
    std::optional<BinaryObjectFile> decoded;
    const double read = Seconds(
        9, [&] { decoded = BinaryObjectFile::Deserialize(bytes); },
        [&] {
            decoded.reset();
            ::malloc_trim(0);
        });
    return {read, Seconds(9, [&] { file.Serialize(); })};
}

std::uint64_t BytesReadSoFar() {
    std::string label;
    std::uint64_t count = 0;
    std::ifstream("/proc/self/io") >> label >> count;
    Require(label == "rchar:", "the kernel to count what a process reads");
    return count;
}

const Benchmark Indexes("Game: FAT index", [] { CompareWithATenth("500,000 entries", MeasureFat); });

const Benchmark Objects("Game: object file", [] { CompareWithATenth("500,000 objects", MeasureObjectFile); });

const Benchmark Verification("Game: verification", [] {
    const TempFolder folder;
    Game game = SampleGames::SampleGame(GameType::VT5).Build(folder / "game");
    const std::vector<fs::path> dats = Helpers::FindFilesBelow(game.DataFolder(), ".dat");
    for (const fs::path& dat : dats)
        fs::resize_file(dat, (4ULL << 30) / dats.size());
    WriteGameDigests(folder.Path(), game);

    const std::uint64_t before = BytesReadSoFar();
    Require(VerifyPatchFiles(game, {.BaseDir = folder.Path()}) == GameStatus::Good, "the game to verify");
    const std::uint64_t read = BytesReadSoFar() - before;
    const double allowanceForSmallFiles = 0.05;
    Limit("read per DAT of a game with 4 GiB of them",
          static_cast<double>(read) / 1e6 / static_cast<double>(dats.size()), 10 + allowanceForSmallFiles, "MB");
});

}  // namespace
