
/*
 * Installs made-up packages into a small sample game and compares what the game then holds with
 * what the packages asked for. A case adds packages, selects them, packs, and reads single files
 * back out of the game's archives, while snapshots of the whole folder show what else changed.
 * Restore has to bring back the shipped state, and the loops over several package forms rely on it
 * to begin each round with an untouched game. Failures are checked by the returned PackOutcome and
 * by the captured log.
 */
#include <random>
#include <ranges>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "Builders/Files.h"
#include "Builders/ImageBuilder.h"
#include "Builders/ModPackBuilder.h"
#include "Builders/ObjectBuilder.h"
#include "Builders/PrepackedBuilder.h"
#include "Builders/RarWriter.h"
#include "Builders/SevenZip.h"
#include "Builders/ZipForms.h"
#include "KelvaneDataCore/Formats/DecodingMemory.h"
#include "KelvaneDataCore/Foundation/Helpers.h"
#include "KelvaneDataCore/Foundation/Text.h"
#include "KelvaneDataCore/Game/GameArchive.h"
#include "KelvaneDataCore/Game/InstallState.h"
#include "KelvaneDataCore/Packages/InstalledPackages.h"
#include "KelvaneDataCore/Packages/PackageArchive.h"
#include "SampleGames/SampleCore.h"
#include "SampleGames/SampleGame.h"
#include "Support/CapturedLog.h"
#include "Support/Editions.h"
#include "Support/MixedPackage.h"
#include "Support/Snapshot.h"

using namespace Builders;
using namespace KelvaneDataCore;
using namespace SampleGames;
using namespace TestSupport;
using enum PackResult;
using testing::HasSubstr;
using testing::Not;
using testing::Optional;
using testing::StartsWith;
namespace fs = std::filesystem;

namespace {

// Reads the templates file back from the game, finds the object whose Id is 3 and returns its
// Health as text. The search compares the encoded bytes of the Id, which is why the number is
// first turned into a field. The file, the object and its Health have to exist.
std::string HealthOfEntity3(const SampleCore& sample) {
    const BinaryObjectFile file = BinaryObjectFile::Deserialize(AsBytes(sample.GameFile(TemplatesFile).value()));
    const BinaryField id = Field("Id", FieldType::UInt32, "3");
    const BinaryObject* entity = file.Root.GetDescendantField(id.Hash, id.Value);
    return FieldTypeConv::Deserialize(FieldType::Float32, *entity->GetDescendantFieldValue(Name("Health").Hash));
}

// The content of the file is the name of its package, so a test can tell from the installed bytes
// which package won a path. What is passed as `more` goes inside the pair, as a list of archives
// or the overwrite mark does.
PackageBuilder Plain(const std::string& name, const std::string& target, const std::string& more = {}) {
    return PackageBuilder(name).Info("<Pairs>" + Pair("file", target, more) + "</Pairs>").File("file", name);
}

// "data/blob" is a stem and not a whole file name: the blob itself appears in messages as
// data/blob.prepacked.dat.
PackageBuilder WithBlob(const Prepacked& blob) {
    return blob.AddTo(PackageBuilder("Blob").Info(), "data/blob");
}

// The separator closes one element and opens the next, so two names give two ToDatFile elements
// within a single ToDatFiles.
std::string To(const std::vector<std::string>& archives) {
    return "<ToDatFiles><ToDatFile>" + Join(archives, "</ToDatFile><ToDatFile>") + "</ToDatFile></ToDatFiles>";
}

class Install : public EditionTest {};

class PackArchives : public testing::Test {
protected:
    // Set to four whatever the machine offers, so packages are worked on side by side and the
    // results below must not depend on which thread is done first.
    PackArchives() { Sample.Core.Threads.Packing = 4; }

