/*
 * Follows the settings file through the program: what is read at start, what is replaced by a
 * default, what is written back and what the player is told. Tests write a file, bring the program
 * up with Create or Start, act on it and then compare the file, the rows shown, the log or the
 * messages. Create stops before the packages are loaded, while Start goes on to load them, and
 * several tests depend on that difference. Further tests cover the first-run panel, the choice of
 * a profile and the language taken from it.
 */
#include "KelvaneData/QtText.h"
#include "KelvaneData/Settings/StartupLanguage.h"
#include "KelvaneData/Workflow/WorkflowTest.h"
#include "KelvaneDataCore/Foundation/KVXDocument.h"
#include "Support/CapturedLog.h"

namespace fs = std::filesystem;
using namespace Builders;
using namespace ControllerDriver;
using namespace KelvaneData;
using namespace KelvaneDataCore;
using namespace TestSupport;
using namespace testing;

namespace {

// The two entries for rain.a3 complete each other: Include comes from the first, in capitals, and
// the option from the second, which has the only value for it. Category 1 is stored as collapsed,
// so the packages in it have no row.
constexpr const char* StoredChoices = R"(<ZipPairs>
    <File FileName="rain.a3" Include="TRUE"><Options/></File>
    <File FileName="rain.a3" Include="false"><Options><Option ID="speed">2</Option></Options></File></ZipPairs>
    <Categories><Category Name="1" Collapsed="true"/></Categories>)";

class Settings : public WorkflowTest {
protected:
    // Loads the file again at every call, so it shows what is on disk at that moment and not what
    // the program holds.
    KVXElement Stored() const { return KVXDocument::Load(SettingsFile()).Root(); }

    // Writes the smallest profile that these tests need into the base folder, where the first-run
    // panel finds it.
    void WriteProfile(const std::string& name, const std::string& language) const {
        WriteFile(Sample.BaseDir / name, "<Settings><Language>" + language + "</Language><ZipPairs/></Settings>");
    }

    // Captions of the rows in the Completed state, in list order; this is how the panel marks the
    // chosen row.
    static std::vector<std::string> Marked(const ListButtonModel* list) {
        std::vector<std::string> captions;
        for (const ListButton& row : list->Rows()) {
            if (row.ButtonState == ListButton::State::Completed)
                captions.push_back(row.ButtonContent.toStdString());
        }
        return captions;
    }
};

}  // namespace

TEST_F(Settings, EveryValueSurvivesARun) {
    // Locations and scale are stored in pairs, with and without "Linux" in the key. Both of a pair
    // must come back, whichever one this platform uses.
    const std::pair<std::string, std::string> values[] = {
        {"PatchLocation", "c:\\game"},
        {"Debug", "true"},
        {"Scale", "3"},
        {"ScaleLinux", "720"},
        {"ProfileLocation", "c:\\saves"},
        {"ProfileLocationLinux", "/Saves"},
        {"LastSelectedSaveSlot", "camp"},
        {"EnableDiscordPresence", "false"},
        {"PackCredits", "false"},
        {"UseBgVideo", "false"},
        {"SnowEE", "2"},
        {"BackgroundImage", "102"},
    };
    std::string xml = "<ZipPairs/>";
    for (const auto& [key, value] : values)
        xml += "<" + key + ">" + value + "</" + key + ">";
    WriteSettings(xml);
    Start();
    // With the file gone, the values found afterwards must have been written from memory and
    // cannot be left over from before.
    fs::remove(SettingsFile());
    Run(Main->CloseWindow());

    for (const auto& [key, value] : values)
        EXPECT_EQ(Stored().ElementValue(key), value) << key;
}

TEST_F(Settings, SavingBeforeThePackagesHaveLoadedKeepsTheirSelection) {
    AddPackage("rain.a3", FilePackage("Rain", "a", SpeedOption));
    AddPackage("climb.a3", FilePackage("Climb", "b", "<Category>1</Category>"));
    WriteSettings(StoredChoices);
    // Only created, not started: picking a game saves the settings while no package is known yet.
    // The stored choices have to be written back, as a list taken from the empty rows would wipe
    // the selection.
    Create();
    User.Picks = {Sample.Game.ExePath()};
    Run(Main->Locator.PickAnotherGame());
    Run(Main->CloseWindow());

    Start();
    // Climb has no row because its category, Gameplay, is still collapsed; the plus marks Rain as
    // selected.
    EXPECT_THAT(Rows(), ElementsAre("Gameplay", Other(), "Rain +"));
    Hover("Rain");
    // The stored option value 2 is the one shown as "Wild".
    EXPECT_EQ(Main->Details.OptionRows.Rows().at(0).ValueName, "Wild");
}

