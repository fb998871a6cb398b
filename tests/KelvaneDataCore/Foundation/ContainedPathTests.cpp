/*
 * Checks that ContainedPath refuses paths that lead out of their folder, both when the text is
 * parsed and when Under resolves it against real folders and links.
 */
#include <gmock/gmock.h>

#include "Builders/Files.h"
#include "Builders/TempFolder.h"
#include "KelvaneDataCore/Foundation/ContainedPath.h"

using namespace Builders;
using namespace KelvaneDataCore;
using namespace std::literals;
namespace fs = std::filesystem;

TEST(ContainedPath, RefusesWhatLeavesItsFolder) {
    // The sv suffix keeps the zero byte in the last path, which a plain literal would end at.
    for (const std::string_view path :
         {"/etc/passwd"sv, R"(\x)"sv, R"(C:\x)"sv, ".."sv, "a/../../x"sv, R"(a\..\..\x)"sv, ""sv, "./"sv, "a\0b"sv})
        EXPECT_THROW(ContainedPath::Parse(path), UnsafePathError) << path;
    EXPECT_THROW(ContainedPath::ParseFileName("a/b"), UnsafePathError);
    // Empty and "." parts drop out and ".." takes back b, while "..c" is an ordinary name.
    EXPECT_EQ(ContainedPath::Parse("a\\.//b/../..c").Text(), "a/..c");
}

TEST(ContainedPath, FindsExistingNamesWhateverTheirCase) {
    const TempFolder root;
    WriteFile(root / "Bin/Größe.DLL", "x");
    EXPECT_EQ(ContainedPath::Parse("bin\\GRÖßE.dll").Under(root.Path()), root / "Bin/Größe.DLL");
    EXPECT_EQ(ContainedPath::Parse("BIN/new/File").Under(root.Path()), root / "Bin/new/File");
}

TEST(ContainedPath, FollowsOnlyLinksThatStayInside) {
    const TempFolder folder;
    const fs::path root = folder / "game";
    WriteFile(root / "real/file", "x");
    WriteFile(folder / "game2/file", "x");
    fs::create_symlink("real", root / "inside");
    // The target's path begins with the root's own text, "game", so comparing strings without the
    // separator would take it for inside.
    fs::create_symlink("../game2", root / "outside");
    fs::create_symlink("../nowhere", root / "dangling");

    EXPECT_EQ(ContainedPath::Parse("inside/file").Under(root), root / "inside/file");
    EXPECT_THROW(ContainedPath::Parse("outside/file").Under(root), UnsafePathError);
    EXPECT_THROW(ContainedPath::Parse("dangling").Under(root), UnsafePathError);
}
