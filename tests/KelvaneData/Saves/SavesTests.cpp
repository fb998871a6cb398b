/*
 * Plays a user at the saves panel and checks what ends up in its list, its messages, the archive,
 * the settings and the folder of saved games. Answers, inputs and folder picks are queued in
 * `User` before the call that asks for them, and `Run` drives that call to its end. The newest
 * save has row 0, so adding or deleting can shift the rows, and IDs are looked up by row just
 * before use. Archives are either stored by the program or written by `WriteArchive`, and
 * `Extracted` reads them back with a foreign tool.
 */
#include <QProcess>
#include <QSignalSpy>

#include "KelvaneData/Saves/QuickSave.h"
#include "KelvaneData/Saves/Ticks.h"
#include "KelvaneData/Workflow/WorkflowTest.h"
#include "KelvaneDataCore/Formats/ZipWriter.h"
#include "Support/Snapshot.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using namespace Builders;
using namespace KelvaneData;
using namespace KelvaneDataCore;
using namespace TestSupport;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class SavesPanel : public WorkflowTest {
protected:
    explicit SavesPanel(GameType type = GameType::VT5) : WorkflowTest(type) { Sample.WriteSettings("en"); }

    void Open() { Start({"-saves"}); }

    void Add(const QString& name) {
        // An empty input makes the program name the save itself, as "Quick Savegame 0".
        User.Inputs = {name};
        Run(Main->Saves.SavesAddCurrent());
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const ListButton& row : Main->Saves.Rows()->Rows())
            names.push_back(row.ButtonContent.toStdString());
        return names;
    }

    QString Id(std::size_t row) const { return Main->Saves.Rows()->Rows().at(row).ButtonID; }
    fs::path Archive() const { return Sample.BaseDir / Sample.Game.Profile.SavesArchiveName(); }

    /// An archive with that index and the entries "a", "b" and "c", each holding 1023 times its name.
    void WriteArchive(const std::string& saves) const {
        // The index is spelt `Saves.XML` here and `saves.xml` where the program has written it, so
        // it must be found whatever its case.
        ZipWriter archive(Archive());
        archive.Add("Saves.XML", ToBytes("<KelvaneSaves>" + saves + "</KelvaneSaves>"));
        // Stored uncompressed, so that a test can find the bytes in the archive and damage one.
        for (const char name : {'a', 'b', 'c'})
            archive.Add({name}, Bytes(1023, name), {.Compress = false});
        archive.Commit();
    }

    /// The archive as Python's zipfile extracts it.
    fs::path Extracted() const {
        fs::path folder = Elsewhere("extracted");
        // Extraction would leave files of an earlier run in place, and callers count on seeing
        // only the present entries.
        fs::remove_all(folder);
        EXPECT_EQ(QProcess::execute("python3", {"-m", "zipfile", "-e", ToQString(Archive()), ToQString(folder)}), 0);
        return folder;
    }

    const fs::path m_first = Sample.SavesFolder / "1.save";
    const fs::path m_second = Sample.SavesFolder / "2.save";
};

// `Name` is the file in the saves folder and `ID` the archive entry with its bytes, so with
// `WriteArchive` 1.save gets 1023 times a and 2.save 1023 times b.
constexpr const char* TwoFileSave = R"(<Save Name="X" Index="5"><Item Name="1.save" Time="638000000000000000" ID="a"/>
    <Item Name="2.save" Time="638000000000000000" ID="b"/></Save>)";

