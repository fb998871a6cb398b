/*
 * Checks the pair of index (fat) and data (dat) that makes up a game archive. The parameterized
 * tests run on a sample game of each edition: they read entries of each compression, then change
 * an archive as an install does and restore it from its backup. The others pin the index's byte
 * layout, its tolerance of disordered entries, the hashing of names and the conditions under which
 * a skip pack may be reused.
 */
#include <gmock/gmock.h>

#include "Builders/Files.h"
#include "Builders/TempFolder.h"
#include "KelvaneDataCore/Foundation/Text.h"
#include "KelvaneDataCore/Game/ArchiveBackup.h"
#include "KelvaneDataCore/Game/GameArchive.h"
#include "KelvaneDataCore/Game/NameHash.h"
#include "KelvaneDataCore/Game/SkipPack.h"
#include "SampleGames/SampleCore.h"
#include "SampleGames/SampleGame.h"
#include "Support/Editions.h"
#include "Support/Snapshot.h"

using namespace Builders;
using namespace KelvaneDataCore;
using namespace SampleGames;
using namespace TestSupport;
using testing::StartsWith;
namespace fs = std::filesystem;

namespace {

class GameArchives : public EditionTest {
protected:
    /// What an install does to an archive, by hand.
    void AppendAndPointAt(std::string_view gamePath, std::string_view content) const {
        File dat = File::OpenReadWrite(Archive.Dat);
        // The marker goes to the next aligned offset behind the shipped data, so nothing that an
        // old index points to is overwritten.
        dat.Write(Align(dat.Size(), DatAlignment), AsBytes(Profile.InstallMarker));
        FatIndex index = GameArchive::Current(Archive, Profile).Index();
        // The entry takes the dat's size after the marker as its offset. The content is written at
        // that same size, so nothing may be appended between the two steps. Merging replaces an
        // entry that has the same hash.
        index.Merge({FatEntry::Stored(FileNameToHash(gamePath, Profile.Type), dat.Size(), content.size(), Profile)});
        dat.Write(dat.Size(), AsBytes(content));
        CreateNewFat(Archive.Fat, index, Profile);
    }

    std::string Read(const fs::path& fat, std::string_view gamePath) const {
        return std::string(AsText(GetFileFromDat(fat, gamePath, Profile)));
    }

