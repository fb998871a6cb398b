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

constexpr const char* StoredChoices = R"(<ZipPairs>
    <File FileName="rain.a3" Include="TRUE"><Options/></File>
    <File FileName="rain.a3" Include="false"><Options><Option ID="speed">2</Option></Options></File></ZipPairs>
    <Categories><Category Name="1" Collapsed="true"/></Categories>)";

class Settings : public WorkflowTest {
protected:
    KVXElement Stored() const { return KVXDocument::Load(SettingsFile()).Root(); }

    void WriteProfile(const std::string& name, const std::string& language) const {
        WriteFile(Sample.BaseDir / name, "<Settings><Language>" + language + "</Language><ZipPairs/></Settings>");
    }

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
    fs::remove(SettingsFile());
    Run(Main->CloseWindow());

    for (const auto& [key, value] : values)
        EXPECT_EQ(Stored().ElementValue(key), value) << key;
}

TEST_F(Settings, SavingBeforeThePackagesHaveLoadedKeepsTheirSelection) {
    AddPackage("rain.a3", FilePackage("Rain", "a", SpeedOption));
    AddPackage("climb.a3", FilePackage("Climb", "b", "<Category>1</Category>"));
    WriteSettings(StoredChoices);
    Create();
    User.Picks = {Sample.Game.ExePath()};
    Run(Main->Locator.PickAnotherGame());
    Run(Main->CloseWindow());

    Start();
    EXPECT_THAT(Rows(), ElementsAre("Gameplay", Other(), "Rain +"));
    Hover("Rain");
    EXPECT_EQ(Main->Details.OptionRows.Rows().at(0).ValueName, "Wild");
}

TEST_F(Settings, ADamagedFileCountsUpToTheDamage) {
    WriteSettings("<ScaleLinux>720</ScaleLinux><SnowEE>lots</SnowEE>" + std::string(StoredChoices));
    Create();

    EXPECT_EQ(Main->Core.Game.PatchFatPath, Sample.Game.PatchFatPath);
    EXPECT_EQ(Main->Settings.Values.ScaleLinux, 720);
    EXPECT_THAT(Main->Settings.Choices().Packages, IsEmpty());
    EXPECT_EQ(Text(TextId::Yes), "Yes");
}

TEST_F(Settings, AFailedSaveIsToldToTheUser) {
    Start();
    fs::remove(SettingsFile());
    WriteFile(SettingsFile() / "in the way", "");
    Run(Main->Settings.SaveSettings());

    EXPECT_THAT(User.TakeMessages(), ElementsAre(Text(TextId::SettingsNotSaved)));
}

TEST_F(Settings, TheStartModesWriteOnlyWhatIsTheirs) {
    WriteSettings(StoredChoices);
    const std::string written = ReadText(SettingsFile());
    Start({"-scripts"});
    Run(Main->CloseWindow());
    EXPECT_EQ(ReadText(SettingsFile()), written);

    Start({"-saves"});
    EXPECT_TRUE(Main->Panels.SavesOpen());
    Main->Settings.Values.LastSelectedSaveSlot = "camp";
    Main->Settings.Values.ScaleLinux = 800;
    Run(Main->CloseWindow());
    EXPECT_EQ(Stored().ElementValue("LastSelectedSaveSlot"), "camp");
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
    EXPECT_FALSE(fs::exists(SettingsFile()));
    EXPECT_THAT(log.Text(), HasSubstr("Proper Kelvane exit."));

    WriteSettings();
    WriteFile(Sample.BaseDir / "SettingsVT5_a.xml", "damaged");
    WriteProfile("SettingsVT5_b.xml", "de");
    ASSERT_TRUE(Create());
    FirstRunWindow& panel = Main->FirstRun;
    EXPECT_THAT(Marked(panel.ProfileRows()), ElementsAre("Default"));
    EXPECT_THAT(Marked(panel.LanguageRows()), ElementsAre("English"));
    EXPECT_TRUE(Main->Description.Html().contains("English (English)"));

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
    panel.PrepareFirstRunWindowContinue();
    EXPECT_EQ(Main->Settings.FilePath(), Sample.BaseDir / "SettingsVT5_b.xml");
    EXPECT_EQ(Text(TextId::Yes), "Ja");
}

TEST_F(Settings, TheDefaultRowWithoutAFileTellsNoTimeOfChange) {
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
    const std::pair<std::string, std::string> cases[] = {
        {"SettingsVT5_b", "SettingsVT5_b.xml"},
        {"SettingsVT4_x", "SettingsVT5.xml"},
        {"SettingsVT5/../../outside", "SettingsVT5.xml"},
    };
    for (const auto& [option, file] : cases) {
        EXPECT_FALSE(Create({"-language=de", "-settings=" + option}));
        EXPECT_EQ(Main->Settings.FilePath(), Sample.BaseDir / file);
        EXPECT_EQ(Text(TextId::Yes), "Ja");
    }
}

TEST_F(Settings, TheLauncherSpeaksTheLanguageOfTheOldestEdition) {
    WriteProfile("SettingsVT4.xml", "DE");
    WriteProfile("SettingsVT5.xml", "en");
    StartupWndLang(Sample.BaseDir);
    EXPECT_EQ(Text(TextId::Yes), "Ja");
}
