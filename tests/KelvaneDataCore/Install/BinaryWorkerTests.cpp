/*
 * Installs small packages that patch, replace or add loose files of a sample game. The builder
 * functions make the packages, and the fixture takes a snapshot of the game before a test installs
 * anything. After each test the fixture verifies and restores the game and compares it with that
 * snapshot, so each test also checks the way back. The later tests aim at refusals: no room on the
 * disk, a missing source, targets outside the game, and targets that belong to archives, backups
 * or the install's own records.
 */
#include <numeric>

#include <gmock/gmock.h>

#include "Builders/Files.h"
#include "KelvaneDataCore/Foundation/Text.h"
#include "KelvaneDataCore/Game/InstallState.h"
#include "SampleGames/SampleCore.h"
#include "SampleGames/SampleGame.h"
#include "Support/CapturedLog.h"
#include "Support/MixedPackage.h"
#include "Support/SmallDisk.h"
#include "Support/Snapshot.h"

using namespace Builders;
using namespace KelvaneDataCore;
using namespace SampleGames;
using namespace TestSupport;
using enum PackResult;
using testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

// The bytes to find and to write travel as hexadecimal text, so they need no XML escaping.
std::string Patch(const std::string& find, const std::string& replace, const std::string& attributes = {}) {
    return "<BinaryReplace " + attributes + "><FindBytes>" + ToHex(AsBytes(find)) + "</FindBytes><ReplaceBytes>" +
           ToHex(AsBytes(replace)) + "</ReplaceBytes></BinaryReplace>";
}

PackageBuilder Patches(const std::string& file, const std::string& patches) {
    return PackageBuilder("Patches").Binary("<File>" + file + "</File><BinaryReplaces>" + patches +
                                            "</BinaryReplaces>");
}

PackageBuilder Resource(const std::string& type, const std::string& id) {
    return PackageBuilder("Resource")
        .Binary("<File>" + std::string(Library) + "</File><RsrcReplaces><RsrcReplace><FolderName>" + type +
                "</FolderName><RscFolder>101</RscFolder><ResID>" + id +
                "</ResID><RscFileName>file</RscFileName></RsrcReplace></RsrcReplaces>")
        .File("file", "resource");
}

// The package always holds its content under the name "file"; passing another source makes a
// package that refers to something it does not hold.
PackageBuilder External(const std::string& target, const std::string& source = "file") {
    return PackageBuilder("External")
        .Info("<Pairs>" + Pair(source, target, "<External>true</External>") + "</Pairs>")
        .File("file", "external");
}

class PackBinaries : public testing::Test {
protected:
    // Reuses one package name, so a further call in the same test replaces the earlier package.
    PackResult Install(const PackageBuilder& package) {
        Sample.Add("Mod.a3", package);
        return Sample.Install({"Mod.a3"});
    }

    /// Whatever a test has installed, restoring must undo.
    void TearDown() override {
        EXPECT_EQ(Sample.Core.VerifyPatchFiles(), GameStatus::Good);
        Sample.Core.Restore();
        EXPECT_EQ(TakeSnapshot(Sample.Root()), Shipped);
    }

    SampleCore Sample;
    // Not const, because tests that add folders or links to the game take it again before they
    // install. It must be declared after Sample, which it reads.
    Snapshot Shipped = TakeSnapshot(Sample.Root());
    const CapturedLog Log;
};

}  // namespace

TEST_F(PackBinaries, PatchesTheChosenOccurrencesAsFoundInTheUntouchedFile) {
    // Occurrences count from zero: '1' changes the second "=060" and leaves the first. The patch
    // for "=144" then finds nothing, since it searches the untouched file and not the result of
    // the patch before it. A "=999" in the result would mean that patches build on each other.
    ASSERT_EQ(Install(Patches("BIN\\maroda.dll", Patch("=060", "=144", "WhichOccurence='1'") + Patch("=144", "=999") +
                                                     Patch("Shadow", "LightsRanged"))),
              Installed);
    EXPECT_THAT(ReadText(Sample.Root() / Library), HasSubstr("FrameLimit=060 LightsRanged100 FrameLimit=144"));

    const fs::perms mode = fs::status(Sample.Core.Game.ExePath()).permissions();
    ASSERT_EQ(Install(Patches("bin/Vantrel5.exe", Patch("Intro=1", "Intro=0"))), Installed);
    EXPECT_THAT(ReadText(Sample.Core.Game.ExePath()), HasSubstr("PlayIntro=0"));
    EXPECT_EQ(fs::status(Sample.Core.Game.ExePath()).permissions(), mode);
    // The second install no longer contains the library patch, so the library has to be back as
    // shipped: an install starts from the original game and not from the previous install.
    EXPECT_EQ(TakeSnapshot(Sample.Root()).at(Library), Shipped.at(Library));
}

