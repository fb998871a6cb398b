#include "KelvaneDataCore/Foundation/KVXDocument.h"
#include "Windows/WindowTest.h"

using Startup = TestSupport::WindowTest;
using testing::HasSubstr;
using testing::Not;

TEST_F(Startup, AnIncompleteInstallationIsNamedAndOpensNothing) {
    std::filesystem::remove(Installed.BaseDir() / "bin/Kelvane.bin");
    auto& app = Start();
    EXPECT_EQ(app.WaitForExit(), 0);
    EXPECT_EQ(app.Log(), "Main data file doesn't exist!\n");
}

TEST_F(Startup, AnUnknownGameOpensNothing) {
    for (const char* option : {"-game=VT5", "-game=vt7"}) {
        auto& app = Start({option});
        EXPECT_EQ(app.WaitForExit(), 0);
        EXPECT_THAT(app.Log(),
                    HasSubstr("Current version: 20240330-1400, Codename: \"I don't need you, you need me\""));
        EXPECT_THAT(app.Log(), Not(HasSubstr("launching")));
    }
}

TEST_F(Startup, AnEditionOpensAtTheHeightItsSettingsKeep) {
    Installed.AddSampleGames();
    const auto settingsFile = Installed.BaseDir() / "SettingsVT4.xml";
    auto settings = KelvaneDataCore::KVXDocument::Load(settingsFile);
    settings.Root().Add("ScaleLinux", "720");
    settings.Save(settingsFile);
    auto& app = Start({"-game=vt4"});
    app.WaitFor("ic");
    EXPECT_EQ(app.WaitForWindow().size(), QSize(1280, 720));
}

TEST_F(Startup, AResizedWindowTakesTheWidthOfItsHeight) {
    Installed.AddSampleGames();
    auto& app = Start({"-game=vt4"});
    app.WaitFor("ic");
    // As a window manager gives a window back its height when it is no longer maximised.
    for (const auto& [asked, kept] : {std::pair(QSize(1000, 600), QSize(1067, 600)),
                                      {QSize(1500, 900), QSize(1600, 900)},
                                      {QSize(1600, 700), QSize(1244, 700)}}) {
        app.ResizeWindow(asked);
        Driver::WaitUntil("the window to keep its shape", [&] { return app.WaitForWindow().size() == kept; });
    }
}
