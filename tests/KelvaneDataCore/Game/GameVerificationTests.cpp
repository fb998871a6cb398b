/*
 * Damages sample games in controlled ways and checks which status verification reports, that the
 * log names the culprit and that verification changes nothing on disk. The restore tests then make
 * sure that an old backup does not replace an updated file and that a list of added files cannot
 * cause deletions outside the game. The last two tests cover the folders the program may be
 * started from and the moving of mod packs when a core object is built.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include "Builders/Files.h"
#include "KelvaneDataCore/Foundation/File.h"
#include "KelvaneDataCore/Foundation/Text.h"
#include "KelvaneDataCore/Game/LaunchLocation.h"
#include "SampleGames/SampleCore.h"
#include "SampleGames/SampleGame.h"
#include "Support/CapturedLog.h"
#include "Support/MixedPackage.h"
#include "Support/Snapshot.h"

using namespace Builders;
using namespace KelvaneDataCore;
using namespace SampleGames;
using namespace TestSupport;
using enum GameStatus;
namespace fs = std::filesystem;

namespace {

using Damage = std::function<void(const fs::path&)>;

const Damage Delete = [](const fs::path& path) { fs::remove_all(path); };
// Appends, so the original bytes stay in front and the size alone gives the change away.
const Damage Grow = [](const fs::path& path) { WriteFile(path, ReadText(path) + std::string(100, 'u')); };
const Damage Halve = [](const fs::path& path) { fs::resize_file(path, fs::file_size(path) / 2); };
// Keeps the size and replaces the content, so a comparison of sizes cannot notice it.
const Damage Update = [](const fs::path& path) { WriteFile(path, Noise(fs::file_size(path), 99)); };
// Changes one bit at offset 20, so the file must have at least 21 bytes; its size stays the same.
const Damage Flip = [](const fs::path& path) {
    Bytes bytes = ReadAllBytes(path);
    bytes[20] ^= 1;
    WriteFile(path, bytes);
};
// A folder under the file's name cannot be read as a file even by root, whom missing permissions
// would not stop.
const Damage MakeUnreadable = [](const fs::path& path) {
    fs::remove(path);
    fs::create_directory(path);
};

// Deleting the digests leaves verification with what it can tell from the archives themselves. The
// installed state goes without them too, since Prepare deletes them for both.
enum class Before { Shipped, ShippedWithoutDigests, Installed };

struct Case {
    Before State;
    std::string File;
    // Refers to one of the constants above, which outlive the table of cases.
    const Damage& Harm;
    GameStatus Expected;
};

// ASSERT_EQ returns from the function it stands in, so this one has to return void; a failure here
// does not end the calling test.
void Prepare(SampleCore& sample, Before state) {
    if (state != Before::Shipped)
        fs::remove(sample.Core.BaseDir / "bin/GameDigests.xml");
    if (state == Before::Installed) {
        sample.Add("Mixed.a3", MixedPackage(GameType::VT5, "111", "blob"));
        ASSERT_EQ(sample.Install({"Mixed.a3"}), PackResult::Installed);
    }
}

/// Root may write anywhere, so a test of permissions has to be somebody else for a while.
class AsOrdinaryUser {
public:
    // Changes the effective user alone. The real user stays root, which is what lets the
    // destructor switch back. Whether it was root is stored first, because geteuid no longer tells
    // once the switch is made.
    AsOrdinaryUser() { EXPECT_TRUE(!m_wasRoot || ::seteuid(65534) == 0); }
    ~AsOrdinaryUser() { EXPECT_TRUE(!m_wasRoot || ::seteuid(0) == 0); }

private:
    const bool m_wasRoot = ::geteuid() == 0;
};

}  // namespace

TEST(GameVerification, SaysWhatIsWrongWithADamagedGameAndLeavesItAlone) {
    using enum Before;
    const std::string data = "data_final/pc/";
    // The damage is chosen to separate the checks. With digests a single flipped bit in common.dat
    // is found; without them a halved common.fat still counts, because the call below asks for
    // that archive. After an install, bytes added behind patch.dat are accepted, while new content
    // of the same size means that the backup belongs to another version.
    const Case cases[] = {
        {Shipped, "data_final", Delete, NoDataFolder},
        {Shipped, "bin/Vantrel5.exe", Delete, NoExecutable},
        {Shipped, Library, Flip, UnsupportedBinary},
        {Shipped, Library, Grow, SizeMismatch},
        {Shipped, Library, MakeUnreadable, DigestFailed},
        {Shipped, data + "common.fat", Flip, ArchiveMismatch},
        {Shipped, data + "common.dat", Flip, DatMismatch},
        {Shipped, data + "worlds/installpkg_hd.dat", Grow, SizeMismatch},
        {ShippedWithoutDigests, data + "patch.dat", Delete, IncompletePair},
        {ShippedWithoutDigests, data + "patch.fat", Delete, IncompletePair},
        {ShippedWithoutDigests, data + "patch.fat", Halve, ArchiveMismatch},
        {ShippedWithoutDigests, data + "patch.dat", Halve, ArchiveMismatch},
        {ShippedWithoutDigests, data + "common.fat", Halve, ArchiveMismatch},  // which the install asks for
        {ShippedWithoutDigests, data + "worlds/installpkg.fat", Halve, Good},  // which it does not
        {Installed, data + "patch.dat", Grow, Good},
        {Installed, data + "patch.dat", Update, ForeignBackup},
        {Installed, data + "worlds/installpkg.dat", Halve, ForeignBackup},
        {Installed, data + "patch.fat.plevBak", Update, ForeignBackup},
        {Installed, data + "patch.fat.plevBak", Halve, ForeignBackup},
        {Installed, data + "patch.fat.plevBak", MakeUnreadable, CheckFailed},
        {Installed, Library, Update, UnsupportedBinary},
        {Installed, "bin/Vantrel5.exe.ini", Update, UnsupportedBinary},
    };
    for (const Case& test : cases) {
        // The distance from the start of the array is the case's number, which works because the
        // loop takes each case by reference.
        SCOPED_TRACE(std::to_string(&test - cases) + ": " + test.File);
        SampleCore sample;
        Prepare(sample, test.State);
        test.Harm(sample.Root() / test.File);
        // Taken after the damage, so the comparison below shows that verification repairs and
        // writes nothing.
        const Snapshot damaged = TakeSnapshot(sample.Root());
        const CapturedLog log;

        // "absent.fat" exists in no sample, yet cases still expect Good: an archive that is asked
        // for but does not exist is no fault.
        EXPECT_EQ(sample.Core.VerifyPatchFiles({"common.fat", "absent.fat"}), test.Expected);
        EXPECT_EQ(sample.Core.Game.GameFilesVerified, test.Expected == Good);
        EXPECT_EQ(TakeSnapshot(sample.Root()), damaged);
        if (test.Expected != Good) {
            // Two stems reduce "patch.fat.plevBak" to "patch", so the log may name the index, the
            // dat or the backup.
            EXPECT_THAT(log.Text(), testing::HasSubstr(fs::path(test.File).stem().stem()));
        }
    }
}

TEST(GameVerification, NeedsTheRightPathAndWriteAccess) {
    // The log names the path that is wrong, or says that none was chosen.
    for (const auto& [path, said] :
         {std::pair{"",
                    "No game has been chosen: the path of its patch archive, which ends in data_final/pc/patch.fat"},
          {"/games/Vantrel 5/Vantrel5.exe", "/games/Vantrel 5/Vantrel5.exe is not the path of the game's patch"},
          {"/games/patch.fat", "/games/patch.fat is not the path"}}) {
        Game game(GameType::VT5, path);
        const CapturedLog log;
        // The path has to be rejected by its form, as none of these games exists.
        EXPECT_EQ(VerifyPatchFiles(game, {}), WrongPath) << path;
        EXPECT_THAT(log.Text(), testing::HasSubstr(said));
    }

    // Not below the home folder, which another user may not be able to enter.
    const fs::path root = fs::temp_directory_path() / ("kelvane-read-only-" + std::to_string(::getpid()));
    Game game = SampleGame(GameType::VT5).Build(root);
    // 0555 still lets everyone enter and read the folder, so the missing write access is the one
    // thing left to find.
    fs::permissions(game.DataFolder(), fs::perms{0555});
    {
        const AsOrdinaryUser user;
        EXPECT_EQ(VerifyPatchFiles(game, {}), NotWritable);
    }
    // The block above has ended the other user's turn, so the owner can change the mode again. An
    // ordinary user could not remove the folder's content without write permission.
    fs::permissions(game.DataFolder(), fs::perms{0755});
    fs::remove_all(root);
}

TEST(Restore, NeverPutsAnOldBackupOverAnUpdatedGame) {
    for (const std::string file : {"data_final/pc/patch.dat", Library}) {
        SampleCore sample;
        Prepare(sample, Before::Installed);
        Update(sample.Root() / file);
        const std::string updated = ReadText(sample.Root() / file);

        EXPECT_THROW(sample.Core.Restore(), FormatError);
        EXPECT_EQ(sample.Core.Pack(false).Result, PackResult::Failed);
        EXPECT_EQ(ReadText(sample.Root() / file), updated);

        // The way out is to delete the old backup, which must not make the file look like one that we added.
        fs::remove(BackupPathOf(sample.Root() / ReplaceAll(file, ".dat", ".fat")));
        sample.Core.Restore();
        EXPECT_EQ(ReadText(sample.Root() / file), updated);
    }
}

TEST(Restore, DeletesListedFilesOnlyInsideTheGame) {
    SampleCore sample;
    const fs::path outside = sample.Root().parent_path() / "precious.txt";
    WriteFile(outside, "precious");
    // The link leads to the game's parent folder, so "link/precious.txt" looks like a path inside
    // the game but reaches the file outside.
    fs::create_directory_symlink("..", sample.Root() / "link");
    // Taken before the added file and the list exist, so the restore has to delete both to match
    // it.
    const Snapshot before = TakeSnapshot(sample.Root());
    WriteFile(sample.Root() / "bin/added.dll", "added");
    // The bars stand for zero bytes, which would end a string literal early. "\4|||" thus becomes
    // the little-endian count 4, followed by four zero-terminated paths. The last differs from the
    // real file in case and separator and must still be found.
    const std::string list = "\4|||../precious.txt|" + outside.string() + "|link/precious.txt|BIN\\added.dll|";
    // The length 1 is needed because "\0" alone would read as an empty string.
    WriteFile(sample.Root() / "KelvaneExternalFiles.bin", ReplaceAll(list, "|", {"\0", 1}));

    sample.Core.Restore();
    EXPECT_EQ(ReadText(outside), "precious");
    EXPECT_EQ(TakeSnapshot(sample.Root()), before);
}

TEST(LaunchLocation, IsNeitherATemporaryFolderNorTheGame) {
    const SampleCore sample;
    // A folder counts as temporary by a whole name in its path, whatever the case: "TEMP" and
    // "/var/tmp/Kelvane" match, while "Templates" merely begins alike.
    const std::pair<fs::path, LaunchLocation> cases[] = {
        {sample.Core.BaseDir, LaunchLocation::Allowed}, {"/home/me/Templates", LaunchLocation::Allowed},
        {"/home/me/TEMP", LaunchLocation::TempFolder},  {"/var/tmp/Kelvane", LaunchLocation::TempFolder},
        {sample.Root(), LaunchLocation::GameFolder},    {sample.Root() / "bin", LaunchLocation::GameFolder},
        {sample.Data(""), LaunchLocation::GameFolder},
    };
    for (const auto& [baseDir, expected] : cases)
        EXPECT_EQ(DetectLaunchLocation(baseDir, sample.Core.Game.Profile), expected) << baseDir;
}

TEST(CoreClass, MovesItsOwnModPacksIntoThePackagesFolderWithoutOverwriting) {
    const TempFolder base;
    // Two packs belong to the edition under test. The other two differ in the edition or in the
    // case of the extension and have to stay where they are.
    for (const char* name : {"_VT5_a.bin", "_VT5_b.bin", "_VT4_a.bin", "_VT5_a.BIN"})
        WriteFile(base / name, "new");
    {
        const CapturedLog log;
        const CoreClass beforeThePackagesFolderExists(GameType::VT5, base.Path());
        EXPECT_TRUE(fs::exists(base / "_VT5_a.bin"));
        EXPECT_EQ(log.Text(), "") << "there was nothing to move";
    }
    // Brings the packages folder into being with one name already taken, so the next core object
    // can move pack a but must leave pack b in both places.
    WriteFile(base / "ModifiedFilesVT5/_VT5_b.bin", "old");

    const CoreClass core(GameType::VT5, base.Path());
    EXPECT_EQ(ReadText(base / "ModifiedFilesVT5/_VT5_a.bin"), "new");
    EXPECT_EQ(ReadText(base / "ModifiedFilesVT5/_VT5_b.bin"), "old");
    for (const char* name : {"_VT5_b.bin", "_VT4_a.bin", "_VT5_a.BIN"})
        EXPECT_TRUE(fs::exists(base / name)) << name;
}
