/*
 * Starts the program against damaged, unknown or customised set-ups and judges it by its log, exit
 * code and window size. The failing starts exit with 0 as well, so the log is what tells the
 * reason. The parameterised test breaks a fresh installation through a StartFailure before the
 * program runs; the last two tests check how the window's width follows from its height.
 */
#include "Builders/DataFile.h"
#include "Builders/Files.h"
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
    // The case of the name counts: "VT5" is as unknown as "vt7", while "vt5" is the spelling that
    // opens the edition in the tests below.
    for (const char* option : {"-game=VT5", "-game=vt7"}) {
        auto& app = Start({option});
        EXPECT_EQ(app.WaitForExit(), 0);
        EXPECT_THAT(app.Log(),
                    HasSubstr("Current version: 20240330-1400, Codename: \"I don't need you, you need me\""));
        EXPECT_THAT(app.Log(), Not(HasSubstr("launching")));
    }
}

/// What makes a start of an edition fail before its window has shown anything.
struct StartFailure {
    // Becomes the last part of the test's name in GoogleTest, so it has to be unique in the table
    // and made of letters and digits.
    const char* Name;
    // A plain function pointer, so the lambdas in the table cannot capture; what they work on
    // comes in through baseDir.
    void (*Make)(const std::filesystem::path& baseDir);
};

const StartFailure StartFailures[] = {
    {"NoWorkerCounts",
     [](const std::filesystem::path& baseDir) {
         Builders::EditDataFile(baseDir, "config.xml",
                                [](KelvaneDataCore::KVXElement& config) { config.Element("Multithreads")->Remove(); });
     }},
    {"NoBackupFolder",
     [](const std::filesystem::path& baseDir) { Builders::WriteFile(baseDir / "Backups", "not a folder"); }},
};

using FailedStart = TestSupport::WindowTestWith<StartFailure>;

TEST_P(FailedStart, EndsTheProgramWithoutAWindow) {
    Installed.AddSampleGames();
    GetParam().Make(Installed.BaseDir());
    // Straight from the command line, where the window is made before the program waits for events, and from the
    // launcher's tile, once it waits.
    for (const QStringList& arguments : {QStringList{"-game=vt5"}, QStringList{}}) {
        auto& app = Start(arguments);
        if (arguments.isEmpty())
            app.Click("btnVT5");
        EXPECT_EQ(app.WaitForExit(), 0);
        EXPECT_THAT(app.Log(), HasSubstr("Serious error during launch. Can't continue."));
        EXPECT_THAT(app.Log(), Not(HasSubstr("Proper Kelvane exit.")));
    }
}

INSTANTIATE_TEST_SUITE_P(Causes, FailedStart, testing::ValuesIn(StartFailures),
                         [](const testing::TestParamInfo<StartFailure>& failure) { return failure.param.Name; });

TEST_F(Startup, AnEditionOpensAtTheHeightItsSettingsKeep) {
    Installed.AddSampleGames();
    const auto settingsFile = Installed.BaseDir() / "SettingsVT4.xml";
    auto settings = KelvaneDataCore::KVXDocument::Load(settingsFile);
    // With 720 stored as the height, the width follows as 720 * 16 / 9 = 1280.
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
        // The width asked for is dropped: a height of 600 gives 600 * 16 / 9 = 1066.7, so 1067,
        // and 700 gives 1244 although 1600 was asked. The resize takes effect some time after the
        // request, so the size is polled.
        app.ResizeWindow(asked);
        Driver::WaitUntil("the window to keep its shape", [&] { return app.WaitForWindow().size() == kept; });
    }
}