    SampleCore Sample;
    // Gathers the log over the whole test, across several installs. Where a check is about one
    // install alone, the test opens another CapturedLog around it.
    const CapturedLog Log;
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Editions, Install, EditionTest::All(), EditionTest::Tag);

// Takes an install through its whole life: pack, pack again, restore. The value 111 is woven into
// the package, so the checks look for it in each kind of place that a package can reach: archives,
// a library's text and resources, loose files and the settings beside the executable.
TEST_P(Install, PutsEveryKindOfFileInPlaceAndRestoresTheGameByteIdentical) {
    SampleCore sample(GetParam());
    const Game& game = sample.Core.Game;
    sample.Add("Mixed.a3", MixedPackage(GetParam(), "111", "blob"));
    sample.Select({"Mixed.a3"});
    const Snapshot shipped = TakeSnapshot(sample.Root());
    // Asked before packing. The list has to name the archives that the selection is going to
    // change, and asking must not leave backups behind, as the next check shows.
    EXPECT_THAT(sample.Core.GetDATEditList(),
                testing::ElementsAre(game.Profile.PatchArchive(), "worlds/installpkg.fat"));
    EXPECT_FALSE(sample.Core.HasBackups());

    ASSERT_EQ(sample.Core.Pack(true).Result, Installed);
    EXPECT_EQ(sample.GameFile(StoredFile), "plain 111");
    EXPECT_EQ(sample.GameFile("new\\111.txt"), "plain 111");
    EXPECT_EQ(sample.GameFile("worlds\\new.txt", "worlds/installpkg.fat"), "plain 111");
    EXPECT_EQ(sample.GameFile(LzoFile), "first blob");
    EXPECT_EQ(sample.GameFile("blob\\second.txt"), "second blob");
    EXPECT_THAT(sample.GameFile(Lz4File, MainArchive(game.Profile)), Optional(StartsWith("<Hud")));
    EXPECT_EQ(HealthOfEntity3(sample), "111");
    EXPECT_THAT(ReadText(sample.Root() / Library), HasSubstr("ShadowRange=111"));
    EXPECT_THAT(ResourceText(ReadAllBytes(sample.Root() / Library), LibraryResource), StartsWith("splash 111"));
    EXPECT_EQ(ReadText(sample.Root() / "mods/111/readme.txt"), "plain 111");
    EXPECT_EQ(ReadText(game.ExePath() += ".ini"), "plain 111");
    const std::string credits = sample.GameFile("credits.xml").value_or("");
    // A text that is not found gives the largest position there is. With Kelvane's credits in
    // place they stand before the game's own and the comparison is true. Without them the largest
    // position is compared with a smaller one and the result is false, which is what VT2 has to
    // give.
    EXPECT_EQ(credits.find("Packed with Kelvane") < credits.find("A sample game"), GetParam() != GameType::VT2);
    EXPECT_FALSE(fs::exists(sample.Data("patch_chn.fat")));
    EXPECT_EQ(ReadInstallState(sample.Root()), InstallState::Finished);
    EXPECT_TRUE(InstalledPackages::Read(game));

    // Taken while the package is installed. If the second run built on the archives of the first
    // and not on the shipped ones, its parts would be appended once more and the two snapshots
    // would differ.
    const Snapshot installed = TakeSnapshot(sample.Root());
    sample.Select({"Mixed.a3"});
    ASSERT_EQ(sample.Core.Pack(true).Result, Installed);
    EXPECT_EQ(TakeSnapshot(sample.Root()), installed) << "packing twice differs from packing once";

    EXPECT_TRUE(sample.Core.HasBackups());
    sample.Core.Restore();
    EXPECT_EQ(TakeSnapshot(sample.Root()), shipped);
}

TEST_F(PackArchives, LeavesNothingBehindAfterAnInstallOfNothingIsRestored) {
    const Snapshot shipped = TakeSnapshot(Sample.Root());
    ASSERT_EQ(Sample.Install({}), Installed);
    EXPECT_TRUE(Sample.Core.HasBackups()) << "the record of an empty install is still a change to the game";
    Sample.Core.Restore();
    // Restoring has to remove the record of the install too, or a restored game would still count
    // as changed.
    EXPECT_FALSE(Sample.Core.HasBackups());
    EXPECT_EQ(TakeSnapshot(Sample.Root()), shipped);
}

// The order in the archive is not that of the selection: A comes first in the selection, but its
// rule yields a replaced file and so goes last, while the blob of D moves to the front.
TEST_F(PackArchives, AppendsMarkerBlobsFilesAndReplacedFilesInThatOrderAndAligned) {
    const std::string shipped = ReadText(Sample.Data("patch.dat"));
    Sample.Add("A.a3", PackageBuilder("A").Replace(HealthRule("5")));
    Sample.Add("B.a3", Plain("B file", "b.txt"));
    Sample.Add("C.a3", Plain("C file", "c.txt"));
    Sample.Add("D.a3", WithBlob(Prepacked::Of({{"d.txt", "D blob"}}, GameType::VT5)));
    ASSERT_EQ(Sample.Install({"A.a3", "B.a3", "C.a3", "D.a3"}), Installed);

    std::string expected = shipped;
    // Each piece begins at the next multiple of 16, with zeros before it: an archive of 100 bytes
    // would be filled up to 112. The replaced file is read from the installed game, so this test
    // settles where it lies and not what is in it.
    for (const std::string& next :
         std::vector<std::string>{"Halvenor mod starts here.", "B file", "C file", *Sample.GameFile(TemplatesFile)}) {
        expected.resize(Align(expected.size(), 16));
        expected += next;
        // The marker is 25 characters long, and seven zeros bring it to 32, the next multiple of
        // 16, where the blob begins.
        if (next.starts_with("Halvenor"))
            expected += std::string(7, '\0') + "D blob";
    }
    // Compared inside EXPECT_TRUE because EXPECT_EQ would print both archives in full when they
    // differ.
    EXPECT_TRUE(ReadText(Sample.Data("patch.dat")) == expected);
    EXPECT_THAT(Log.Text(), HasSubstr("THREAD 1 - SUBTHREAD 2 - Wrote file file >>> b.txt"));
}

TEST_F(PackArchives, LetsOverwritingFilesWinWhereTheyShareAnArchive) {
    const std::string overwrite = "<Overwrite>true</Overwrite>";
    Sample.Add("A.a3", Plain("A", "x.txt", overwrite + To({"patch.fat", "common.fat"})));
    Sample.Add("B.a3", Plain("B", "x.txt", overwrite + To({"common.fat"})));
    Sample.Add("C.a3", Plain("C", "x.txt", To({"patch.fat", "worlds\\installpkg.fat", "absent.fat", "patch.dat"})));
    Sample.Add("D.a3", Plain("D", "x.txt"));

    const Snapshot shipped = TakeSnapshot(Sample.Root());
    // D names no archive and so goes into patch.fat, where C puts the same path. Neither has the
    // overwrite mark, so nothing decides between them and the selection is turned down with the
    // game unchanged.
    EXPECT_EQ(Sample.Install({"C.a3", "D.a3"}), SelectionNotVerified);
    EXPECT_EQ(TakeSnapshot(Sample.Root()), shipped);

    ASSERT_EQ(Sample.Install({"A.a3", "B.a3", "C.a3"}), Installed);
    // In patch.fat A meets C and wins by its overwrite mark. In common.fat both A and B have the
    // mark, and B, the later one in the selection, stays. C keeps installpkg.fat, where it has no
    // rival.
    EXPECT_EQ(Sample.GameFile("x.txt"), "A");
    EXPECT_EQ(Sample.GameFile("x.txt", "common.fat"), "B");
    EXPECT_EQ(Sample.GameFile("x.txt", "worlds/installpkg.fat"), "C");
    EXPECT_THAT(Log.Text(), HasSubstr("File absent.fat doesn't exist, skipping..."));

    // D does not use common.fat, which the previous selection had changed. The new install
    // therefore has to put its shipped bytes back and leave no backup of it.
    ASSERT_EQ(Sample.Install({"D.a3"}), Installed);
    EXPECT_EQ(TakeSnapshot(Sample.Root()).at("data_final/pc/common.dat"), shipped.at("data_final/pc/common.dat"));
    EXPECT_FALSE(fs::exists(Sample.Data("common.fat.plevBak")));
}

TEST_F(PackArchives, CopiesFromGameArchivesAsTheyWereShipped) {
    Sample.Add("A.a3", Plain("A", LzoFile));
    Sample.Add("B.a3",
               PackageBuilder("B").Info(
                   "<Pairs>" +
                   Pair(LzoFile, "copy.lua", "<FromDatFile>patch.fat</FromDatFile>" + To({"worlds/installpkg.fat"})) +
                   Pair("absent", "absent.lua") + "</Pairs>"));
    ASSERT_EQ(Sample.Install({"A.a3"}), Installed);
    // B copies the very file that A overwrites, in a game where A is installed already. The copy
    // still has to begin with the shipped "rain = ", so the source must be neither the earlier
    // install's version nor the one written in this run.
    ASSERT_EQ(Sample.Install({"A.a3", "B.a3"}), Installed);
    EXPECT_THAT(Sample.GameFile("copy.lua", "worlds/installpkg.fat"), Optional(StartsWith("rain = ")));
    EXPECT_EQ(Sample.GameFile("absent.lua"), std::nullopt);
    EXPECT_THAT(Log.Text(), HasSubstr("File absent was not found in a3 package."));
}

TEST_F(PackArchives, FillsTheLongestMarkerEvenAcrossThePortionsOfALargeFile) {
    // The first marker is also the beginning of all the others. Where several match, the longest
    // has to be taken; otherwise "zero" would be written over the front of the marker for option 7
    // and leave its tail standing.
    const std::string markers =
        "**KelvaneOption**|**KelvaneOption**1**|**KelvaneOption**7**|**KelvaneOption**8**|**KelvaneOption**DiceRollID**"
        "d**";
    // Values are padded with spaces to the length of their marker, so the file keeps its size:
    // "seven" has 5 characters, its marker 20, which leaves 15 spaces. The é turns into a question
    // mark, and the 27 characters meant for option 8 do not fit, so that marker stays.
    const std::string filled =
        "zero             |on?                 |seven               |**KelvaneOption**8**|18446744073709551615         "
        "   ";
    // One run of markers is 113 characters long. Being odd, it shifts against portions whose size
    // is a power of two, so over five million characters their borders cut the markers at ever
    // different points.
    std::string large;
    while (large.size() < 5'000'000)
        large += markers;
    // The roll has the same lower and upper bound, so its result is known beforehand. The bound is
    // the largest number of 64 bits, which also shows that nothing on the way narrows it. "small"
    // is installed twice, under two endings.
    Sample.Add("A.a3", PackageBuilder("A")
                           .Info("<Pairs>" + Pair("small", "small.txt") + Pair("small", "sound.wem") +
                                 Pair("large", "large.txt") + Pair("none", "none.txt") + R"(</Pairs><Options>
                                   <Option ID="0" name="n"><option name="v" value="zero" value1="oné"/></Option>
                                   <Option ID="7" name="n"><option name="v" value="seven"/></Option>
                                   <Option ID="8" name="n"><option name="v" value="far too long for its marker"/></Option>
                                 </Options>
                                 <Dice><Roll ID="d" Min="18446744073709551615" Max="18446744073709551615"/></Dice>)")
                           .File("small", markers)
                           .File("large", large)
                           .File("none", "no marker"));
    ASSERT_EQ(Sample.Install({"A.a3"}), Installed);
    EXPECT_EQ(Sample.GameFile("small.txt"), filled);
    // Same source as small.txt, but a target ending in .wem is copied as it is, markers included.
    // The target's name decides, not the content.
    EXPECT_EQ(Sample.GameFile("sound.wem"), markers);
    EXPECT_TRUE(Sample.GameFile("large.txt") == ReplaceAll(large, markers, filled));
    EXPECT_THAT(Log.Text(), HasSubstr("Binary replace in file small failed - replacing value is bigger than source"));
    // The three are small.txt, large.txt and none.txt. The message comes once for a file and not
    // for each of the many markers in the large one, and even for the file that has no marker.
    EXPECT_EQ(SearchAll(AsBytes(Log.Text()), AsBytes("bigger than source")).size(), 3) << "one for each file searched";
}

TEST_F(PackArchives, KeepsTheGameFileWhenARuleFailsAndForgetsTheFailureAfterwards) {
    // The game already has an Entity with the Id 3, and addNode asks for another one beside it.
    const std::string duplicate = "<Replaces><Replace RequiredFile='" + std::string(TemplatesFile) + R"('>
        <object name="Entity" addNode="1"><primaryKey name="Id" type="UInt32">3</primaryKey></object></Replace></Replaces>)";
    // "plenty" is no number, so it cannot become the value of a Float32 field and the rule fails.
    Sample.Add("Bad.a3", PackageBuilder("Bad").Replace(HealthRule("plenty")));
    Sample.Add("Twice.a3", PackageBuilder("Twice").Replace(duplicate));
    Sample.Add("Good.a3", PackageBuilder("Good").Replace(HealthRule("5")));

