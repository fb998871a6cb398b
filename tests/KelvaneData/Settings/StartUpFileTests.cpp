#include <gmock/gmock.h>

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
    for (const char* name : {"SettingsVT5.xml", "SettingsVT4_a.xml", "KelvaneSavesVT6.bin", "Backup.xml"})
        WriteFile(base / name, name);
    for (int start = 1; start <= 21; ++start)
        CreateBackup(base.Path(), std::to_string(start));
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
    WriteFile(base / "Backups/backups.xml", R"(<Backups><Backup Name="../Keep"/><Backup Name=""/><Backup Name="."/>
        <Backup Name="link"/><Backup Name=")" + (base / "Keep").string() +
                                                R"("/></Backups>)");
    fs::create_directory_symlink(base / "Keep", base / "Backups/link");
    for (int start = 1; start <= 20; ++start)
        CreateBackup(base.Path(), std::to_string(start));

    EXPECT_TRUE(fs::exists(base / "Keep/file"));
    EXPECT_TRUE(fs::exists(base / "Backups/1"));
}

TEST(TempFolder, IsPrivateAndNotEmptiedThroughALink) {
    const TempFolder system;
    WriteFile(system / "Documents/letter", "");
    WriteFile(system / "KelvaneTemp/nested/picture", "");
    fs::create_directory_symlink(system / "Documents", system / "KelvaneTemp/link");
    ASSERT_EQ(PrepareTempFolder(system.Path()), system / "KelvaneTemp");
    EXPECT_TRUE(fs::is_empty(system / "KelvaneTemp"));
    EXPECT_EQ(fs::status(system / "KelvaneTemp").permissions(), fs::perms::owner_all);

    fs::remove(system / "KelvaneTemp");
    fs::create_directory_symlink(system / "Documents", system / "KelvaneTemp");
    EXPECT_TRUE(fs::is_empty(PrepareTempFolder(system.Path())));
    EXPECT_TRUE(fs::exists(system / "Documents/letter"));
}
