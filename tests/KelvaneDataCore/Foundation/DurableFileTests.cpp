/*
 * Checks the file primitives on real files in a temporary folder: a replacement takes effect on
 * commit and keeps the mode, a move works across file systems, and a failed open reports the name.
 * Stream windows must stay inside their parent, and the folder check names one missing item at a
 * time.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "Builders/Files.h"
#include "Builders/TempFolder.h"
#include "KelvaneDataCore/Foundation/DurableFile.h"
#include "KelvaneDataCore/Foundation/Errors.h"
#include "KelvaneDataCore/Foundation/Helpers.h"
#include "KelvaneDataCore/Foundation/PackageFileStream.h"

using namespace Builders;
using namespace KelvaneDataCore;
using testing::HasSubstr;
using testing::ThrowsMessage;
namespace fs = std::filesystem;

TEST(DurableFile, ReplacesOnlyOnCommitAndKeepsTheMode) {
    const TempFolder folder;
    WriteFile(folder / "game.exe", "old");
    fs::permissions(folder / "game.exe", fs::perms{0751});

    // The temporary dies at the semicolon without a commit, so its bytes must not reach the
    // target.
    FileReplacement(folder / "game.exe").Append(AsBytes("abandoned"));
    EXPECT_EQ(ReadText(folder / "game.exe"), "old");

    ReplaceFile(folder / "game.exe", AsBytes("new"));
    EXPECT_EQ(ReadText(folder / "game.exe"), "new");
    EXPECT_EQ(fs::status(folder / "game.exe").permissions(), fs::perms{0751});
    EXPECT_EQ(Helpers::FindFilesBelow(folder.Path(), "").size(), 1U);
}

TEST(DurableFile, MovesBetweenFileSystems) {
    const TempFolder folder;
    // On Linux /dev/shm is normally held in memory, and a rename onto another file system fails
    // with EXDEV, so the move has to copy and then delete.
    const fs::path inMemory = fs::path("/dev/shm") / Helpers::RandomString();
    WriteFile(inMemory, "new");
    WriteFile(folder / "Mod.a3", "old");

    MoveFile(inMemory, folder / "Mod.a3");
    EXPECT_EQ(ReadText(folder / "Mod.a3"), "new");
    EXPECT_FALSE(fs::exists(inMemory));
}

TEST(File, NamesWhatItCannotOpenAndDoesNotWaitForAPipe) {
    const TempFolder folder;
    ASSERT_EQ(::mkfifo((folder / "pipe.a3").c_str(), 0600), 0);
    for (const char* name : {"missing.a3", "pipe.a3"})
        EXPECT_THAT([&] { ReadAllBytes(folder / name); }, ThrowsMessage<std::exception>(HasSubstr(name)));
}

TEST(PackageFileStream, StaysInsideItsWindow) {
    const TempFolder folder;
    WriteFile(folder / "pack.bin", "0123456789");
    // Covers file bytes 2 to 7, "234567"; Window(1, 3) inside it starts at file byte 3 and gives
    // "345".
    const PackageFileStream window = PackageFileStream(folder / "pack.bin").Window(2, 6);

    EXPECT_EQ(AsText(window.Window(1, 3).ReadToEnd(3)), "345");
    EXPECT_THROW(window.Window(1, 3).ReadToEnd(2), FormatError);
    EXPECT_THROW(window.Window(1, 6), FormatError);
    // 1 + UINT64_MAX wraps to 0, so a bounds check that adds offset and length would let this
    // pass.
    EXPECT_THROW(window.Window(1, UINT64_MAX), FormatError);
}

TEST(VerifyStruct, NamesTheFirstThingMissing) {
    const TempFolder base;
    EXPECT_EQ(Helpers::VerifyStruct(base.Path()), "Bad folder structure.");
    fs::create_directory(base / "bin");
    // Each step supplies what the last message named, which pins the order of the checks; empty
    // files are enough to pass them.
    EXPECT_EQ(Helpers::VerifyStruct(base.Path()), "Cannot load library liblzo2.so");
    WriteFile(base / "bin/liblzo2.so", "");
    EXPECT_EQ(Helpers::VerifyStruct(base.Path()), "Main data file doesn't exist!");
    WriteFile(base / "bin/Kelvane.bin", "");
    EXPECT_EQ(Helpers::VerifyStruct(base.Path()), std::nullopt);
}
