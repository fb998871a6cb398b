/*
 * Checks that DatWriter, alone or behind a DatWriteQueue, leaves on disk the bytes it was given,
 * each part at its reserved offset. Offsets are reserved on one thread before the parallel writes
 * begin, so the expected file can be built in advance. A write that fails is reported to later
 * writers and once more by Finish.
 */
#include <gtest/gtest.h>

#include "Builders/Files.h"
#include "Builders/TempFolder.h"
#include "KelvaneDataCore/Foundation/Parallel.h"
#include "KelvaneDataCore/Install/DatWriteQueue.h"
#include "KelvaneDataCore/Install/InstallError.h"

using namespace Builders;
using namespace KelvaneDataCore;

TEST(DatWriteQueue, PutsThePartsOfManyThreadsInTheirPlacesWithZerosBetween) {
    const TempFolder folder;
    const std::filesystem::path path = folder / "patch.dat";
    WriteFile(path, "game");
    DatWriter dat(path);
    std::vector<Bytes> parts;
    std::vector<std::uint64_t> offsets;
    Bytes expected = ToBytes("game");
    for (std::size_t index = 0; index < 3000; ++index) {
        // Sizes run from 1 to 40 bytes: index 5 gives 1 + 35 % 40 = 36, and index 40 is back at 1.
        // Such uneven sizes leave gaps of different lengths between the parts.
        parts.emplace_back(1 + index * 7 % 40, static_cast<std::uint8_t>(index));
        offsets.push_back(dat.Reserve(parts.back().size()));
        // Growing up to the reserved offset fills the gap before this part with zeros, which the
        // file must hold as well.
        expected.resize(offsets.back());
        expected.insert(expected.end(), parts.back().begin(), parts.back().end());
    }
    {
        // The largest part has 40 bytes, so each fits the limit by itself, while all 3,000 come to
        // 61,500 bytes and cannot be held at once.
        DatWriteQueue queue(dat, 200);  // so small that the threads wait for the writer
        ForEachParallel(parts.size(), 8, [&](std::size_t index) { queue.Write(offsets[index], parts[index]); });
        queue.Finish();
    }
    EXPECT_EQ(ReadAllBytes(path), expected);
}

TEST(DatWriteQueue, TellsAFailedWriteToThoseWhoWriteNextAndToTheEnd) {
    const TempFolder folder;
    WriteFile(folder / "patch.dat", "game");
    DatWriter dat(folder / "patch.dat");
    DatWriteQueue queue(dat, 100);
    // This call stands outside the try blocks: the queue has to accept the part, and the failure
    // comes to light later.
    queue.Write(std::uint64_t{1} << 60, ToBytes("beyond what a file can hold"));
    // Whoever meets the failure is told that it was the DAT's, not that of the file it was writing itself.
    const auto namesTheDat = [](const InstallError& error) { EXPECT_EQ(error.Failure.File, "patch.dat"); };
    try {
        // How soon the failure gets back to the writers is not fixed, hence the many attempts. The
        // first one that throws ends the loop.
        for (int attempt = 0; attempt < 1000; ++attempt)
            queue.Write(4, ToBytes("next"));
        ADD_FAILURE() << "the writers were not told";
    } catch (const InstallError& error) {
        namesTheDat(error);
    }
    try {
        // The failure is not used up by the write that reported it; Finish has to report it again.
        queue.Finish();
        ADD_FAILURE() << "the end was not told";
    } catch (const InstallError& error) {
        namesTheDat(error);
    }
}

TEST(DatWriter, WaitsForTheDiskWithoutHangingOnAPartLargerThanItsLead) {
    const TempFolder folder;
    const std::filesystem::path path = folder / "patch.dat";
    WriteFile(path, "game");
    Bytes expected = ToBytes("game");
    {
        DatWriter dat(path);
        // One part larger than all that may wait for the disk, then enough small ones to make it flush again and again.
        const Bytes large(65 << 20, 7);
        expected.resize(dat.Append(large));
        expected.insert(expected.end(), large.begin(), large.end());
        // Each part is filled with a value of its own, so a part that is lost, doubled or
        // misplaced shows in the comparison.
        for (std::size_t index = 0; index < 40; ++index) {
            const Bytes part(1 << 20, static_cast<std::uint8_t>(index));
            expected.resize(dat.Append(part));
            expected.insert(expected.end(), part.begin(), part.end());
        }
        dat.Flush();
    }
    EXPECT_EQ(ReadAllBytes(path), expected);
}