TEST_F(PackBinaries, GoesOnAfterAMissingResourceTypeButNotAfterAMissingResource) {
    // A resource type that the library lacks is skipped with a log line, and the install still
    // succeeds; an unknown id within an existing type fails it and leaves the library as shipped.
    EXPECT_EQ(Install(Resource("ABSENT", "1033")), Installed);
    EXPECT_THAT(Log.Text(), testing::AllOf(HasSubstr("replaced nothing"), testing::Not(HasSubstr("successfull"))));
    EXPECT_EQ(Install(Resource("SPLASH", "7")), Failed);
    EXPECT_EQ(TakeSnapshot(Sample.Root()).at(Library), Shipped.at(Library));
}

TEST_F(PackBinaries, RemovesOnlyTheFoldersThatItMade) {
    // Exists before the install and is spelled with a capital. The target's "screenshots" has to
    // reuse it, and the restore has to remove the folders below it but keep this one.
    fs::create_directory(Sample.Root() / "Screenshots");
    Shipped = TakeSnapshot(Sample.Root());
    ASSERT_EQ(Install(External("screenshots\\größe\\b\\note.txt")), Installed);
    EXPECT_EQ(ReadText(Sample.Root() / "Screenshots/größe/b/note.txt"), "external");
    EXPECT_TRUE(Sample.Core.HasBackups());
}

TEST_F(PackBinaries, BacksUpAFileThatIsWrittenTwiceOnlyAsTheGameHadIt) {
    // The library is written by A and again by B. A backup taken at the second write would hold
    // A's result, and the restore after the test would then differ from the shipped game.
    Sample.Add("A.a3", Patches(Library, Patch("=060", "=144")));
    Sample.Add("B.a3", External(Library));
    Sample.Add("C.a3", External("added.txt"));
    // Names the same file as C in another spelling. By then the file exists, but it came from C,
    // so it must not be backed up as the game's own.
    Sample.Add("D.a3", External(".\\added.txt"));
    ASSERT_EQ(Sample.Install({"A.a3", "B.a3", "C.a3", "D.a3"}), Installed);
    EXPECT_EQ(ReadText(Sample.Root() / Library), "external");
    EXPECT_FALSE(fs::exists(Sample.Root() / "added.txt.plevBak"));
}

TEST_F(PackBinaries, RefusesBeforeItWritesAFileThatItsDiskHasNoRoomForAndNamesItsPackage) {
    fs::create_directory(Sample.Root() / "full");
    Shipped = TakeSnapshot(Sample.Root());
    // 262,144 bytes are four times what the small disk below can hold.
    Bytes large(256 << 10);
    std::iota(large.begin(), large.end(), std::uint8_t{0});
    // The target says "Full" while the folder is "full", so the free space has to be looked up on
    // the disk of the folder that the name resolves to.
    Sample.Add("Large.a3",
               PackageBuilder("Large")
                   .Info("<Pairs>" + Pair("large.bin", "Full/Large.bin", "<External>true</External>") + "</Pairs>")
                   .File("large.bin", large));
    Sample.Select({"Large.a3"});
    PackOutcome outcome;
    {
        // The block ends the disk's life before the snapshot below is taken.
        const SmallDisk disk(Sample.Root() / "full", 64 << 10);
        if (!disk.IsMounted())
            GTEST_SKIP() << "A small file system to fill cannot be mounted here: " << disk.Reason();
        outcome = Sample.Core.Pack(false);
    }
    EXPECT_EQ(outcome.Result, Failed);
    EXPECT_THAT(outcome.Failure, testing::FieldsAre("Large.a3", (Sample.Root() / "full").string(),
                                                    FailureReason::NoRoom, HasSubstr("lacks room"), "", false));
    EXPECT_FALSE(outcome.GameChanged);
    // The need exceeds the file's 262,144 bytes, and the free space is at most the disk's 65,536.
    EXPECT_GT(outcome.Shortage.Needed, large.size());
    EXPECT_LE(outcome.Shortage.Free, 64u << 10);
    EXPECT_EQ(TakeSnapshot(Sample.Root()), Shipped);
}

TEST_F(PackBinaries, DoesNotTakeAMissingSourceForAnEmptyFile) {
    // Taking the absent source for empty content would overwrite the library with nothing.
    EXPECT_EQ(Install(External(Library, "absent")), Failed);
    EXPECT_EQ(TakeSnapshot(Sample.Root()).at(Library), Shipped.at(Library));
    EXPECT_THAT(Log.Text(), HasSubstr("Mod.a3 does not hold absent"));
}