TEST_F(SavesPanel, StoresRenamesWritesBackAndDeletesASave) {
    // Far enough back that a file written anew would show, and cut to microseconds since the time
    // has to come back exactly after going through the index.
    const fs::file_time_type savedAt =
        std::chrono::floor<std::chrono::microseconds>(fs::last_write_time(m_first) - 4000h);
    fs::last_write_time(m_first, savedAt);
    const Snapshot before = TakeSnapshot(Sample.SavesFolder);
    Open();
    Add("Before the <boss> & \"co\"");
    // The second save thus holds one file with other content, while the first still holds both.
    WriteFile(m_first, "later");
    fs::remove(m_second);
    Add("");
    EXPECT_THAT(Names(), ElementsAre("Quick Savegame 0", "Before the <boss> & \"co\""));

    // Two renames take one input each: the blank one changes nothing, the other is used.
    User.Inputs = {" ", "Früher"};
    Run(Main->Saves.SavesRename(Id(1)));
    EXPECT_THAT(Names(), ElementsAre("Quick Savegame 0", "Before the <boss> & \"co\""));
    Run(Main->Saves.SavesRename(Id(1)));
    Main->Saves.SavesParseDescription(Id(1));
    EXPECT_THAT(Main->Description.Html().toStdString(), testing::ContainsRegex("Früher.*2.save.*4 kB"));

    // One refusal for the use and one for the delete; the later calls find none queued and go
    // ahead.
    User.Answers = {false, false};
    Run(Main->Saves.SavesUse(Id(1)));
    Run(Main->Saves.SavesDelete(Id(1)));
    EXPECT_EQ(ReadText(m_first), "later");
    Run(Main->Saves.SavesUse(Id(1)));
    EXPECT_EQ(TakeSnapshot(Sample.SavesFolder), before);
    EXPECT_EQ(fs::last_write_time(m_first), savedAt);
    EXPECT_THAT(ReadText(SettingsFile()), HasSubstr("<LastSelectedSaveSlot>Früher<"));

    Run(Main->Saves.SavesDelete(Id(1)));
    EXPECT_THAT(Names(), ElementsAre("Quick Savegame 0"));
    // With the renamed save gone, its two files must have left the archive too: only the bytes of
    // the other save and the index remain.
    std::vector<std::string> entries;
    for (const fs::path& entry : fs::directory_iterator(Extracted()))
        entries.push_back(ReadText(entry));
    EXPECT_THAT(entries, testing::UnorderedElementsAre("later", HasSubstr("<Item Name=\"1.save\"")));
}

TEST_F(SavesPanel, LastSaveUsedNamesASaveThatIsStillThere) {
    Open();
    for (const char* name : {"Twin", "Twin", "Other"})
        Add(name);
    const auto last = [&] { return Main->Saves.LastSave().toStdString(); };
    // The rows are Other, Twin, Twin, and row 2 is the twin stored first.
    Run(Main->Saves.SavesUse(Id(2)));
    // The other twin goes, and one save of that name is still there.
    User.Inputs = {"Third"};
    Run(Main->Saves.SavesRename(Id(1)));
    EXPECT_EQ(last(), "Twin");
    Run(Main->Saves.SavesDelete(Id(0)));
    EXPECT_EQ(last(), "Twin");
    EXPECT_THAT(Names(), ElementsAre("Third", "Twin"));

    Start({"-saves"});  // which reads the name back in lower case
    User.Inputs = {"Twin again"};
    // Row 1 is still called Twin while the name read back is twin, so following the rename takes a
    // comparison that ignores case.
    Run(Main->Saves.SavesRename(Id(1)));
    EXPECT_EQ(last(), "Twin again");
    EXPECT_THAT(ReadText(SettingsFile()), HasSubstr("<LastSelectedSaveSlot>Twin again<"));
    Run(Main->Saves.SavesDelete(Id(0)));
    EXPECT_EQ(last(), "Twin again");
    Run(Main->Saves.SavesDelete(Id(0)));
    EXPECT_EQ(last(), "");
    EXPECT_THAT(ReadText(SettingsFile()), HasSubstr("<LastSelectedSaveSlot />"));
}

TEST_F(SavesPanel, DatesTheFilesOfASaveAsThePlayersLanguageDoes) {
    WriteArchive(TwoFileSave);
    // Replaces the English settings of the constructor, and has to come before `Open`, which reads
    // them.
    Sample.WriteSettings("de");
    Open();
    Main->Saves.SavesParseDescription(Id(0));
    // Formatted by Qt here too, so the test doesn't depend on how its short format looks.
    const QString german =
        QLocale(QLocale::German).toString(Ticks::ToDateTime(638000000000000000), QLocale::ShortFormat);
    EXPECT_THAT(Main->Description.Html().toStdString(), HasSubstr(german.toStdString()));
}

