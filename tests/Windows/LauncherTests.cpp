#include "KelvaneData/Saves/SavesArchive.h"
#include "SampleGames/SampleSetup.h"
#include "Windows/WindowTest.h"

namespace {

using KelvaneDataCore::GameType;
using Launcher = TestSupport::WindowTest;
using testing::HasSubstr;
using testing::Not;

TEST_F(Launcher, LightsTheTileUnderThePointerAndKeepsTheUnavailableOnesShut) {
    auto& app = Start({"-saves=True"});
    app.Hover("btnVT5");
    app.WaitForProperty("btnVT4 > op", "opacity", 0.5);
    EXPECT_EQ(app.Property("btnVT5 > op", "opacity"), 0);
    EXPECT_FALSE(app.IsShown("quick_4"));

    for (const QString tile : {"btnVT2", "btnVT3QM"}) {
        EXPECT_EQ(app.Text(tile + " > notAvail"), "Not available");
        app.Hover(tile);
        Desktop.Xdotool({"click", "1"});
    }
    app.Hover("appName");
    app.WaitForProperty("btnVT4 > op", "opacity", 0);
    EXPECT_EQ(app.Property("btnVT2 > op", "opacity"), 0.5);
    EXPECT_EQ(app.Text("verTxt"), "Version 20240330-1400");

    app.Click("closeBtn");
    EXPECT_EQ(app.WaitForExit(), 0);
    EXPECT_THAT(app.Log(), Not(HasSubstr("Directly launching")));
}

TEST_F(Launcher, InSavesModeStoresASaveOfTheGameThatIsSetUpAndSpeaksItsLanguage) {
    SampleGames::SampleSetup::Make(GameType::VT5, Installed.BaseDir(), Installed.GamesFolder()).WriteSettings("de");
    auto& app = Start({"-saves"});
    EXPECT_EQ(app.Text("appName"), "Kelvane Spielstände");

    for (const auto& [button, result] : {std::pair("quick_6", "Nichts wurde abgelegt"), {"quick_4", "Eine Kopie"}}) {
        app.Click(button);
        EXPECT_THAT(app.Text("dialogDesc"), HasSubstr(result));
        EXPECT_FALSE(app.IsShown("dialogBtn2"));
        app.Click("dialogBtn1");
        app.WaitUntilGone("dialog");
    }
    std::vector<KelvaneData::SavesEntry> saves;
    KelvaneData::SavesArchive(Installed.BaseDir(), GameType::VT5).Read(saves);
    EXPECT_EQ(saves.size(), 1);
}

}  // namespace