TEST_F(PackBinaries, WritesNeitherOutOfTheGameNorOverItsWayBack) {
    fs::create_directory(Sample.Folder / "outside");
    fs::create_directory_symlink(Sample.Folder / "outside", Sample.Root() / "link");
    // A link that stays inside the game, but leads into its data folder.
    fs::create_directory_symlink("../data_final/pc", Sample.Root() / "bin/d");
    // Links to the data folder's parent, to the game's root, to a file in the data folder, and one to itself.
    fs::create_directory_symlink("../data_final", Sample.Root() / "bin/e");
    // Relative to bin, ".." is the game's root, so "bin/up/bin/up/data_final/pc/common.dat" comes
    // out at the game's own common.dat. A check of the written path alone would not see that.
    fs::create_directory_symlink("..", Sample.Root() / "bin/up");
    fs::create_symlink("../data_final/pc/patch.dat", Sample.Root() / "bin/f.dat");
    fs::create_directory_symlink("loop", Sample.Root() / "bin/loop");
    Shipped = TakeSnapshot(Sample.Root());
    // Each target must be judged by where it ends after links and case are resolved. "bin" is an
    // existing folder, and the loop must end in a refusal and not in endless resolving.
    for (const char* target :
         {"link/file", "bin", "bin/Maroda.dll.plevBak", "KelvaneExternalFiles.bin", "data_final/pc/common.dat",
          "data_final/pc/patch.fat", "bin/d/patch.dat", "bin/D/Common.FAT", "bin/d/worlds/installpkg.fat.skippack",
          "bin/e/pc/patch.dat", "bin/up/bin/up/data_final/pc/common.dat", "bin/up/KelvaneExternalFiles.bin",
          "bin/up/bin/Maroda.dll.plevBak", "bin/f.dat", "bin/loop/x.txt"}) {
        EXPECT_EQ(Install(External(target)), Failed) << target;
        EXPECT_EQ(TakeSnapshot(Sample.Root()), Shipped) << target;
        // Named as the game spells what it has, and as the package spells the rest.
        const std::string spelled = target == std::string_view("bin/D/Common.FAT") ? "bin/d/common.fat" : target;
        EXPECT_THAT(Log.Text(), HasSubstr("Mod.a3 > " + spelled + ": "));
    }
    // Lies beside the game, where the snapshots of its root do not look.
    EXPECT_TRUE(fs::is_empty(Sample.Folder / "outside"));
}

TEST_F(PackBinaries, RefusesATargetBeforeItChangesAnythingAndNamesItWithItsPackage) {
    fs::create_symlink("../data_final/pc/patch.dat", Sample.Root() / "bin/f.dat");
    Shipped = TakeSnapshot(Sample.Root());
    // Puts a finished install in place first. A refusal has to come before that install is undone,
    // so mods/readme.txt must still be there afterwards.
    Sample.Add("Earlier.a3", External("mods/readme.txt"));
    ASSERT_EQ(Sample.Install({"Earlier.a3"}), Installed);
    const Snapshot installed = TakeSnapshot(Sample.Root());

    const std::vector<std::pair<std::string, PackageBuilder>> refused{
        // Named like an archive, the game and Kelvane would take it for one.
        {"data_final/pc/brandnew.fat", External("data_final/pc/brandnew.fat")},
        {"data_final/pc/worlds/New.DAT", External("data_final/pc/worlds/New.DAT")},
        {"data_final/pc/patch.fat", Patches("data_final/pc/patch.fat", Patch("FAT", "TAF"))},
        {"KelvaneInstalled.bin", External("kelvaneinstalled.bin")},
        {"bin/Maroda.dll.plevBak", External("bin/Maroda.dll.plevBak")},
        {"bin/f.dat", External("bin/f.dat")},
    };
    for (const auto& [target, package] : refused) {
        Sample.Add("Mod.a3", package);
        // The earlier package is selected again, so that the refused one is the sole reason for
        // the failure.
        Sample.Select({"Earlier.a3", "Mod.a3"});
        const PackOutcome outcome = Sample.Core.Pack(false);

        EXPECT_EQ(outcome.Result, Failed) << target;
        // Detail is copied from the outcome itself, which leaves it out of the comparison;
        // package, target and reason must match. The target is reported as the game spells it, so
        // "kelvaneinstalled.bin" comes back as "KelvaneInstalled.bin".
        EXPECT_EQ(outcome.Failure, (PackFailure{"Mod.a3", target, FailureReason::NotAllowed, outcome.Failure.Detail}));
        EXPECT_EQ(TakeSnapshot(Sample.Root()), installed) << target;
        // The recorded state must still be that of the earlier install, not one of an install that
        // was begun and broken off.
        EXPECT_EQ(ReadInstallState(Sample.Root()), InstallState::Finished) << target;
    }
}