TEST_F(Settings, AValueThatCannotBeReadKeepsItsDefaultAndLosesNothingElse) {
    AddPackage("rain.a3", FilePackage("Rain", "a", SpeedOption));
    AddPackage("climb.a3", FilePackage("Climb", "b", "<Category>1</Category>"));
    const std::string selection = R"(<ZipPairs><File FileName="climb.a3" Include="false"/><File FileName="rain.a3"
        Include="true"><Options><Option ID="speed">2</Option></Options></File></ZipPairs>)";
    // Turns only the ZipPairs element into text, so that the selection can be compared before and
    // after the run.
    const auto storedSelection = [&] { return KVXDocument(Stored().RequiredElement("ZipPairs")).ToString(); };
    // Three values are unreadable, ScaleLinux, SnowEE and Collapsed, and they stand between
    // readable ones that must not suffer from them.
    WriteSettings(
        "<Debug>true</Debug><ScaleLinux>big</ScaleLinux><SnowEE>off</SnowEE><BackgroundImage>102"
        "</BackgroundImage>" +
        selection + R"(<Categories><Category Name="1" Collapsed="maybe"/></Categories>)");
    const std::string before = storedSelection();
    const CapturedLog log;
    Start();

    EXPECT_EQ(Main->Settings.Values.SnowEE, 1);
    EXPECT_EQ(Main->Settings.Values.ScaleLinux, 0);
    EXPECT_TRUE(Main->Settings.Values.Debug);
    EXPECT_EQ(Main->Settings.Values.BackgroundImage, 102);
    // "maybe" is taken as false, so the category is open and Climb is visible.
    EXPECT_THAT(Rows(), ElementsAre("Gameplay", "Climb", Other(), "Rain +"));
    Hover("Rain");
    EXPECT_EQ(Main->Details.OptionRows.Rows().at(0).ValueName, "Wild");
    EXPECT_THAT(log.Text(), AllOf(HasSubstr(R"(SettingsVT5.xml: SnowEE is "off", which cannot be read; 1 is taken)"),
                                  HasSubstr(R"(ScaleLinux is "big", which cannot be read; 0 is taken)"),
                                  HasSubstr(R"(Collapsed of 1 is "maybe", which cannot be read; false is taken)"),
                                  HasSubstr("Settings loaded.")));

    Run(Main->CloseWindow());
    // Closing writes the file again. The selection stays the same text, while SnowEE now holds the
    // default in place of the unreadable word.
    EXPECT_EQ(storedSelection(), before);
    EXPECT_EQ(Stored().ElementValue("SnowEE"), "1");
}

TEST_F(Settings, AnEntryThatCannotBeReadIsLeftOutAlone) {
    // Each entry has a different gap: a File without a name, one without Include, an Option
    // without an ID and one with a value that is no number. PackCredits has spaces and capitals
    // around a readable "false".
    WriteSettings(R"(<EnableDiscordPresence>off</EnableDiscordPresence><PackCredits> FALSE </PackCredits><ZipPairs>
        <File Include="true"/><File FileName="rain.a3"><Options><Option>1</Option><Option ID="speed">x</Option>
        <Option ID="size">3</Option></Options></File><File FileName="sun.a3" Include="True"/></ZipPairs>)");
    const CapturedLog log;
    Create();

    const SavedChoices& choices = Main->Settings.Choices();
    // A missing Include leaves the package known but not selected; only the File without a name is
    // dropped.
    EXPECT_THAT(choices.Packages, ElementsAre(Pair("rain.a3", false), Pair("sun.a3", true)));
    // Options are ordered by ID and not as in the file, so size comes before speed. The unreadable
    // speed stays in the list as 0.
    EXPECT_THAT(choices.Options.at("rain.a3"), ElementsAre(Pair("size", 3), Pair("speed", 0)));
    // A flag is on only when it says so, as ever: "off" never turns on what the player meant to turn off.
    EXPECT_FALSE(Main->Settings.Values.EnableDiscordPresence);
    EXPECT_FALSE(Main->Settings.Values.PackCredits);
    EXPECT_THAT(log.Text(),
                AllOf(HasSubstr("an element File has no FileName and is left out."),
                      HasSubstr(R"(Include of rain.a3 is "", which cannot be read; false is taken)"),
                      HasSubstr("an element Option has no ID and is left out."),
                      HasSubstr(R"(option speed of rain.a3 is "x", which cannot be read; 0 is taken)"),
                      HasSubstr(R"(EnableDiscordPresence is "off", which cannot be read; false is taken)")));
}

