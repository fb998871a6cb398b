#include <QDir>

#include <gtest/gtest.h>

#include "Builders/TempFolder.h"
#include "MarodaKelvane/PickerPaths.h"

namespace {

using MarodaKelvane::PickerPaths;

TEST(PickerPaths, ReadsATypedPathFromTheFolderShown) {
    const QUrl shown = QUrl::fromLocalFile("/games/Steam library");
    const struct {
        const char* Typed;
        QString Path;
    } cases[] = {
        {"", "/games/Steam library"},
        {"common/Vantrel 5", "/games/Steam library/common/Vantrel 5"},
        {"  ../other/ ", "/games/other"},
        {"/mnt/disk/./Vantrel 6/", "/mnt/disk/Vantrel 6"},
        {"~", QDir::homePath()},
        {"~/.local/share", QDir::homePath() + "/.local/share"},
        {"~anna", "/games/Steam library/~anna"},
        {"../../../..", "/"},
    };
    for (const auto& c : cases) {
        const QUrl typed = PickerPaths::Typed(shown, c.Typed);
        EXPECT_EQ(typed.toLocalFile(), c.Path) << c.Typed;
        EXPECT_EQ(PickerPaths::Shown(typed), c.Path) << c.Typed;
    }
}

TEST(PickerPaths, TellsFoldersFromFilesAndFitsNamesExactly) {
    const Builders::TempFolder home;
    const QUrl folder = QUrl::fromLocalFile(QString::fromStdString(home.Path().string()));
    const QUrl exe = PickerPaths::Typed(folder, "Vantrel5.exe");
    QFile(exe.toLocalFile()).open(QIODevice::WriteOnly);

    EXPECT_TRUE(PickerPaths::IsFolder(folder));
    EXPECT_FALSE(PickerPaths::IsFile(folder));
    EXPECT_TRUE(PickerPaths::IsFile(exe));
    EXPECT_FALSE(PickerPaths::IsFolder(exe));
    EXPECT_FALSE(PickerPaths::IsFile(PickerPaths::Typed(folder, "gone.exe")));
    EXPECT_FALSE(PickerPaths::IsFolder(QUrl("https://example.org/")));

    EXPECT_TRUE(PickerPaths::Fits(exe, "Vantrel5.exe"));
    EXPECT_TRUE(PickerPaths::Fits(exe, "*.exe"));
    EXPECT_TRUE(PickerPaths::Fits(exe, ""));
    EXPECT_FALSE(PickerPaths::Fits(exe, "vantrel5.exe"));
    EXPECT_FALSE(PickerPaths::Fits(exe, "*.a3p"));
}

}  // namespace