    Sample.Select({"Bad.a3"});
    const PackOutcome failed = Sample.Core.Pack(false);
    EXPECT_EQ(failed.Result, ReplaceFailed);
    EXPECT_EQ(failed.LastFailure, (ReplaceFailure{"Bad.a3", std::string(TemplatesFile)}));
    // 100 is the Health as shipped. The failed rule must not leave a half-edited file in its
    // place, nor may the packages be recorded as installed.
    EXPECT_EQ(HealthOfEntity3(Sample), "100");
    EXPECT_FALSE(InstalledPackages::Read(Sample.Core.Game));

    Sample.Select({"Twice.a3"});
    // Runs on the same core as the failure before it. The result has to be DuplicateId and not the
    // ReplaceFailed of the earlier run.
    const PackOutcome duplicated = Sample.Core.Pack(false);
    EXPECT_EQ(duplicated.Result, DuplicateId);
    EXPECT_THAT(duplicated.DuplicateIdPackages, testing::ElementsAre("Twice.a3"));

    // Credits come along although the rule brings a game file of its own.
    Sample.Select({"Good.a3"});
    EXPECT_EQ(Sample.Core.Pack(true).Result, Installed);
    EXPECT_EQ(HealthOfEntity3(Sample), "5");
    EXPECT_THAT(Sample.GameFile("credits.xml"), Optional(HasSubstr("Packed with Kelvane")));
}