// The first readable value counts, and later ones are ignored. For rain.a3 "yes" is passed over,
// "true" is taken and "false" comes too late; speed goes from "fast" to 2 and not to 1. Neither
// value of sun.a3 can be read, so it is false.
TEST_F(Settings, OfTwoEntriesForOnePackageTheOneThatCanBeReadCounts) {
    WriteSettings(R"(<ZipPairs>
        <File FileName="rain.a3" Include="yes"><Options><Option ID="speed">fast</Option></Options></File>
        <File FileName="rain.a3" Include="true"><Options><Option ID="speed">2</Option></Options></File>
        <File FileName="rain.a3" Include="false"><Options><Option ID="speed">1</Option></Options></File>
        <File FileName="sun.a3" Include="on"/><File FileName="sun.a3" Include="off"/></ZipPairs>)");
    Create();

    const SavedChoices& choices = Main->Settings.Choices();
    EXPECT_THAT(choices.Packages, ElementsAre(Pair("rain.a3", true), Pair("sun.a3", false)));
    EXPECT_THAT(choices.Options.at("rain.a3"), ElementsAre(Pair("speed", 2)));
}

TEST_F(Settings, AFileThatIsNoXmlIsLeftForThePlayerToMendAndTheNextChangeIsKeptOnceItIs) {
    AddPackage("rain.a3", FilePackage("Rain", "a"));
    // The closing tag differs from the opening one in a letter's case, and the root is never
    // closed, so no XML parser accepts it.
    const std::string damaged = "<Settings><SnowEE>0</SnowEe><ZipPairs><File FileName='rain.a3' Include='true'/>";
    WriteFile(SettingsFile(), damaged);
    // The damaged file cannot say where the game is, so the start needs a pick.
    User.Picks = {Sample.Game.ExePath()};
    Start();
    Click("Rain");
    // The file must stay as it was, byte for byte, since the player is to mend it by hand.
    EXPECT_EQ(ReadText(SettingsFile()), damaged);
    const QString file = ToQString(SettingsFile());
    const std::string told = Text(TextId::SettingsUnreadable, {{"file", file}});
    const std::string notKept = Text(TextId::SettingsChangeNotKept, {{"file", file}});
    std::vector<std::string> messages = User.TakeMessages();
    EXPECT_THAT(messages, Contains(told).Times(1));
    // The unreadable file is told before anything else, and the change that was not kept comes
    // last, after the click. Other messages may stand between them.
    EXPECT_EQ(messages.at(0), told);
    EXPECT_EQ(messages.back(), notKept);
    Click("Rain");  // every change that is not kept is told
    EXPECT_THAT(User.TakeMessages(), ElementsAre(notKept));
    EXPECT_EQ(ReadText(SettingsFile()), damaged);

    // Mended while the program runs, it is read again before the next change, which is kept.
    WriteSettings(R"(<ZipPairs><File FileName="rain.a3" Include="false"/></ZipPairs>)");
    // The third click selects Rain again after the second had deselected it, so "true" in the file
    // is this change and not the "false" of the mended one.
    Click("Rain");
    EXPECT_THAT(User.TakeMessages(), IsEmpty());
    EXPECT_EQ(Stored().RequiredElement("ZipPairs").Element("File")->Attribute("Include"), "true");

    // The next reload reads it, and it is written again.
    WriteSettings(R"(<SnowEE>0</SnowEE><ZipPairs><File FileName="rain.a3" Include="false"/></ZipPairs>)");
    // A new package in the folder sets off the reload that reads the settings again.
    AddPackage("sun.a3", FilePackage("Sun", "b"));
    WaitForReload();
    // Rain has lost its plus: the reload took the mended file's "false" over the selection in
    // memory.
    EXPECT_THAT(Rows(), ElementsAre(Other(), "Rain", "Sun"));
    Click("Sun");
    // SnowEE was changed by hand while the program ran; a save from older memory would have
    // overwritten it.
    EXPECT_EQ(Stored().ElementValue("SnowEE"), "0");
    // One entry for Rain, which is not selected, and one for Sun.
    EXPECT_THAT(Stored().RequiredElement("ZipPairs").Elements(), SizeIs(2));
}

