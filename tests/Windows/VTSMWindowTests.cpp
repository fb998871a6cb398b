#include "Windows/WindowTest.h"

namespace {

namespace fs = std::filesystem;

using VTSMWindow = TestSupport::WindowTest;

TEST_F(VTSMWindow, DrawsTheRowsOfEveryListAtTheirWidthAndTheThumbsInTheMiddleOfTheirBars) {
    Installed.AddSampleGames();
    const fs::path settings = Installed.BaseDir() / "SettingsVTSM.xml";
    fs::copy_file(settings, Installed.BaseDir() / "SettingsVTSM_Spare.xml");  // so that the first run asks for one
    auto& app = Start({"-game=vtsm"});
    EXPECT_EQ(app.WaitFor("fric_settings > \"Spare\"").width(), 560);
    EXPECT_EQ(app.WaitFor("fric_langs > \"English\"").width(), 560);
    app.Click("button_fi_continue");
    app.WaitFor("ic");
    app.WaitUntilGone("animGrid");  // the check of the game

    EXPECT_EQ(app.WaitFor("ic > \"Clear Skies\"").width(), 560);
    // The thumb, 5 wide, in the middle of the 18 wide bar along the list's right edge.
    const QRect list = app.WaitFor("ic");
    const QRect thumb = app.WaitFor("ic > thumb");
    EXPECT_EQ(thumb.width(), 5);
    EXPECT_EQ(list.right() - thumb.right(), 6);
}

}  // namespace
