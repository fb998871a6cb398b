#include "KelvaneData/Saves/SavesArchive.h"
#include "Windows/WindowTest.h"

namespace {

using testing::HasSubstr;

class VT5Window : public TestSupport::WindowTest {
protected:
    Driver::RunningProgram& StartVT5() {
        Installed.AddSampleGames();
        auto& app = Start({"-game=vt5"});
        app.WaitFor("ic");
        app.WaitUntilGone("animGrid");  // the check of the game at the start
        return app;
    }
};

TEST_F(VT5Window, ShowsTheMainPanelByItsElementsAndHidesTheRunButtons) {
    auto& app = StartVT5();
    for (const char* element :
         {"mainGrid", "backgroundImage", "langEntryHeader", "versionText", "packageDescription", "mainControls",
          "mainControlsMain", "expandButton", "minimizeButton", "closeButton", "search_input", "button_pack",
          "button_editor", "button_restore", "button_scripts", "ic"})
        EXPECT_TRUE(app.IsShown(element)) << element;
    for (const char* element : {"button_run", "button_conflicting", "UpdateButton", "ExpandMenu", "animGrid",
                                "firstRunControls", "savesControls", "wikiControls", "scriptsControls"})
        EXPECT_FALSE(app.IsShown(element)) << element;
    EXPECT_EQ(app.Text("button_pack"), "Install");

    app.Click("expandButton");
    app.WaitFor("ExpandMenu");
    EXPECT_EQ(app.Text("expandButton"), ">");
}

TEST_F(VT5Window, AsksInItsOverlayAndTakesTheAnswerFromTheKeys) {
    auto& app = StartVT5();
    app.Click("button_restore");
    app.WaitFor("button_ok");
    EXPECT_THAT(app.Text("dialog_desc"), HasSubstr("nothing to restore"));
    EXPECT_FALSE(app.IsShown("dialog_input"));
    app.Key("space");
    app.WaitUntilGone("animGrid");
}

TEST_F(VT5Window, AddsASaveUnderTheNameTypedIntoTheDialog) {
    auto& app = StartVT5();
    app.Click("expandButton");
    app.Click("SavesButton");
    app.WaitFor("savesControls");
    app.WaitForLog("Saves loaded.");
    app.WaitUntilGone("animGrid");
    app.Key("a");
    app.Click("dialog_input");
    app.Type("Before the storm");
    app.Click("button_ok");
    app.WaitUntilGone("animGrid");
    app.WaitForProperty("savesList", "count", 1);
    std::vector<KelvaneData::SavesEntry> saves;
    KelvaneData::SavesArchive(Installed.BaseDir(), KelvaneDataCore::GameType::VT5).Read(saves);
    ASSERT_EQ(saves.size(), 1);
    EXPECT_EQ(saves[0].Name, "Before the storm");

    app.Key("Escape");
    app.WaitFor("mainControls");
}

}  // namespace