TEST_F(Settings, AFileThatIsNoXmlIsToldInTheSavesModeTooAndRemovingItLetsTheNextChangeBeKept) {
    const std::string damaged = "<Settings><LastSelectedSaveSlot>camp";
    WriteFile(SettingsFile(), damaged);
    Start({"-saves"});
    const std::string told = Text(TextId::SettingsUnreadable, {{"file", ToQString(SettingsFile())}});
    Main->Settings.Values.LastSelectedSaveSlot = "tower";
    // This mode saves through its own method, which has to refuse a damaged file just as the
    // ordinary save does.
    Run(Main->Settings.SavesSaveSettings());
    Run(Main->CloseWindow());  // which the player is not told about again
    EXPECT_EQ(ReadText(SettingsFile()), damaged);
    EXPECT_THAT(User.TakeMessages(),
                ElementsAre(told, Text(TextId::SettingsChangeNotKept, {{"file", ToQString(SettingsFile())}})));

    AddPackage("rain.a3", FilePackage("Rain", "a"));
    User.Picks = {Sample.Game.ExePath()};
    Start();
    // A new start reads the file again and so tells about it again.
    EXPECT_THAT(User.TakeMessages(), Contains(told));
    fs::remove(SettingsFile());  // as the player is advised
    Click("Rain");
    // A missing file, unlike a damaged one, is no obstacle: the change is simply written to a new
    // file.
    EXPECT_THAT(User.TakeMessages(), IsEmpty());
    EXPECT_EQ(Stored().RequiredElement("ZipPairs").Element("File")->Attribute("Include"), "true");
    EXPECT_EQ(Stored().ElementValue("PatchLocationLinux"), Sample.Game.PatchFatPath.string());  // chosen before
}

TEST_F(Settings, AFailedSaveIsToldToTheUser) {
    Start();
    fs::remove(SettingsFile());
    // WriteFile makes the folders of its path, so the settings file's name now belongs to a folder
    // that is not empty. No file can be written or moved to that name.
    WriteFile(SettingsFile() / "in the way", "");
    Run(Main->Settings.SaveSettings());

    EXPECT_THAT(User.TakeMessages(), ElementsAre(Text(TextId::SettingsNotSaved)));
}

TEST_F(Settings, TheStartModesWriteOnlyWhatIsTheirs) {
    WriteSettings(StoredChoices);
    const std::string written = ReadText(SettingsFile());
    Start({"-scripts"});
    Run(Main->CloseWindow());
    // The scripts mode may not even rewrite the file with the same content in another form.
    EXPECT_EQ(ReadText(SettingsFile()), written);

    Start({"-saves"});
    EXPECT_TRUE(Main->Panels.SavesOpen());
    Main->Settings.Values.LastSelectedSaveSlot = "camp";
    Main->Settings.Values.ScaleLinux = 800;
    Run(Main->CloseWindow());
    EXPECT_EQ(Stored().ElementValue("LastSelectedSaveSlot"), "camp");
    // The stored file has no ScaleLinux. That it is still absent shows that the saves mode wrote
    // its slot alone and not the changed scale beside it.
    EXPECT_EQ(Stored().ElementValue("ScaleLinux"), std::nullopt);
}