TEST_F(PackArchives, AppliesRulesToTheGamesOwnFileWhateverWasInstalledBefore) {
    Sample.Add("Add.a3",
               PackageBuilder("Add").Replace("<Replaces><Replace RequiredFile='" + std::string(TemplatesFile) +
                                             R"('><object name="Entity" addNode="1">
        <primaryKey name="Id" type="UInt32">99</primaryKey></object></Replace></Replaces>)"));
    const BinaryField added = Field("Id", FieldType::UInt32, "99");
    for (const char* time : {"first", "second"}) {
        ASSERT_EQ(Sample.Install({"Add.a3"}), Installed) << time;
        const BinaryObjectFile file = BinaryObjectFile::Deserialize(AsBytes(Sample.GameFile(TemplatesFile).value()));
        // The rule adds an Entity with the Id 99. If the second install applied it to the file
        // that the first one wrote, there would be two of them, or the rule would be refused as a
        // duplicate. An Entity without an Id is passed over by the null check.
        EXPECT_EQ(std::ranges::count_if(file.Root.GetDescendantChild(Name("Entity").Hash),
                                        [&](const BinaryObject* entity) {
                                            const Bytes* id = entity->GetField(added.Hash);
                                            return id && *id == added.Value;
                                        }),
                  1)
            << time;
    }
}

TEST_F(PackArchives, LeavesOutTheFilesAndArchivesOfOptionsNotChosen) {
    Sample.Add("A.a3", PackageBuilder("A")
                           .Info("<Pairs>" + Pair("file", "chosen.txt") +
                                 Pair("file", "other.txt", "<Option>1|b</Option>" + To({"common.fat"})) +
                                 R"(</Pairs><Options><Option ID="1" name="n">
                                     <option name="a" value="a"/><option name="b" value="b"/></Option></Options>)")
                           .File("file", "content"));
    Sample.Select({"A.a3"});
    // No option was chosen, so option 1 stands at its first value, a, and the pair that asks for
    // 1|b drops out. It was the only one to name common.fat, so that archive must be neither
    // listed here nor backed up later.
    EXPECT_THAT(Sample.Core.GetDATEditList(), testing::ElementsAre("patch.fat"));
    ASSERT_EQ(Sample.Core.Pack(false).Result, Installed);
    EXPECT_EQ(Sample.GameFile("chosen.txt"), "content");
    EXPECT_EQ(Sample.GameFile("other.txt"), std::nullopt);
    EXPECT_FALSE(fs::exists(Sample.Data("common.fat.plevBak")));
}

TEST_F(PackArchives, RefusesTwoTemplatesFilesBeforeItChangesAnything) {
    const std::string target(TemplatesFile), overwrite = "<Overwrite>true</Overwrite>";
    // Elsewhere the overwrite mark settles who wins a shared path. For the templates file it does
    // not help, and neither does putting the two into different archives, patch.fat for A and
    // common.fat for B.
    Sample.Add("A.a3", Plain("A", target, overwrite));
    Sample.Add("B.a3", Plain("B", target, overwrite + To({"common.fat"})));
    const Snapshot shipped = TakeSnapshot(Sample.Root());
    EXPECT_EQ(Sample.Install({"A.a3", "B.a3"}), Failed);
    EXPECT_THAT(Log.Text(), HasSubstr("More than one selected package installs " + target));
    EXPECT_EQ(TakeSnapshot(Sample.Root()), shipped);
}

TEST_F(PackArchives, LeavesACachedBlobWhereItIsUntilItsIndexChanges) {
    // Returns the log of this one install. A log kept over all of them would still hold the first
    // "Wrote prepacked file" when the second install is checked for its absence.
    const auto installBlob = [&](const std::string& content) {
        Sample.Add("Blob.a3", WithBlob(Prepacked::Of({{"a.txt", content}}, GameType::VT5)));
        const CapturedLog log;
        EXPECT_EQ(Sample.Install({"Blob.a3"}), Installed);
        EXPECT_EQ(Sample.GameFile("a.txt"), content);
        return log.Text();
    };
    EXPECT_THAT(installBlob("first"), HasSubstr("Wrote prepacked file"));
    EXPECT_THAT(installBlob("first"), Not(HasSubstr("Wrote prepacked file")));
    // The new content has ten bytes in place of five, so the index differs from the one installed
    // and the blob has to be written again.
    EXPECT_THAT(installBlob("the second"), HasSubstr("Wrote prepacked file"));
}

TEST_F(PackArchives, DecompressesABlobFromARarPackage) {
    const PackageBuilder package =
        WithBlob(Prepacked::Of({{"a.txt", "unpacked"}}, GameType::VT5, Prepacked::Form::Lz4Frame));
    WriteFile(Sample.Core.PackagesFolder() / "Blob.a4", ToRar(package));
    ASSERT_EQ(Sample.Install({"Blob.a4"}), Installed);
    EXPECT_EQ(Sample.GameFile("a.txt"), "unpacked");
}

TEST_F(PackArchives, InstallsZipPackagesAsOtherProgramsWriteThemByteForByte) {
    const Bytes content = CompressibleNoise(300'000, 3);
    const PackageBuilder package =
        PackageBuilder("Made").Info("<Pairs>" + Pair("m/a.bin", "a.bin") + "</Pairs>").File("m/a.bin", content);
    const std::string sevenZip = "'" + SevenZipProgram().string() + "' a -tzip ../out.bin . -mm=";
    const Bytes zipped = package.WrittenBy("zip -r ../out.bin .");
    // One content in six wrappings. The streamed one goes into a pipe, where bsdtar cannot go back
    // to put the sizes in front of the data. The stub moves every record away from where its
    // offset says, and the comment holds a second end record that must not be taken for the real
    // one.
    const std::pair<std::string, Bytes> packages[] = {
        {"zip", zipped},
        {"7-Zip with BZip2", package.WrittenBy(sevenZip + "BZip2")},
        {"7-Zip with LZMA", package.WrittenBy(sevenZip + "LZMA")},
        {"bsdtar, streamed", package.WrittenBy("bsdtar --format zip -cf - * | tee ../out.bin")},
        {"a stub in front", WithStub(zipped)},
        {"another end record in its comment", WithArchiveInComment(zipped)},
    };
    for (const auto& [writer, bytes] : packages) {
        WriteFile(Sample.Core.PackagesFolder() / "Made.a3", bytes);
        ASSERT_EQ(Sample.Install({"Made.a3"}), Installed) << writer;
        EXPECT_TRUE(Sample.GameFile("a.bin") == AsText(content)) << writer;
        // The next round installs under the same name, and the game has to be as shipped again, or
        // a file left from this round could pass for its result.
        Sample.Core.Restore();
    }
}

TEST_F(PackArchives, InstallsZipsWhoseNamesBeginWithDotSlashByteForByteAsUnzipUnpacksThem) {
    // bsdtar given "." writes "./info.xml" and "./gfx/sky.xbt"; Python's zipfile writes the names it is given.
    const Bytes sky = CompressibleNoise(300'000, 7);
    const PackageBuilder byFolders =
        PackageBuilder("Folders").Info().File("gfx/sky.xbt", sky).File("gfx/empty.xbt", "");
    const PackageBuilder pairs = PackageBuilder("Pairs")
                                     .Info("<Pairs>" + Pair("sub/beside.bin", "beside.bin") + "</Pairs>")
                                     .File("sub/beside.bin", "beside");
    // What a descriptor names with "./" is the same file, whether the zip's names have it or not.
    const PackageBuilder named =
        PackageBuilder("Named")
            .Info("<Pairs>" + Pair("./sub/./beside.bin", "beside.bin") +
                  "</Pairs><Directories><Directory><SourcePath>./gfx/</SourcePath><TargetPath>art/</TargetPath>"
                  "</Directory></Directories>")
            .File("sub/beside.bin", "beside")
            .File("gfx/sky.xbt", sky);
    const std::string bsdtar = "bsdtar --format zip -cf ../out.bin .";
    struct Made {
        std::string Writer;
        Bytes Package;
        std::vector<std::pair<std::string, std::string>> Files;  ///< game path, and where unzip unpacks it
    };
    const std::vector<std::pair<std::string, std::string>> inFolders{{"gfx/sky.xbt", "gfx/sky.xbt"},
                                                                     {"gfx/empty.xbt", "gfx/empty.xbt"}};
    const std::vector<std::pair<std::string, std::string>> byName{{"beside.bin", "sub/beside.bin"},
                                                                  {"art/sky.xbt", "gfx/sky.xbt"}};
    const Made packages[] = {
        {"bsdtar, by folders", byFolders.WrittenBy(bsdtar), inFolders},
        {"Python, by folders",
         byFolders.WrittenBy(ZippedByPythonAs(
             {{"./info.xml", "info.xml"}, {"./gfx//./sky.xbt", "gfx/sky.xbt"}, {".//gfx/empty.xbt", "gfx/empty.xbt"}})),
         inFolders},
        {"bsdtar, by pairs", pairs.WrittenBy(bsdtar), {{"beside.bin", "sub/beside.bin"}}},
        {"Python, by pairs",
         pairs.WrittenBy(ZippedByPythonAs({{"./info.xml", "info.xml"}, {"./sub/./beside.bin", "sub/beside.bin"}})),
         {{"beside.bin", "sub/beside.bin"}}},
        {"bsdtar, named with ./", named.WrittenBy(bsdtar), byName},
        {"zip, named with ./", named.WrittenBy("zip -q -r ../out.bin ."), byName},
    };
    // Unzip is the yardstick here: each package is unpacked by it as well, and the installed files
    // are compared with what it made of them, not with what went into the builder.
    for (const auto& [writer, bytes, files] : packages) {
        const TempFolder unpacked;
        WriteFile(unpacked / "made.zip", bytes);
        const std::string unzip =
            "unzip -q -d '" + (unpacked / "out").string() + "' '" + (unpacked / "made.zip").string() + "'";
        ASSERT_EQ(std::system(unzip.c_str()), 0) << writer;
        // Each package is installed twice, once as a file of its own and once from inside a mod
        // pack, because the names with "./" have to be understood on both ways.
        for (const bool inModPack : {false, true}) {
            const fs::path path = Sample.Core.PackagesFolder() / (inModPack ? "_VT5_Made.bin" : "Made.a3");
            WriteFile(path, inModPack ? ModPackBuilder(GameType::VT5).Add("Made.a3", bytes).Build() : bytes);
            const CapturedLog log;
            ASSERT_EQ(Sample.Install({"Made.a3"}), Installed) << writer << "\n" << log.Text();
            for (const auto& [gamePath, unpackedPath] : files)
                EXPECT_TRUE(Sample.GameFile(gamePath) == ReadText(unpacked / "out" / unpackedPath))
                    << writer << " " << gamePath;
            EXPECT_THAT(log.Text(), Not(HasSubstr("was not found"))) << writer;
            Sample.Core.Restore();
            // The next turn offers Made.a3 again from another container. With this one still in
            // the folder, the same name would be there twice.
            fs::remove(path);
        }
    }
}

TEST_F(PackArchives, Installs7zPackagesByteForByteWhateverTheSizesOfTheFilesPassedOver) {
    // In 7-Zip's order; those before info.xml, and those passed over between the files installed, add up to whole
    // multiples of 64 KiB, which libarchive once lost its way past.
    const std::pair<std::string, std::size_t> files[] = {
        {"a0.vtb", 1 << 16}, {"a1.vtb", 2 << 16},   {"a2.vtb", 3 << 16}, {"a3.vtb", 64 << 16}, {"info.xml", 0},
        {"z0.vtb", 5 << 16}, {"z1.vtb", 3'000'000}, {"z2.vtb", 1 << 16}, {"z3.vtb", 100},
    };
    // Between these lie the files passed over: a0 before a1, a2 between a1 and a3, z0 before z1
    // and z2 between z1 and z3. Whoever reads the package therefore has to skip and read by turns,
    // and a wrong step shows in the file that follows.
    const std::vector<std::string> installed{"a1.vtb", "a3.vtb", "z1.vtb", "z3.vtb"};
    std::string pairs;
    for (const std::string& name : installed)
        pairs += Pair(name, name);
    PackageBuilder package("Made");
    package.Info("<Pairs>" + pairs + "</Pairs>");
    // A size of 0 marks info.xml, which Info has added already; it is in the list just for its
    // place in the order. The index is counted up before use, so the noise of each file is made
    // from a different number.
    for (std::size_t index = 0; const auto& [name, size] : files) {
        if (size > 0)
            package.File(name, CompressibleNoise(size, ++index));
    }

    const std::string sevenZip = "'" + SevenZipProgram().string() + "'";
    // 7-Zip with its defaults orders the files as above. Others too: 7-Zip by PPMd and in blocks of LZMA2 packed side
    // by side, and libarchive, in an order of its own.
    std::vector<std::pair<std::string, bool>> writers;
    for (const std::string options : {"", "-mx9", "-ms=off"})
        writers.emplace_back(sevenZip + " a -t7z " + options, true);
    for (const std::string options : {"-m0=PPMd -mx1", "-m0=LZMA2:d=64k -mmt=4"})
        writers.emplace_back(sevenZip + " a -t7z " + options, false);
    writers.emplace_back("bsdtar --format 7zip --options 7zip:compression-level=1 -cf", false);
    for (const auto& [options, inSevenZipOrder] : writers) {
        const fs::path path = Sample.Core.PackagesFolder() / "Made.a5";
        WriteFile(path, package.WrittenBy(options + " ../out.bin ."));
        std::vector<std::string> order;
        const PackageArchive archive =
            PackageArchive::LoadArchive(PackageLoadData::OfFile(path), Sample.Folder.Path(), {});
        for (const PackageArchiveEntry& entry : archive.Entries())
            order.push_back(entry.FullName);
        if (inSevenZipOrder) {
            // Checks the premise of the test. If 7-Zip stored the files in another order, the
            // sizes passed over would no longer add up as intended, and the test would go on
            // passing without trying the case it is meant for.
            ASSERT_THAT(order, testing::ElementsAreArray(std::views::keys(files))) << options;
        }
        // What another reader makes of the same package.
        const TempFolder unpacked;
        const std::string unpack = sevenZip + " x -bso0 '-o" + unpacked.Path().string() + "' '" + path.string() + "'";
        ASSERT_EQ(std::system(unpack.c_str()), 0);

        ASSERT_EQ(Sample.Install({"Made.a5"}), Installed) << options << "\n" << Log.Text();
        for (const std::string& name : installed)
            EXPECT_TRUE(Sample.GameFile(name) == ReadText(unpacked / name)) << options << " " << name;
        Sample.Core.Restore();
    }
}

TEST_F(PackArchives, Installs7zPackagesByteForByteWhateverCodersTheyUse) {
    // libarchive refuses filters after PPMd or BZip2, and those for ARM64 and RISC-V, coders chained otherwise than
    // 7-Zip's defaults chain them, and misreads a program packed by PPMd with BCJ, as 7-Zip packs one at that method;
    // 7zz unpacks them, under a name that it would take for an option.
    InstallSevenZip(Sample.Core.BaseDir);
    // The running test program itself, cut to 300,000 bytes, stands in as the program to pack, so
    // the filters for machine code get real code to work on.
    Bytes program = ReadAllBytes("/proc/self/exe");
    program.resize(300'000);
    const PackageBuilder package =
        PackageBuilder("Made")
            .Info("<Pairs>" + Pair("prog.dll", "prog.dll") + Pair("data.bin", "data.bin") + "</Pairs>")
            .File("prog.dll", program)
            .File("data.bin", CompressibleNoise(3 << 16, 1));
    const std::string sevenZip = "'" + SevenZipProgram().string() + "'";
    for (const std::string options :
         {"-mx9", "-m0=PPMd", "-m0=PPMd -mf=ARM", "-m0=BZip2 -mf=Delta:4", "-mf=ARM64", "-mf=RISCV",
          "-m0=LZMA -m1=LZMA", "-m0=LZMA2 -m1=BCJ", "-m0=BCJ -m1=Delta:4 -m2=LZMA"}) {
        const fs::path path = Sample.Core.PackagesFolder() / "-x.a5";
        WriteFile(path, package.WrittenBy(sevenZip + " a -t7z " + options + " ../out.bin ."));
        const TempFolder unpacked;
        const std::string unpack = sevenZip + " x -bso0 '-o" + unpacked.Path().string() + "' '" + path.string() + "'";
        ASSERT_EQ(std::system(unpack.c_str()), 0);

        ASSERT_EQ(Sample.Install({"-x.a5"}), Installed) << options << "\n" << Log.Text();
        // Success alone says little here: a filter undone wrongly can give a file of the right
        // size with wrong bytes. So the result is held against what 7-Zip unpacks from the same
        // package.
        for (const std::string name : {"prog.dll", "data.bin"})
            EXPECT_TRUE(Sample.GameFile(name) == ReadText(unpacked / name)) << options << " " << name;
        Sample.Core.Restore();
    }
}

TEST_F(PackArchives, Installs7zPackagesThatTogetherTakeMoreThanTheMemoryThatUnpackingShares) {
    // Each takes more than half of it, so a worker waits until another has read what it needs of its package.
    const std::string zeros(40 << 20, '\0');
    for (const std::string name : {"A", "B", "C"}) {
        const PackageBuilder package =
            PackageBuilder(name)
                .Info("<Pairs>" + Pair("big.vtb", name + ".vtb") + Pair("small.vtb", name + ".txt") + "</Pairs>")
                .File("big.vtb", zeros)
                .File("small.vtb", name);
        WriteFile(Sample.Core.PackagesFolder() / (name + ".a5"),
                  package.WrittenBy("'" + SevenZipProgram().string() + "' a -t7z -mx1 -md=64m ../out.bin ."));
    }
    ASSERT_EQ(Sample.Install({"A.a5", "B.a5", "C.a5"}), Installed) << Log.Text();
    for (const std::string name : {"A", "B", "C"}) {
        EXPECT_TRUE(Sample.GameFile(name + ".vtb") == zeros) << name;
        // The big files are all alike, so it is this small one, holding the name of its package,
        // that shows whether the workers mixed the packages up.
        EXPECT_EQ(Sample.GameFile(name + ".txt"), name);
    }
    // Whatever was taken for unpacking has to be given back by the end; memory still counted as
    // used would be missing for the next install.
    EXPECT_EQ(DecodingMemory::InUse(), 0u);
}

TEST_F(PackArchives, InstallsNothingOfADamagedBlob) {
    const Prepacked intact = Prepacked::Of({{"a.txt", "some content"}}, GameType::VT5, Prepacked::Form::Lz4Frame);
    Prepacked cutShort = intact, wrongChecksum = intact, entryOutside = intact;
    // Three kinds of damage: a frame that lacks its last byte, a frame with one bit of its last
    // byte turned over, and an index that points too far. In the last, twelve bytes from offset 1
    // would end at 13, one past the content.
    cutShort.Blob.pop_back();
    wrongChecksum.Blob.back() ^= 1;
    entryOutside.Index = ReplaceAll(intact.Index, "Offset=\"0\"", "Offset=\"1\"");

    for (const Prepacked& blob : {cutShort, wrongChecksum, entryOutside}) {
        const CapturedLog log;
        Sample.Add("Blob.a3", WithBlob(blob));
        EXPECT_EQ(Sample.Install({"Blob.a3"}), Failed);
        // Not even a broken or shortened version of the file may show up in the game, and the log
        // has to name both the package and the blob inside it.
        EXPECT_EQ(Sample.GameFile("a.txt"), std::nullopt);
        EXPECT_THAT(log.Text(), HasSubstr("Blob.a3 > data/blob.prepacked.dat"));
    }
}

TEST_F(PackArchives, WritesNoMoreOfAnInflatedBlobThanItsIndexLists) {
    // A frame of a few kilobytes that inflates to 64 MiB, of which the index lists the first twelve bytes.
    Prepacked bomb = Prepacked::Of({{"a.txt", "some content"}}, GameType::VT5, Prepacked::Form::Lz4Frame);
    // Twelve bytes of content, then zeros up to 64 MiB. The index was made for the twelve bytes
    // alone and stays as it is when the blob is exchanged.
    std::string inflated = "some content";
    inflated.resize(64 << 20);
    bomb.Blob = Lz4Frame(AsBytes(inflated));
    Sample.Add("Blob.a3", WithBlob(bomb));
    const auto before = fs::file_size(Sample.Data("patch.dat"));

    ASSERT_EQ(Sample.Install({"Blob.a3"}), Installed);
    EXPECT_EQ(Sample.GameFile("a.txt"), "some content");
    // The twelve bytes, the marker and the padding between them come to far less than 1 KiB, so
    // any part of the zeros written along would break this bound.
    EXPECT_LT(fs::file_size(Sample.Data("patch.dat")) - before, 1 << 10);
}

TEST_F(PackArchives, StopsWhenCancelledAndLeavesTheGamesOwnFiles) {
    Sample.Add("A.a3", Plain("A", StoredFile));
    // Requested before the install begins, so the request is already there when the threads first
    // look for it.
    Sample.Core.CancelRequested.Request();
    EXPECT_EQ(Sample.Install({"A.a3"}), Cancelled);
    EXPECT_THAT(Sample.GameFile(StoredFile), Optional(StartsWith("<Graphics")));
    // The state has to stay at Started and not go back to None, since that is what shows later
    // that an install began and did not finish.
    EXPECT_EQ(ReadInstallState(Sample.Root()), InstallState::Started);
    EXPECT_THAT(Log.Text(), HasSubstr("THREAD 1 - User cancelled packing."));
    EXPECT_THAT(Log.Text(), Not(HasSubstr("Installation took")));  // for an install that did not finish
}

TEST_F(PackArchives, SaysWhatStoppedItWhereThePlayerDidNot) {
    Sample.Add("A.a3", Plain("A", StoredFile));
    Sample.Core.CancelRequested.Request("SIGTERM");
    Sample.Core.CancelRequested.Request();  // comes later, and the first request stands
    EXPECT_EQ(Sample.Install({"A.a3"}), Cancelled);
    EXPECT_EQ(ReadInstallState(Sample.Root()), InstallState::Started);
    EXPECT_THAT(Log.Text(), HasSubstr("THREAD 1 - Stopped by SIGTERM at a point the game can be restored from."));
    EXPECT_THAT(Log.Text(), Not(HasSubstr("User cancelled packing.")));
    // This has to be asked before the install below, which writes that very line into the same
    // log.
    EXPECT_THAT(Log.Text(), Not(HasSubstr("Installation took")));

    // Takes the request back. The same selection then has to go through, although the game was
    // left in the state Started.
    Sample.Core.CancelRequested.Clear();
    EXPECT_EQ(Sample.Install({"A.a3"}), Installed);
    EXPECT_THAT(Log.Text(), HasSubstr("Installation took"));
}

TEST_F(PackArchives, NamesThePackageTheFileInsideItAndTheReasonOfAFailure) {
    Bytes noise(4096);
    // Without a seed of its own the generator gives the same bytes in each run. Random bytes
    // hardly compress, so a single changed bit alters the content without upsetting the decoder,
    // and it is the checksum that fails.
    std::mt19937 random;
    std::ranges::generate(noise, [&] { return static_cast<std::uint8_t>(random()); });
    Sample.Add("Broken.a3",
               PackageBuilder("Broken").Info("<Pairs>" + Pair("M/a.bin", "a.bin") + "</Pairs>").File("m/a.bin", noise));
    const fs::path package = Sample.Core.PackagesFolder() / "Broken.a3";
    std::string bytes = ReadText(package);
    // The first find is the name in the record ahead of the data, and 100 bytes further on lies
    // within the 4,096 bytes of noise. The descriptor writes the name with a capital M, so it
    // cannot be found in its place.
    bytes[bytes.find("m/a.bin") + 100] ^= 1;  // inside the data of its first record
    WriteFile(package, bytes);

    Sample.Select({"Broken.a3"});
    const PackOutcome outcome = Sample.Core.Pack(false);
    EXPECT_EQ(outcome.Result, Failed);
    // Each named once, though the package spells the file otherwise than its descriptor does.
    EXPECT_EQ(outcome.Failure, (PackFailure{.Package = "Broken.a3",
                                            .File = "M/a.bin",
                                            .Reason = FailureReason::Damaged,
                                            .Detail = "Its checksum does not match.",
                                            .ChecksumWrong = true}));
    EXPECT_THAT(Log.Text(), HasSubstr("Broken.a3 > M/a.bin: Its checksum does not match.\n"));
}

TEST_F(PackArchives, ChangesNothingWhenASelectedPackageIsGoneOrChangedSinceItWasLoaded) {
    const Snapshot shipped = TakeSnapshot(Sample.Root());
    Sample.Add("A.a3", Plain("A", "a.txt"));
    Sample.Add("R.a3", PackageBuilder("R").Replace(HealthRule("5")));
    // Each case pairs something done between selecting and packing with the failure it has to
    // bring: a package exchanged for another of the same name, and a package deleted.
    const std::pair<std::function<void()>, PackFailure> cases[] = {
        {[&] { Sample.Add("A.a3", Plain("A", "b.txt")); }, {"A.a3", "", FailureReason::PackageChanged}},
        {[&] { fs::remove(Sample.Core.PackagesFolder() / "R.a3"); }, {"R.a3", "", FailureReason::PackageGone}},
    };
    for (const auto& [change, expected] : cases) {
        // Selecting anew loads the packages as they are now. In the second round A is therefore
        // known with its new content, and the missing R is the only thing wrong.
        Sample.Select({"A.a3", "R.a3"});
        change();
        const PackOutcome outcome = Sample.Core.Pack(false);
        EXPECT_EQ(outcome.Result, Failed);
        EXPECT_THAT(outcome.Failure, testing::FieldsAre(expected.Package, "", expected.Reason, testing::_, "", false));
        EXPECT_EQ(TakeSnapshot(Sample.Root()), shipped);
        // The refusal comes before the install is even marked as started, so there is nothing to
        // restore.
        EXPECT_EQ(ReadInstallState(Sample.Root()), InstallState::None);
    }
}

TEST_F(PackArchives, InstallsMorePackagesThanItMayOpenFiles) {
    std::vector<std::string> names;
    for (int number = 0; number < 200; ++number)
        Sample.Add(names.emplace_back(std::to_string(number) + ".a3"), Plain("File", std::to_string(number)));
    rlimit usual{};
    ::getrlimit(RLIMIT_NOFILE, &usual);
    // Lowers only the soft limit and keeps the hard one, so the usual value can be set again
    // afterwards. With 200 packages and 128 files at most, they cannot all be kept open at the
    // same time.
    const rlimit tight{128, usual.rlim_max};
    ::setrlimit(RLIMIT_NOFILE, &tight);
    // Must stay an EXPECT: an ASSERT would leave the test before the usual limit is back, and the
    // tests after it in this process would run with the tight one.
    EXPECT_EQ(Sample.Install(names), Installed);
    ::setrlimit(RLIMIT_NOFILE, &usual);
    EXPECT_EQ(Sample.GameFile("199"), "File");
}

TEST_F(PackArchives, CountsWhatAKilledInstallLeftAsSomethingToRestoreAndTakesItAway) {
    WriteFile(Sample.Root() / "notes.kvtmp", "a file of the player's own");
    // The player's file was written before this snapshot and has to outlive the restore, although
    // it shares the ending. The files written next come after it and have to disappear. They
    // differ in their names: a dot in front and a random string.
    const Snapshot shipped = TakeSnapshot(Sample.Root());
    for (const fs::path& folder : {Sample.Root(), Sample.Data("worlds")})
        WriteFile(folder / ("." + Helpers::RandomString() + ".kvtmp"), "half written");
    ASSERT_TRUE(Sample.Core.HasBackups());

    Sample.Core.Restore();
    EXPECT_EQ(TakeSnapshot(Sample.Root()), shipped);
    EXPECT_FALSE(Sample.Core.HasBackups());
}

TEST_F(PackArchives, InstallsThePackagesWithoutTheFilesTheyLackAndNamesThoseFiles) {
    Sample.Add("Gaps.a3", PackageBuilder("Gaps")
                              .Info("<Pairs>" + Pair("Held.txt", "held.txt") + Pair("Absent/B.txt", "b.txt") +
                                    Pair("Absent/A.txt", "a.txt") + Pair("empty.txt", "empty.txt") + "</Pairs>")
                              .File("Held.txt", "held")
                              .File("empty.txt", ""));
    // The file that a rule edits, from a package that lacks it.
    Sample.Add("Rule.a3", PackageBuilder("Rule").Replace(HealthRule("5")));
    Sample.Add("Base.a3",
               PackageBuilder("Base").Info("<Pairs>" + Pair("templates.vtb", std::string(TemplatesFile)) + "</Pairs>"));
    Sample.Select({"Gaps.a3", "Rule.a3", "Base.a3"});
    const PackOutcome outcome = Sample.Core.Pack(false);

    ASSERT_EQ(outcome.Result, Installed);
    // Sorted by package and then by file: Gaps was selected first and lists B before A, yet Base
    // leads and A precedes B. The empty file is held by its package and so is not among the
    // missing.
    EXPECT_EQ(outcome.MissingFiles,
              (std::vector<MissingFile>{
                  {"Base.a3", "templates.vtb"}, {"Gaps.a3", "Absent/A.txt"}, {"Gaps.a3", "Absent/B.txt"}}));
    EXPECT_EQ(Sample.GameFile("held.txt"), "held");
    // The log writes the name in lower case and with backslashes, while the outcome above keeps
    // the spelling of the descriptor.
    EXPECT_THAT(Log.Text(), HasSubstr("File absent\\b.txt was not found in a3 package."));
}

TEST_F(PackArchives, InstallsAnEmptyFileAsEmptyOverAGameFileThatHadBytes) {
    // That is how a package blanks a file of the game; a file that the package lacks still leaves the game's own.
    InstallSevenZip(Sample.Core.BaseDir);
    const std::string sevenZip = "'" + SevenZipProgram().string() + "' a -bso0 -t7z ../out.bin .";
    const PackageBuilder listed =
        PackageBuilder("Blank")
            .Info("<Pairs>" + Pair("m/blank.xml", StoredFile) + Pair("m/absent.lua", LzoFile) + "</Pairs>")
            .File("m/blank.xml", "");
    // 7-Zip lists a folder, as "more.d", as an empty file that only its attributes tell apart.
    const PackageBuilder byFolders =
        PackageBuilder("Blank").Info().File("config/graphics.xml", "").File("more.d/other.xml", "x");
    const std::pair<std::string, Bytes> packages[] = {
        {"zip", listed.WrittenBy("zip -q -r ../out.bin .")},
        {"7z", listed.WrittenBy(sevenZip)},
        {"7z unpacked by 7zz", listed.WrittenBy(sevenZip + " -mf=ARM64")},
        {"by folders", byFolders.WrittenBy("zip -q -r ../out.bin .")},
        {"by folders in a 7z unpacked by 7zz", byFolders.WrittenBy(sevenZip + " -mf=ARM64")},
    };
    // Makes sure that the file has content to lose. Had it been empty as shipped, the check for an
    // empty file below would hold without anything being installed.
    ASSERT_THAT(Sample.GameFile(StoredFile), Optional(Not(testing::IsEmpty())));
    for (const auto& [kind, bytes] : packages) {
        // The ending has to fit the container: a kind that mentions 7z anywhere becomes .a5, the
        // others .a3.
        const std::string name = kind.find("7z") == std::string::npos ? "Blank.a3" : "Blank.a5";
        const bool byFolder = kind.starts_with("by folders");
        WriteFile(Sample.Core.PackagesFolder() / name, bytes);
        Sample.Select({name});
        const PackOutcome outcome = Sample.Core.Pack(false);
        ASSERT_EQ(outcome.Result, Installed) << kind << "\n" << Log.Text();
        EXPECT_EQ(Sample.GameFile(StoredFile), "") << kind;
        EXPECT_THAT(Sample.GameFile(LzoFile), Optional(StartsWith("rain = "))) << kind;
        if (byFolder) {
            // Were the folder taken for an empty file, it would be installed under this name.
            EXPECT_EQ(Sample.GameFile("more.d"), std::nullopt) << kind;
        } else {
            EXPECT_EQ(outcome.MissingFiles, (std::vector<MissingFile>{{name, "m/absent.lua"}})) << kind;
            EXPECT_THAT(Log.Text(), HasSubstr("File m\\absent.lua was not found in a3 package."));
        }
        EXPECT_THAT(Log.Text(), Not(HasSubstr("File m\\blank.xml was not found")));
        Sample.Core.Restore();
        fs::remove(Sample.Core.PackagesFolder() / name);
    }
    // A package inside a mod pack too.
    WriteFile(Sample.Core.PackagesFolder() / "_VT5_Blank.bin",
              ModPackBuilder(GameType::VT5).Add("Blank.a3", listed.WrittenBy("zip -q -r ../out.bin .")).Build());
    ASSERT_EQ(Sample.Install({"Blank.a3"}), Installed) << Log.Text();
    EXPECT_EQ(Sample.GameFile(StoredFile), "");
}

TEST_F(PackArchives, LeavesOutLinksAndInstallsTheFilesBesideThemByteForByte) {
    // A package laid out by folders, in which a link would otherwise install the path it leads to as a file.
    InstallSevenZip(Sample.Core.BaseDir);
    // The encrypted RAR below is made with the same password, without which its contents could not
    // be read.
    Sample.Core.Secrets.RarPassword = "linked";
    // One file sorts before the links and one after them, so leaving out a link also has to leave
    // the reader at the right place for the file that follows.
    const Bytes first = CompressibleNoise(200'000, 5);
    const Bytes last = CompressibleNoise(70'000, 6);
    const PackageBuilder package = PackageBuilder("Linked").Info().File("m/a.bin", first).File("m/z.bin", last);
    // One link leads out of the package and the other to a file beside it. Both are to be left
    // out, wherever they point.
    const std::string links = "ln -s /etc/passwd m/far.xbt && ln -s a.bin m/near.bin && ";
    const std::string sevenZip = links + "'" + SevenZipProgram().string() + "' a -bso0 -snl -t7z ../out.bin . ";
    // Writes the link by hand: system 3 stands for Unix, whose file mode sits in the upper 16 bits
    // of the attributes, and 0o120777 is the mode of a symbolic link. The content of the entry is
    // the path it leads to.
    const std::string python =
        "python3 -c \"import zipfile; z = zipfile.ZipFile('../out.bin', 'w', zipfile.ZIP_DEFLATED); "
        "[z.write(f) for f in ('info.xml', 'm/a.bin')]; i = zipfile.ZipInfo('m/far.xbt'); i.create_system = 3; "
        "i.external_attr = 0o120777 << 16; z.writestr(i, '/etc/passwd'); z.write('m/z.bin'); z.close()\"";
    // RAR keeps where a link leads beside it, and 7zz unpacks a solid or encrypted one.
    PackageBuilder rar("Linked");
    rar.Info().File("m/a.bin", first).File("m/far.xbt", "/etc/passwd").File("m/near.bin", "a.bin");
    rar.File("m/z.bin", last);
    const RarOptions rarLinks{.Links = {"m/far.xbt", "m/near.bin"}};
    const std::tuple<std::string, std::string, Bytes> packages[] = {
        {"zip -y", "Linked.a3", package.WrittenBy(links + "zip -q -r -y ../out.bin .")},
        {"7z", "Linked.a5", package.WrittenBy(sevenZip)},
        {"7z unpacked by 7zz", "Linked.a5", package.WrittenBy(sevenZip + "-mf=ARM64")},
        {"Python's zipfile", "Linked.a3", package.WrittenBy(python)},
        {"RAR", "Linked.a4", ToRar(rar, rarLinks)},
        {"solid RAR", "Linked.a4", ToRar(rar, {.Solid = true, .Links = rarLinks.Links})},
        {"encrypted RAR", "Linked.ae", ToRar(rar, {.Password = "linked", .Links = rarLinks.Links})},
    };
    for (const auto& [kind, name, bytes] : packages) {
        WriteFile(Sample.Core.PackagesFolder() / name, bytes);
        // Opened anew for each package, so the message about the link has to come from this
        // install and cannot be left over from an earlier round.
        const CapturedLog log;
        ASSERT_EQ(Sample.Install({name}), Installed) << kind << "\n" << log.Text();
        EXPECT_TRUE(Sample.GameFile("m\\a.bin") == AsText(first)) << kind;
        EXPECT_TRUE(Sample.GameFile("m\\z.bin") == AsText(last)) << kind;
        EXPECT_EQ(Sample.GameFile("m\\far.xbt"), std::nullopt) << kind;
        EXPECT_EQ(Sample.GameFile("m\\near.bin"), std::nullopt) << kind;
        EXPECT_THAT(log.Text(), HasSubstr(name + " - m/far.xbt is a link, not a file, and is left out.")) << kind;
        Sample.Core.Restore();
        fs::remove(Sample.Core.PackagesFolder() / name);
    }
}
