/*
 * Tests two things done with files at start: the numbered copies of the settings, and the
 * temporary folder that each running program has for itself. Both remove old entries, so most
 * checks concern what must survive: files of a running neighbour, of another user, or behind a
 * link. All of it happens in temporary folders that stand in for the base folder and the system's
 * own.
 */
#include <optional>
#include <set>

#include <gmock/gmock.h>
#include <unistd.h>

#include "Builders/Files.h"
#include "Builders/TempFolder.h"
#include "KelvaneData/Settings/SettingsBackup.h"
#include "KelvaneData/Settings/TempFolder.h"
#include "KelvaneDataCore/Foundation/KVXDocument.h"

namespace fs = std::filesystem;
using namespace Builders;
using namespace KelvaneData;
using namespace KelvaneDataCore;
using namespace testing;

TEST(SettingsBackup, KeepsTheTwentyNewestOfEveryEdition) {
    const TempFolder base;
    // Backup.xml is neither a settings nor a saves file, so it must not be among the copies.
    for (const char* name : {"SettingsVT5.xml", "SettingsVT4_a.xml", "KelvaneSavesVT6.bin", "Backup.xml"})
        WriteFile(base / name, name);
    for (int start = 1; start <= 21; ++start)
        CreateBackup(base.Path(), std::to_string(start));
    // Repeating a name must not use up another place: of 1 to 21 only 1 has gone, 2 is still
    // there, and the index has 20 entries.
    CreateBackup(base.Path(), "21");

    std::vector<fs::path> copies;
    for (const fs::path& file : fs::directory_iterator(base / "Backups/2"))
        copies.push_back(file.filename());
    EXPECT_THAT(copies, UnorderedElementsAre("SettingsVT5.xml", "SettingsVT4_a.xml", "KelvaneSavesVT6.bin"));
    EXPECT_FALSE(fs::exists(base / "Backups/1"));
    EXPECT_THAT(KVXDocument::Load(base / "Backups/backups.xml").Root().Elements(), SizeIs(20));
}

TEST(SettingsBackup, ANameInTheIndexNeverLeadsOutOfTheBackups) {
    const TempFolder base;
    WriteFile(base / "Keep/file", "");
    // The names try a parent folder, nothing at all, the backup folder itself, a link and an
    // absolute path.
    WriteFile(base / "Backups/backups.xml", R"(<Backups><Backup Name="../Keep"/><Backup Name=""/><Backup Name="."/>
        <Backup Name="link"/><Backup Name=")" + (base / "Keep").string() +
                                                R"("/></Backups>)");
    fs::create_directory_symlink(base / "Keep", base / "Backups/link");
    // Twenty backups on top of those five entries force a clean-up, which would follow the names
    // if it trusted them. Backup 1 remains because the five do not count towards the twenty.
    for (int start = 1; start <= 20; ++start)
        CreateBackup(base.Path(), std::to_string(start));

    EXPECT_TRUE(fs::exists(base / "Keep/file"));
    EXPECT_TRUE(fs::exists(base / "Backups/1"));
}

namespace {

/// The names in a folder.
std::set<fs::path> Names(const fs::path& folder) {
    // A set gives the names in a fixed order, while a directory is listed in any order. A folder
    // that does not exist throws.
    std::set<fs::path> names;
    for (const fs::path& entry : fs::directory_iterator(folder))
        names.insert(entry.filename());
    return names;
}

}  // namespace

TEST(TempFolder, KeepsARunningNeighboursFilesAndRemovesLeftovers) {
    const TempFolder system;
    const fs::path shared = system / "KelvaneTemp";
    WriteFile(system / "Documents/letter", "");
    WriteFile(shared / "tmp1234", "");  // as older versions kept them
    WriteFile(shared / "4711-AbCdEf/tmp5678/nested", "");
    // The clean-up has to remove the link itself and leave alone the folder it points to.
    fs::create_directory_symlink(system / "Documents", shared / "link");

    // Optional, so that the first folder can be given up while the second is still in use.
    auto first = std::make_optional<ProgramTempFolder>(system.Path());
    WriteFile(first->Path() / "tmp42", "picture");
    const ProgramTempFolder second(system.Path());

    EXPECT_EQ(ReadText(first->Path() / "tmp42"), "picture");
    // The loose file, the folder left by an ended program and the link are gone; only the two
    // running programs' folders remain.
    EXPECT_THAT(Names(shared), UnorderedElementsAre(first->Path().filename(), second.Path().filename()));
    EXPECT_THAT(Names(system / "Documents"), ElementsAre("letter"));
    // symlink_status looks at the entry itself without following a link; owner_all is mode 0700.
    for (const fs::path& folder : {shared, first->Path(), second.Path()})
        EXPECT_EQ(fs::symlink_status(folder).permissions(), fs::perms::owner_all) << folder;

    first.reset();
    EXPECT_THAT(Names(shared), ElementsAre(second.Path().filename()));
}

TEST(TempFolder, IsNeverMadeThroughALink) {
    const TempFolder system;
    WriteFile(system / "Documents/letter", "");
    fs::create_directory_symlink(system / "Documents", system / "KelvaneTemp");

    const ProgramTempFolder folder(system.Path());
    // As the usual name is taken by a link, the user's number is added: user 1000 gets
    // KelvaneTemp-1000.
    EXPECT_EQ(folder.Path().parent_path(), system / ("KelvaneTemp-" + std::to_string(::geteuid())));
    EXPECT_THAT(Names(system / "Documents"), ElementsAre("letter"));
}

TEST(TempFolder, LeavesWhatIsAnotherUsersAlone) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "Only root can give a folder to another user.";
    const TempFolder system;
    WriteFile(system / "KelvaneTemp/theirs/tmp1234", "");
    WriteFile(system / "KelvaneTemp/tmp5678", "");
    for (const char* name : {"KelvaneTemp/theirs", "KelvaneTemp/tmp5678"})
        ASSERT_EQ(::chown((system / name).c_str(), 4242, 4242), 0);
    {
        const ProgramTempFolder folder(system.Path());
        // The two foreign entries and the program's own folder make three.
        EXPECT_EQ(Names(system / "KelvaneTemp").size(), 3);
    }
    EXPECT_TRUE(fs::exists(system / "KelvaneTemp/theirs/tmp1234"));
    EXPECT_TRUE(fs::exists(system / "KelvaneTemp/tmp5678"));

    // Now the shared folder itself is another user's, so the program moves to a name with its own
    // number, which is 0 for root.
    ASSERT_EQ(::chown((system / "KelvaneTemp").c_str(), 4242, 4242), 0);
    const ProgramTempFolder folder(system.Path());
    EXPECT_EQ(folder.Path().parent_path(), system / "KelvaneTemp-0");
    EXPECT_THAT(Names(system / "KelvaneTemp"), UnorderedElementsAre("theirs", "tmp5678"));
}