TEST_F(Settings, TheFirstRunPanelOffersProfilesWithTheirLanguages) {
    ASSERT_TRUE(Create());
    EXPECT_FALSE(Main->FirstRun.HasProfiles());
    EXPECT_THAT(Marked(Main->FirstRun.LanguageRows()), ElementsAre("Select by system"));
    // From the start the panel describes the language that the system's choice comes to.
    EXPECT_TRUE(Main->Description.Html().contains("Language english name:"));
    EXPECT_TRUE(Main->Description.Html().contains(">English<"));
    const CapturedLog log;
    Run(Main->CloseWindow());
    // Leaving the panel without continuing must not create a file, or the next start would no
    // longer be a first run.
    EXPECT_FALSE(fs::exists(SettingsFile()));
    EXPECT_THAT(log.Text(), HasSubstr("Proper Kelvane exit."));

    WriteSettings();
    // The rows are Default (0), the damaged _a (1) and _b (2), the numbers used with SelectProfile
    // and DescribeProfile below.
    WriteFile(Sample.BaseDir / "SettingsVT5_a.xml", "damaged");
    WriteProfile("SettingsVT5_b.xml", "de");
    ASSERT_TRUE(Create());
    FirstRunWindow& panel = Main->FirstRun;
    EXPECT_THAT(Marked(panel.ProfileRows()), ElementsAre("Default"));
    EXPECT_THAT(Marked(panel.LanguageRows()), ElementsAre("English"));
    EXPECT_TRUE(Main->Description.Html().contains("English (English)"));

    // Selecting moves the marks in both lists, and describing fills the description; they are
    // separate calls.
    panel.SelectProfile(2);
    panel.DescribeProfile(2);
    EXPECT_THAT(Marked(panel.ProfileRows()), ElementsAre("SettingsVT5_b.xml"));
    EXPECT_THAT(Marked(panel.LanguageRows()), ElementsAre("Deutsch"));
    EXPECT_TRUE(Main->Description.Html().contains("Deutsch (German)"));
    panel.SelectProfile(1);  // a file that names no language takes the system's
    panel.DescribeProfile(1);
    EXPECT_THAT(Marked(panel.LanguageRows()), ElementsAre("Select by system"));
    EXPECT_TRUE(Main->Description.Html().contains("Select by system"));
    panel.SelectProfile(2);
    // Only continuing applies the choice: the settings path changes to the chosen profile, and the
    // texts turn German.
    panel.PrepareFirstRunWindowContinue();
    EXPECT_EQ(Main->Settings.FilePath(), Sample.BaseDir / "SettingsVT5_b.xml");
    EXPECT_EQ(Text(TextId::Yes), "Ja");
}

TEST_F(Settings, TheDefaultRowWithoutAFileTellsNoTimeOfChange) {
    // Only this profile exists, so row 0 stands for a default file that is not there and row 1 for
    // this one.
    WriteProfile("SettingsVT5_earlier.xml", "de");
    ASSERT_TRUE(Create());
    FirstRunWindow& panel = Main->FirstRun;

    panel.DescribeProfile(0);
    EXPECT_FALSE(Main->Description.Html().contains("Last change:"));
    panel.DescribeProfile(1);
    EXPECT_TRUE(Main->Description.Html().contains("Last change:"));
    EXPECT_TRUE(Main->Description.Html().contains("Deutsch (German)"));
}

TEST_F(Settings, TheCommandLineChoosesOnlyAmongTheEditionsOwnFiles) {
    // The second name belongs to another edition, and the third would lead out of the base folder;
    // both fall back to the default file. The first is accepted although the test writes no such
    // file.
    const std::pair<std::string, std::string> cases[] = {
        {"SettingsVT5_b", "SettingsVT5_b.xml"},
        {"SettingsVT4_x", "SettingsVT5.xml"},
        {"SettingsVT5/../../outside", "SettingsVT5.xml"},
    };
    for (const auto& [option, file] : cases) {
        // With language and settings both given, Create returns false, whereas it returns true in
        // the tests of the first-run panel.
        EXPECT_FALSE(Create({"-language=de", "-settings=" + option}));
        EXPECT_EQ(Main->Settings.FilePath(), Sample.BaseDir / file);
        EXPECT_EQ(Text(TextId::Yes), "Ja");
    }
}

TEST_F(Settings, TheLauncherSpeaksTheLanguageOfTheOldestEdition) {
    // The code in capitals must be understood like "de". VT4 is the older edition, so its language
    // wins over the "en" of VT5.
    WriteProfile("SettingsVT4.xml", "DE");
    WriteProfile("SettingsVT5.xml", "en");
    StartupWndLang(Sample.BaseDir);
    EXPECT_EQ(Text(TextId::Yes), "Ja");
}