TEST_F(SavesPanel, ConvertsTheOlderIndex) {
    const std::string times = R"( changeTime1="638000000000000000" changeTime2="638000000000000000"/>)";
    WriteArchive(R"(<Save name="A" file1="c" file2="a")" + times + R"(<Save name="B" file1="b" file2="c")" + times +
                 TwoFileSave);
    Open();
    EXPECT_THAT(Names(), ElementsAre("X", "B", "A"));
    EXPECT_THAT(ReadText(Extracted() / "saves.xml"), testing::ContainsRegex(R"(Name="X".*Name="B".*Name="A".*<Item)"));

    // Row 2 is A, whose `file1` names entry c and `file2` entry a.
    Run(Main->Saves.SavesUse(Id(2)));
    EXPECT_EQ(ReadText(m_first), std::string(1023, 'c'));
    EXPECT_EQ(ReadText(m_second), std::string(1023, 'a'));
}

TEST_F(SavesPanel, ReportsAnUnreadableArchiveAndNeverOverwritesIt) {
    const std::function<void()> damages[] = {
        [&] { WriteFile(Archive(), "no archive"); },
        [&] { WriteFile(Archive(), ""); },
        [&] { WriteArchive("<Save"); },
        [&] { WriteArchive(std::string(TwoFileSave) + TwoFileSave); },
        [&] {
            // An item whose entry doesn't exist makes its save unreadable but not the one after
            // it. It has to stay the last damage, since the checks after the loop use X.
            WriteArchive(R"(<Save Name="Y" Index="4"><Item Name="1.save" Time="1" ID="gone"/></Save>)" +
                         std::string(TwoFileSave));
        },
    };
    for (const auto& damage : damages) {
        damage();
        const std::string damaged = ReadText(Archive());
        Open();
        Add("New");
        EXPECT_FALSE(SavesAddFast(Sample.BaseDir, GameType::VT5));
        // Opening warns, adding asks for a name, and only then is the refusal told.
        EXPECT_THAT(User.TakeMessages(), ElementsAre(HasSubstr("Not all stored saves"), Text(TextId::AddSavePrompt),
                                                     testing::ContainsRegex("not stored.*KelvaneSavesVT5.bin")));
        EXPECT_EQ(ReadText(Archive()), damaged);
    }
    ASSERT_THAT(Names(), ElementsAre("X"));
    Run(Main->Saves.SavesUse(Id(0)));
    EXPECT_EQ(ReadText(m_first), std::string(1023, 'a')) << "what could be read can still be used";
}

TEST_F(SavesPanel, TellsWhyASaveWasNotStoredAndKeepsTheArchiveAsItWas) {
    Open();
    Add("Kept");
    const std::string archive = ReadText(Archive());
    fs::remove(m_second);
    // A folder bears the name of a saved game, so there is something to store that can't be read
    // as a file.
    fs::create_directory(m_second);
    Add("Lost");
    EXPECT_THAT(User.TakeMessages().back(), testing::ContainsRegex("not stored.*2\\.save"));
    EXPECT_EQ(ReadText(Archive()), archive);
    EXPECT_THAT(Names(), ElementsAre("Kept"));
}

TEST_F(SavesPanel, ReplacesNoFileUnlessAllCanBeExtracted) {
    WriteArchive(TwoFileSave);
    std::string bytes = ReadText(Archive());
    // Lands well inside the 1023 times b and leaves the headers and lengths right, so only the
    // content is wrong. Entry a is whole, yet 1.save must not be replaced either.
    bytes[bytes.find("bbbbbbbb") + 100] = '!';
    WriteFile(Archive(), bytes);
    const Snapshot before = TakeSnapshot(Sample.SavesFolder);
    Open();
    Run(Main->Saves.SavesUse(Id(0)));
    EXPECT_EQ(User.TakeMessages().back(), Text(TextId::UseSaveFailed));
    EXPECT_EQ(TakeSnapshot(Sample.SavesFolder), before);
    EXPECT_EQ(Main->Saves.LastSave(), "");
}

TEST_F(SavesPanel, WritesNothingOutsideTheSavesFolder) {
    // The first two names would lead out of the folder and are passed over, while the third item
    // is still restored.
    WriteArchive(R"(<Save Name="X" Index="5"><Item Name="../escaped" Time="1" ID="a"/><Item Name=".." Time="1" ID="b"/>
        <Item Name="1.save" Time="638000000000000000" ID="c"/></Save>)");
    Open();
    Run(Main->Saves.SavesUse(Id(0)));
    EXPECT_FALSE(fs::exists(Sample.SavesFolder / "../escaped"));
    EXPECT_EQ(ReadText(m_first), std::string(1023, 'c'));
}

