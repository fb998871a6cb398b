/*
 * Exercises the path rules behind a file picker: turning typed text into a URL, telling files from
 * folders, matching names to a pattern and explaining an empty list. The last three work on real
 * temporary folders, while typed text is resolved without its paths having to exist.
 */
#include <QDir>
#include <fstream>

#include <gmock/gmock.h>

#include "Builders/DataFile.h"
#include "Builders/TempFolder.h"
#include "KelvaneData/Localisation/Languages.h"
#include "KelvaneData/Settings/DataFile.h"
#include "MarodaKelvane/PickerPaths.h"

namespace {

namespace fs = std::filesystem;
using MarodaKelvane::PickerPaths;
using testing::AllOf;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(PickerPaths, ReadsATypedPathFromTheFolderShown) {
    const QUrl shown = QUrl::fromLocalFile("/games/Steam library");
    // Relative text is joined to the folder shown and then tidied: "  ../other/ " loses its
    // spaces, steps up from Steam library and drops the last slash, giving /games/other. Climbing
    // past the root stays at "/", and "~" means the home folder only alone or before a slash, so
    // "~anna" is an ordinary name.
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
    // Opening for writing creates the empty file, and the temporary QFile closes it at the end of
    // the statement.
    QFile(exe.toLocalFile()).open(QIODevice::WriteOnly);

    EXPECT_TRUE(PickerPaths::IsFolder(folder));
    EXPECT_FALSE(PickerPaths::IsFile(folder));
    EXPECT_TRUE(PickerPaths::IsFile(exe));
    EXPECT_FALSE(PickerPaths::IsFolder(exe));
    EXPECT_FALSE(PickerPaths::IsFile(PickerPaths::Typed(folder, "gone.exe")));
    // This URL has the path "/", which is a folder on disk, so the check must not go by the path
    // alone.
    EXPECT_FALSE(PickerPaths::IsFolder(QUrl("https://example.org/")));

    EXPECT_TRUE(PickerPaths::Fits(exe, "Vantrel5.exe"));
    EXPECT_TRUE(PickerPaths::Fits(exe, "*.exe"));
    EXPECT_TRUE(PickerPaths::Fits(exe, ""));
    EXPECT_FALSE(PickerPaths::Fits(exe, "vantrel5.exe"));
    EXPECT_FALSE(PickerPaths::Fits(exe, "*.a3p"));
}

TEST(PickerPaths, SayWhyAFolderThatCanBeReadShowsNothingAndWhatToDo) {
    const Builders::TempFolder base;
    // WhyEmpty is checked for English words, so that language is loaded before the first call.
    Builders::WriteDataFile(base.Path());
    std::string english = "en";
    KelvaneData::Languages::LoadLanguage(KelvaneData::DataFile(base.Path()), english);
    const Builders::TempFolder home;
    // A name that ends in a separator is a folder.
    const auto folder = [&](const std::string& name, const std::vector<std::string>& entries) {
        fs::create_directory(home.Path() / name);
        for (const std::string& entry : entries) {
            if (entry.ends_with('/'))
                fs::create_directory(home.Path() / name / entry);
            else
                std::ofstream(home.Path() / name / entry) << "x";
        }
        return QUrl::fromLocalFile(QString::fromStdString((home.Path() / name).string()));
    };
    std::vector<std::string> thousands;
    for (int number = 0; number < 5000; ++number)
        thousands.push_back("Preset " + std::to_string(number) + ".a3p");
    const QUrl empty = folder("Empty", {});
    const QUrl hidden = folder("Hidden", {".steam/", ".notes.txt"});
    const QUrl saves = folder("Saves", {"slot1.save", "slot2.save"});
    const QUrl many = folder("Many", thousands);

    // Silence means that something is there to list, as when .steam shows once hidden entries do.
    // Hidden entries are named as the reason even with "*.a3p", which .notes.txt does not fit.
    // Among the 5000 presets, an exact name and a wildcard that match nothing both get the file
    // count, while "*.a3p" fits and gets no text.
    const struct {
        QUrl Folder;
        bool FoldersOnly;
        QString Pattern;
        bool ShowingHidden;
        testing::Matcher<std::string> Says;
    } cases[] = {
        {empty, false, "", false, HasSubstr("empty")},
        {empty, true, "", true, HasSubstr("empty")},
        {hidden, true, "", false, AllOf(HasSubstr("hidden"), HasSubstr("\"Show hidden\" (Ctrl+H)"))},
        {hidden, false, "*.a3p", false, HasSubstr("hidden")},
        {hidden, true, "", true, IsEmpty()},
        {saves, true, "", false, AllOf(HasSubstr("only files"), HasSubstr("\"Choose\""))},
        {saves, false, "", false, IsEmpty()},
        {many, false, "Vantrel6.exe", false, AllOf(HasSubstr("5,000 files"), HasSubstr("Vantrel6.exe"))},
        {many, false, "*.bin", false, AllOf(HasSubstr("5,000 files"), HasSubstr("*.bin file"))},
        {many, false, "*.a3p", false, IsEmpty()},
    };
    for (const auto& c : cases) {
        EXPECT_THAT(PickerPaths::WhyEmpty(c.Folder, c.FoldersOnly, c.Pattern, c.ShowingHidden, "Show hidden", "Choose")
                        .toStdString(),
                    c.Says)
            << c.Folder.fileName().toStdString() << " " << c.Pattern.toStdString();
    }
}

}  // namespace