    // Members are initialized in the order of their declaration: Profile refers into Sample, and
    // Archive needs both, so the three must not be reordered.
    SampleCore Sample{GetParam()};
    const GameProfile& Profile = Sample.Core.Game.Profile;
    const ArchiveFiles Archive{Sample.Data(MainArchive(Profile))};
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Editions, GameArchives, EditionTest::All(), EditionTest::Tag);

TEST_P(GameArchives, VerifyAndGiveBackEveryKindOfEntry) {
    ASSERT_EQ(Sample.Core.VerifyPatchFiles(), GameStatus::Good);
    const Game& game = Sample.Core.Game;
    // The patch archive heads the list, and the paths in the list are relative to the game's root.
    EXPECT_EQ(game.Root() / game.FatNameHashes.front().Archive, game.PatchFatPath);
    EXPECT_EQ(game.Root() / game.FindArchiveOf(StoredFile)->Archive, Archive.Fat);

    const GameArchive archive = GameArchive::Current(Archive, Profile);
    const std::tuple<const char*, Compression, const char*> entries[] = {
        {StoredFile, Compression::Stored, "<Graphics"},
        {LzoFile, Compression::Lzo1x, "rain = "},
        {"UI/Hud.xml", Compression::Lz4, "<Hud"},
    };
    for (const auto& [gamePath, scheme, start] : entries) {
        const FatEntry* entry = archive.Index().Find(FileNameToHash(gamePath, Profile.Type));
        ASSERT_NE(entry, nullptr) << gamePath;
        EXPECT_EQ(entry->CompressionScheme, scheme) << gamePath;
        EXPECT_THAT(Read(Archive.Fat, gamePath), StartsWith(start));
    }
    // A path that the index lacks gives empty content, not an exception.
    EXPECT_EQ(Read(Archive.Fat, "missing.xml"), "");
}

TEST_P(GameArchives, ComeBackByteForByteFromTheirBackup) {
    const Snapshot shipped = TakeSnapshot(Sample.Root());
    CreatePlevBak(Archive);
    AppendAndPointAt(LzoFile, "changed");
    EXPECT_EQ(Read(Archive.Fat, LzoFile), "changed");
    // The backup's index still leads to the old text, because the change was appended to the dat
    // and left the earlier bytes in place.
    EXPECT_THAT(Read(Archive.Backup, LzoFile), StartsWith("rain = "));

    EXPECT_TRUE(RestoreOnlyPlevBakBackup(Archive, Profile));
    // The snapshot covers the whole game folder, so the restore has to cut the dat back and remove
    // the backup as well.
    EXPECT_EQ(TakeSnapshot(Sample.Root()), shipped);
}

TEST(FatIndex, HasTheDocumentedLayout) {
    const std::pair<GameType, const char*> cases[] = {
        {GameType::VT2, "32544146 05000000 01000000 07000000         2000000000000000 03000000 00000000 00"},
        {GameType::VT4, "32544146 09000000 01000000 0700000000000000 2000000000000000 03000000 00000000 00"},
        {GameType::VT6, "32544146 0B000000 01000000 0700000000000000 2000000000000000 03000000 03000000 00"},
    };
    for (const auto& [type, hex] : cases) {
        const GameProfile& profile = GameProfile::Of(type);
        FatIndex index;
        // Both entries have hash 7 and the later one wins: the expected bytes hold one entry with
        // offset 32, written as 20 hexadecimal, and size 3. Numbers are little-endian, and VT2
        // stores the hash in four bytes where the others use eight.
        index.Merge({FatEntry::Stored(7, 0, 1, profile), FatEntry::Stored(7, 32, 3, profile)});
        EXPECT_EQ(index.Serialize(profile), StringToByteArray(hex));
        EXPECT_THROW(FatIndex::Parse(StringToByteArray(hex), GameProfile::Of(GameType::VT5)), FormatError);
    }
    // The header promises 0xFFFFFFFF entries and then ends. That has to be a FormatError and not a
    // failure to allocate room for them.
    EXPECT_THROW(FatIndex::Parse(StringToByteArray("32544146 0A000000 FFFFFFFF"), GameProfile::Of(GameType::VT5)),
                 FormatError);
}

TEST(FatIndex, ReadsTheFileAsItParsesTheBytesAndPutsStrayEntriesInOrder) {
    const GameProfile& profile = GameProfile::Of(GameType::VT5);
    std::vector<FatEntry> entries;
    for (std::uint64_t hash = 0; hash < 10'000; ++hash)
        entries.push_back(FatEntry::Stored(hash, hash * 16, 16, profile));
    FatIndex sorted;
    sorted.Merge(entries);
    const Bytes shipped = sorted.Serialize(profile);

    // Out of order, and twice the same hash, just where a reader that takes 4096 entries at a time moves on.
    const auto entry = [&](Bytes& bytes, std::ptrdiff_t index) { return bytes.begin() + 12 + index * 25; };
    // With a header of 12 bytes and entries of 25, entry 4095 starts at byte 102,387 and entry
    // 4096 at 102,412. Hash and index are the same number in the shipped order.
    Bytes swapped = shipped;
    std::swap_ranges(entry(swapped, 4095), entry(swapped, 4096), entry(swapped, 4096));
    Bytes repeated = shipped;
    // The eight bytes copied are the hash alone. Entry 4096 then claims hash 4095 but keeps its
    // own offset, 65,536, while the true entry 4095 has 65,520.
    std::copy_n(entry(repeated, 4095), 8, entry(repeated, 4096));

    const TempFolder folder;
    const auto read = [&](const Bytes& bytes) {
        WriteFile(folder / "patch.fat", bytes);
        FatIndex index = FatIndex::Read(File::OpenRead(folder / "patch.fat"), profile);
        EXPECT_EQ(index.Entries(), FatIndex::Parse(bytes, profile).Entries());
        return index;
    };
    EXPECT_EQ(read(shipped).Entries(), sorted.Entries());
    EXPECT_EQ(read(swapped).Entries(), sorted.Entries());
    const FatIndex withRepeat = read(repeated);
    EXPECT_EQ(withRepeat.Entries().size(), entries.size() - 1);
    // Of two entries with one hash, the later in the file is kept.
    EXPECT_EQ(withRepeat.Find(4095)->Offset, 4096 * 16U);

    // One copy ends inside the header, the other one byte before the end of the last entry.
    for (const Bytes& damaged :
         {Bytes(shipped.begin(), shipped.begin() + 8), Bytes(shipped.begin(), shipped.end() - 1)}) {
        WriteFile(folder / "patch.fat", damaged);
        EXPECT_THROW(FatIndex::Read(File::OpenRead(folder / "patch.fat"), profile), FormatError);
    }
}

TEST(FileNameToHash, TakesTheHashOfAnUnknownFileFromItsName) {
    // This is the well-known check value of CRC-32 for these nine digits.
    EXPECT_EQ(FileNameToHash("123456789", GameType::VT2), 0xCBF43926);
    EXPECT_EQ(FileNameToHash("__Unknown/xbt/00AB12CD34EF5678.xbt", GameType::VT5), 0x00AB12CD34EF5678U);
    // The prefix is recognized in lower case and with backslashes, but "name" is no hexadecimal
    // number, so the hash is 0.
    EXPECT_EQ(FileNameToHash("__unknown\\xbt\\name.xbt", GameType::VT5), 0U);
}

TEST(SkipPack, IsStaleUnlessItFitsTheDatAndTheBlobsWanted) {
    const SampleCore sample;
    const GameProfile& profile = sample.Core.Game.Profile;
    const ArchiveFiles archive(sample.Data("patch.fat"));
    const SkipPackRecord blob{"ModifiedFilesVT5", "Mod.a3", "a.prepacked.dat", "digest"};
    const SkipPackRecord changed{"ModifiedFilesVT5", "Mod.a3", "a.prepacked.dat", "other digest"};

    SkipPack{fs::file_size(archive.Dat), {blob}}.Write(archive, profile);
    // What the pack holds must be among the blobs wanted; a further wanted blob does not make it
    // stale. The two records differ in the digest alone, which is enough to refuse the pack below.
    EXPECT_TRUE(SkipPack::ReadIfValid(archive, {changed, blob}, profile));
    EXPECT_FALSE(SkipPack::ReadIfValid(archive, {changed}, profile));

    // One byte of difference in the recorded dat size makes the pack stale, even with a matching
    // blob.
    SkipPack{fs::file_size(archive.Dat) + 1, {blob}}.Write(archive, profile);
    EXPECT_FALSE(SkipPack::ReadIfValid(archive, {blob}, profile));

    // Content that cannot be read counts as stale and must not throw.
    WriteFile(archive.SkipPack, "Plev and nonsense");
    EXPECT_FALSE(SkipPack::ReadIfValid(archive, {blob}, profile));
}
