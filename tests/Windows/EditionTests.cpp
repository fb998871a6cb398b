#include "KelvaneDataCore/Game/Game.h"
#include "KelvaneDataCore/Game/GameArchive.h"
#include "SampleGames/SamplePackages.h"
#include "Support/Snapshot.h"
#include "Windows/WindowTest.h"

namespace {

namespace fs = std::filesystem;
using KelvaneDataCore::Game;
using KelvaneDataCore::GameType;
using testing::HasSubstr;

/// What differs between the editions as a player meets them.
struct Edition {
    GameType Type;
    const char* Name;
    /// How the player opens it: a launcher tile, or the command line where the tile is shut.
    const char* Tile;
    const char* Folder;
    bool Shortcuts;
    /// What the check of the game adds to a game as it is shipped, and a restore leaves.
    std::vector<std::string> Provided = {};
};

const Edition Editions[] = {
    {GameType::VT5, "VT5", "btnVT5", "Vantrel 5", true},
    {GameType::VTSM, "VTSM", "btnVTSM", "Vantrel Solmere", true},
    {GameType::VT6, "VT6", "btnVT6", "Vantrel 6", true, {"data_final/pc/patch.dat", "data_final/pc/patch.fat"}},
};

class EditionWindow : public TestSupport::WindowTest, public testing::WithParamInterface<Edition> {
protected:
    QString GameOption() const { return "-game=" + QString(GetParam().Name).toLower(); }

    /// Opens the edition from the launcher's tile, or from the command line where the tile is shut.
    Driver::RunningProgram& Open() {
        if (!*GetParam().Tile)
            return Start({GameOption()});
        auto& app = Start();
        app.Click(GetParam().Tile);
        return app;
    }

    fs::path GameRoot() const { return Installed.GamesFolder() / GetParam().Folder; }
    fs::path SettingsFile() const { return Installed.BaseDir() / (std::string("Settings") + GetParam().Name + ".xml"); }
};

TEST_P(EditionWindow, TakesAPlayerFromTheFirstRunThroughAnInstallAndBack) {
    Installed.AddSampleGames();
    // A second settings profile makes the first-run panel ask which one to use.
    fs::copy_file(SettingsFile(), SettingsFile().replace_extension("").concat("_Spare.xml"));
    const TestSupport::Snapshot shipped = TestSupport::TakeSnapshot(GameRoot());

    auto& app = Open();
    app.WaitFor("firstRunControls");
    app.Click("fric_langs > \"English\"");
    app.Click("fric_settings > \"Spare\"");
    app.Click("button_fi_continue");
    app.WaitFor("ic");
    app.WaitUntilGone("animGrid");  // the check of the game
    const TestSupport::Snapshot prepared = TestSupport::TakeSnapshot(GameRoot());
    TestSupport::Snapshot asShipped = prepared;
    for (const std::string& provided : GetParam().Provided)
        EXPECT_EQ(asShipped.erase(provided), 1) << provided;
    EXPECT_EQ(asShipped, shipped);

    app.Click("ic > \"Clear Skies\"");
    app.Hover("ic > \"Clear Skies\"");
    app.WaitFor("packageOptionName0");
    app.Hover("packageOptionName0");
    app.Click("packageOptionNext0");
    app.WaitForProperty("packageOptionSelected0", "text", "Towering");

    if (GetParam().Shortcuts) {
        app.Hover("langEntryHeader");
        app.Key("w");
    } else {
        app.Click("button_pack");
    }
    app.WaitFor("button_ok");
    app.Click("button_ok");  // packed
    app.WaitUntilGone("animGrid");
    const Game game = Game::AtRoot(GetParam().Type, GameRoot());
    const auto installed =
        KelvaneDataCore::GetFileFromDat(game.DataFolder() / "common.fat", "graphics/sky/clouds.xbt", game.Profile);
    EXPECT_TRUE(installed == SampleGames::SamplePackageFile("Clear Skies", "clouds_towering.xbt"));

    app.Click("button_restore");
    app.Click("button_ok");  // yes, restore
    app.WaitFor("button_ok");
    app.Click("button_ok");  // restored
    app.WaitUntilGone("animGrid");
    EXPECT_EQ(TestSupport::TakeSnapshot(GameRoot()), prepared);

    app.Click("closeButton");
    EXPECT_EQ(app.WaitForExit(), 0);
    EXPECT_THAT(app.Log(), HasSubstr("Proper Kelvane exit."));
}

TEST_P(EditionWindow, OneInstanceAtATimeButOtherEditionsBesideIt) {
    Installed.AddSampleGames();
    auto& first = Start({GameOption()});
    first.WaitFor("ic");
    auto& second = Start({GameOption()});
    EXPECT_EQ(second.WaitForExit(), 0);
    EXPECT_THAT(second.Log(), HasSubstr("is already running. Two instances of same Kelvane can't be launched."));
    for (const Edition& edition : Editions) {
        if (edition.Type == GetParam().Type)
            continue;
        auto& other = Start({"-game=" + QString(edition.Name).toLower()});
        other.WaitFor("ic");
        EXPECT_THAT(other.Log(), HasSubstr("Directly launching"));
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(Editions, EditionWindow, testing::ValuesIn(Editions),
                         [](const testing::TestParamInfo<Edition>& edition) { return edition.param.Name; });

}  // namespace