TEST_F(SavesPanel, ListsWhatTheLauncherStoredFromTheFolderInTheSettings) {
    // Storing nothing must not leave an archive behind either.
    EXPECT_FALSE(SavesAddFast(Sample.BaseDir, GameType::VT4));
    EXPECT_FALSE(fs::exists(Sample.BaseDir / "KelvaneSavesVT4.bin"));
    EXPECT_TRUE(SavesAddFast(Sample.BaseDir, GameType::VT5));
    EXPECT_TRUE(SavesAddFast(Sample.BaseDir, GameType::VT5));
    Start();
    Run(Main->Saves.SavesToggle(true));
    EXPECT_THAT(Names(), ElementsAre("Quick Savegame 1", "Quick Savegame 0"));
    Run(Main->Saves.SavesToggle(false));
    EXPECT_THAT(Names(), IsEmpty());
    EXPECT_TRUE(Main->Panels.MainPageOpen());
}

class SavesPanelOfVT2 : public SavesPanel {
protected:
    SavesPanelOfVT2() : SavesPanel(GameType::VT2) { WriteSettings(); }
};

TEST_F(SavesPanelOfVT2, AsksUntilTheFolderHasSavedGamesAndStoresOnlyItsSavFiles) {
    WriteFile(Sample.SavesFolder / "any name.sav", "progress");
    WriteFile(Sample.SavesFolder / "notes.txt", "no save");
    Open();
    Add("No folder yet");
    // The first pick has no saved games below it, so the picker opens again and takes the second.
    User.Picks = {Sample.BaseDir, Sample.SavesFolder.parent_path()};
    Run(Main->Saves.SelectProfilePath());
    // One message is for adding without a folder, the other for the first pick.
    EXPECT_THAT(User.TakeMessages(), ElementsAre(Text(TextId::SavesFolderMissing), Text(TextId::SavesFolderMissing)));
    EXPECT_THAT(ReadText(SettingsFile()), HasSubstr(Sample.SavesFolder.string() + "/<"));
    // Choosing again offers the folder that was chosen, not the sub-folder that the game keeps its saves in.
    Run(Main->Saves.SelectProfilePath());
    EXPECT_EQ(User.Pickers.back().StartFolder / User.Pickers.back().Chosen, Sample.SavesFolder.parent_path());

    Add("All");
    const std::string index = ReadText(Extracted() / "saves.xml");
    EXPECT_THAT(index, HasSubstr("any name.sav"));
    EXPECT_THAT(index, testing::Not(HasSubstr("notes.txt")));
}

TEST_F(SavesPanelOfVT2, SaysThatTheFolderIsGoneOnceOneWithoutSavedGamesIsLeftByCancelling) {
    Open();
    const auto says = [&](TextId text, const fs::path& folder) {
        return Text(text, {{"add", QString::fromStdString(Text(TextId::AddSave))}, {"folder", ToQString(folder)}});
    };
    EXPECT_EQ(Main->Saves.EmptyText().toStdString(),
              Text(TextId::SavesNoneWithoutFolder, {{"add", QString::fromStdString(Text(TextId::AddSave))}}));
    User.Picks = {Sample.SavesFolder.parent_path()};
    Run(Main->Saves.SelectProfilePath());
    const fs::path stored = Sample.SavesFolder / "";
    EXPECT_EQ(Main->Saves.EmptyText().toStdString(), says(TextId::SavesNoneKept, stored));

    // The folder chosen has no "Saved Games", and the picker that opens again is cancelled: the panel is told.
    const QSignalSpy told(&Main->Saves, &SavesManager::emptyTextChanged);
    User.Picks = {Sample.BaseDir};
    Run(Main->Saves.SelectProfilePath());
    EXPECT_THAT(User.TakeMessages(), ElementsAre(Text(TextId::SavesFolderMissing)));
    EXPECT_EQ(told.count(), 1);
    // The text names the folder that was picked last, though the settings keep the older one.
    EXPECT_EQ(Main->Saves.EmptyText().toStdString(),
              says(TextId::SavesNoneFolderGone, Sample.BaseDir / "Saved Games" / ""));
    EXPECT_THAT(ReadText(SettingsFile()), HasSubstr(stored.string() + "<"));

    User.Picks = {Sample.SavesFolder.parent_path()};
    Run(Main->Saves.SelectProfilePath());
    EXPECT_EQ(Main->Saves.EmptyText().toStdString(), says(TextId::SavesNoneKept, stored));
}

}  // namespace
