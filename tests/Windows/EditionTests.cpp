#include <algorithm>
#include <map>
#include <thread>

#include "Builders/Files.h"
#include "KelvaneDataCore/Game/Game.h"
#include "KelvaneDataCore/Game/GameArchive.h"
#include "SampleGames/SamplePackages.h"
#include "Support/Snapshot.h"
#include "Windows/WindowTest.h"

namespace {

using namespace std::chrono_literals;

namespace fs = std::filesystem;
using KelvaneDataCore::Game;
using KelvaneDataCore::GameType;
using testing::HasSubstr;
using TestSupport::Differing;

/// What differs between the editions as a player meets them.
struct Edition {
    GameType Type;
    const char* Name;
    /// How the player opens it: a launcher tile, or the command line where the tile is shut.
    const char* Tile;
    const char* Folder;
    bool Shortcuts;
    /// The name of the option value that the test picks, as the edition's game writes it.
    const char* Towering;
    /// What the check of the game adds to a game as it is shipped, and a restore leaves.
    std::vector<std::string> Provided = {};
};

const Edition Editions[] = {
    {GameType::VT2, "VT2", "", "Vantrel 2", false, "Towering"},
    {GameType::VT3, "VT3", "btnVT3", "Vantrel 3", false, "Towering"},
    {GameType::VT4, "VT4", "btnVT4", "Vantrel 4", true, "TOWERING"},
    {GameType::VTOK, "VTOK", "btnVTOK", "Vantrel Okarun", true, "TOWERING"},
    {GameType::VT5, "VT5", "btnVT5", "Vantrel 5", true, "Towering"},
    {GameType::VTSM, "VTSM", "btnVTSM", "Vantrel Solmere", true, "Towering"},
    {GameType::VT6,
     "VT6",
     "btnVT6",
     "Vantrel 6",
     true,
     "Towering",
     {"data_final/pc/patch.dat", "data_final/pc/patch.fat"}},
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

    /// Opens the edition on the sample games with snow falling, once the check of the game is over, and activates it.
    Driver::RunningProgram& OpenInTheSnow() {
        Installed.AddSampleGames();
        Installed.AddSetting(GetParam().Name, "SnowEE", "3000");  // snow on any day
        auto& app = Start({GameOption()});
        app.WaitFor("ic");
        app.WaitUntilGone("animGrid");
        app.Activate();
        return app;
    }

    /// Moves the pointer onto the description pane, where nothing lights up under it.
    void PointAtTheDescription(Driver::RunningProgram& app) {
        const QRect description = app.WaitFor("packageDescription");
        Desktop.Xdotool(
            {"mousemove", QString::number(description.center().x()), QString::number(description.center().y())});
    }

    /// Leaves the window until it keeps its still parts in pictures.
    void Rest(Driver::RunningProgram& app) {
        PointAtTheDescription(app);
        app.WaitForProperty("snow", "cachesStillScene", true);
    }

    /// The window as it shows once it has long stood still: by then any change shown late has shown.
    QImage Settled(Driver::RunningProgram& app) {
        Rest(app);
        std::this_thread::sleep_for(6s);
        return app.Screenshot();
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
    app.WaitForProperty("packageOptionSelected0", "text", GetParam().Towering);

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
    if (GetParam().Type != GameType::VT2) {  // the credits go into the edition's own patch archive
        EXPECT_FALSE(KelvaneDataCore::GetFileFromDat(game.PatchFatPath, "credits.xml", game.Profile).empty());
    }

    // Once the loading dialog and the message of the install have closed, the keys are the window's again; as
    // they are after the question, the loading dialog and the message of the restore.
    if (GetParam().Shortcuts)
        app.Key("p");
    else
        app.Click("button_restore");
    app.Click("button_ok");  // yes, restore
    app.WaitFor("button_ok");
    app.Click("button_ok");  // restored
    app.WaitUntilGone("animGrid");
    EXPECT_EQ(TestSupport::TakeSnapshot(GameRoot()), prepared);

    if (GetParam().Shortcuts)
        app.Key("Escape");
    else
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

TEST_P(EditionWindow, TheSnowRestsOnlyOnTheSearchBoxWhileItShows) {
    Installed.AddSampleGames();
    Installed.AddSetting(GetParam().Name, "SnowEE", "3000");  // snow on any day
    auto& app = Start({GameOption()});
    const auto shows = [&](const char* panel, bool snowRests) {
        app.WaitFor(panel);
        app.WaitUntilGone("animGrid");
        app.WaitForProperty("snow", "ledgesShown", snowRests);
    };
    // No edge of the VT2 page lies where its ledge would be.
    const bool onSearchBox = GetParam().Type != GameType::VT2;
    shows("ic", onSearchBox);

    app.Click("expandButton");
    app.Click("SavesButton");
    app.WaitForLog("Saves loaded.");
    shows("savesControls", false);
    app.Click("closeButton2");
    shows("ic", onSearchBox);

    if (app.IsShown("button_editor")) {
        app.Click("button_editor");
        shows("buttonEditorBack", false);
        app.Click("buttonEditor2");
        shows("weaponsList", true);
    }
}

TEST_P(EditionWindow, TheSnowFallsOnBehindAMessageAndRestsWhileTheWindowIsInactive) {
    if (GetParam().Type == GameType::VT2)
        GTEST_SKIP() << "the smoke behind its dialogs moves over the whole window";
    auto& app = OpenInTheSnow();
    // The flakes start at the top: they fall for a while, down past the bars that some dialogs put over the top.
    std::this_thread::sleep_for(4s);
    app.Click("button_restore");  // with nothing installed, a message says so
    app.WaitFor("button_ok");
    // A strip along the left edge of the window, which no dialog covers, twice half a second apart.
    const auto cornerMoves = [&app] {
        const auto corner = [&app] { return app.Screenshot().copy(0, 250, 100, 300); };
        const QImage before = corner();
        std::this_thread::sleep_for(500ms);
        return corner() != before;
    };
    // Away from the window the snow rests, and so the corner comes to rest once the dialog's own animation has.
    app.Deactivate();
    bool resting = false;
    for (int tries = 0; tries < 10 && !resting; ++tries)
        resting = !cornerMoves();
    EXPECT_TRUE(resting) << "the corner never came to rest while the window was inactive";
    // Back at the window, only the snow can move the corner, once the window has been told that it is active again.
    app.Activate();
    bool falling = false;
    for (int tries = 0; tries < 10 && !falling; ++tries)
        falling = cornerMoves();
    EXPECT_TRUE(falling) << "no snow fell behind the message";
    app.Click("button_ok");
}

TEST_P(EditionWindow, KeepsPicturesOfItsStillPartsOnlyWhileNothingButSnowMoves) {
    auto& app = OpenInTheSnow();
    const auto comesToRest = [&](const char* after) {
        Desktop.Xdotool({"mousemove", "0", "0"});
        SCOPED_TRACE(after);
        app.WaitForProperty("snow", "cachesStillScene", true);
    };
    comesToRest("the start");
    // A row whose look moves under the pointer is drawn live above the pictures meanwhile, in its place in the list:
    // the window rests with the pointer on it, and the row takes a click there, as it does after it went back.
    const QString row = "ic > \"Clear Skies\"";
    const QRect placed = app.WaitFor(row);
    app.Hover(row);
    app.WaitForProperty("snow", "cachesStillScene", true);
    EXPECT_EQ(app.WaitFor(row), placed);
    // The wheel turned over it scrolls the list, and back.
    const double top = app.Property("ic", "contentY").toDouble();
    app.Scroll(row, 1);
    Driver::WaitUntil("the list to scroll", [&] { return app.Property("ic", "contentY").toDouble() > top; });
    // A notch sent while the list still moves would take it back from where it had got to, not to the top.
    app.WaitForProperty("ic", "moving", false);
    app.Scroll("ic", -1);
    Driver::WaitUntil("the list to scroll back", [&] { return app.Property("ic", "contentY").toDouble() == top; });
    app.Hover(row);
    for (const bool chosen : {true, false}) {
        const std::size_t logged = app.Log().size();
        app.Click(row);
        app.WaitForLog("Settings saved.", logged);
        EXPECT_EQ(
            Builders::ReadText(SettingsFile()).find(R"(FileName="Clear Skies.a3" Include="true")") != std::string::npos,
            chosen);
        Desktop.Xdotool({"mousemove", "0", "0"});
    }
    EXPECT_EQ(app.WaitFor(row), placed);
    // A button that lights up under the pointer is drawn as it is until it has stood still for a while. A machine
    // that draws more slowly than the snow falls cannot tell its frames from the snow's, so only the rest is awaited.
    app.Hover("button_restore");
    comesToRest("the button lit up");
    // The next step: a message over the window, and the window after it.
    app.Click("button_restore");  // with nothing installed, a message says so
    app.WaitFor("button_ok");
    EXPECT_TRUE(app.Property("snow", "underDialog").toBool());
    // Once the message has opened and the pointer rests off its buttons, on its text as a reader's does, it is kept in
    // a picture too, though each frame of the snow delivers the pointer to it again. It gives way as soon as the
    // pointer moves over it, and stays away while a button that lights up under the pointer is there.
    app.Hover("dialog_desc");
    app.WaitForProperty("dialogPicture", "pictured", true);
    app.Hover("button_ok");
    // The pointer's move reaches the window on its own way, after the driver has moved it.
    app.WaitForProperty("dialogPicture", "pictured", false);
    std::this_thread::sleep_for(1500ms);
    EXPECT_FALSE(app.Property("dialogPicture", "pictured").toBool());
    app.Click("button_ok");
    app.WaitUntilGone("animGrid");
    EXPECT_FALSE(app.Property("snow", "underDialog").toBool());
    comesToRest("the message");
}

TEST_P(EditionWindow, DrawsTheRowUnderThePointerLiveOnlyWhereNothingLiesOverIt) {
    auto& app = OpenInTheSnow();
    const int rows = app.Property("ic", "count").toInt();
    // The picture viewer lies over the list: the row under the pointer stays beneath it, and a click closes the viewer.
    const QString row = "ic > \"Crystal Water\"";
    app.Click("search_input");
    app.Type("Crystal");
    app.Hover(row);
    const QRect placed = app.WaitFor(row);
    const QRect description = app.WaitFor("packageDescription");
    OpenPictureViewer(app, {description.center().x(), description.top() + 100});
    Desktop.Xdotool({"mousemove", QString::number(placed.center().x()), QString::number(placed.center().y())});
    app.WaitForProperty("snow", "cachesStillScene", true);
    const std::size_t logged = app.Log().size();
    Desktop.Xdotool({"click", "1"});
    app.WaitUntilGone("headerPictureViewer");
    std::this_thread::sleep_for(500ms);
    EXPECT_EQ(app.Log().find("Settings saved.", logged), std::string::npos) << "the row took the viewer's click";

    // The list shrinks under the row, as a search does, once the list has been scrolled: the row goes with the rest.
    const auto clearSearch = [&] {
        app.Click("search_input");
        app.Key("ctrl+a");
        app.Key("BackSpace");
        Driver::WaitUntil("the whole list", [&] { return app.Property("ic", "count").toInt() == rows; });
    };
    clearSearch();
    app.Scroll("ic", 5);
    app.WaitForProperty("snow", "cachesStillScene", true);
    app.Type("Clear Skies");
    app.WaitFor("ic > \"Clear Skies\"");
    EXPECT_LT(app.Property("ic", "count").toInt(), rows);
    clearSearch();
}

TEST_P(EditionWindow, LetsNothingBehindThePictureViewerOrADialogAnswerThePointer) {
    Installed.AddSampleGames();
    Installed.AddSetting(GetParam().Name, "SnowEE", "0");  // nothing falls over the rows
    auto& app = Start({GameOption()});
    app.WaitFor("ic");
    app.WaitUntilGone("animGrid");
    app.Activate();
    // The first row, whose package has two pictures, and those of the others that the list shows without scrolling.
    std::vector<std::pair<QString, QPoint>> rows;
    for (const char* name : {"Clear Skies", "Dense Forests", "Living Weather", "Starry Nights", "Crystal Water"}) {
        const QString row = QString("ic > \"%1\"").arg(name);
        if (rows.empty() || app.IsShown(row))
            rows.emplace_back(row, app.WaitFor(row).center());
    }
    ASSERT_GE(rows.size(), 2u);
    const auto pointAt = [&](QPoint at) {
        Desktop.Xdotool({"mousemove", QString::number(at.x()), QString::number(at.y())});
    };
    const auto lights = [&](const std::pair<QString, QPoint>& row) {
        pointAt(row.second + QPoint(0, 2));
        app.WaitForProperty(row.first, "hovered", true);
    };
    // The pointer passes over the rows, the wheel turns over them, and nothing of what lies behind changes.
    const auto answersNone = [&](const char* over, bool stillBehind) {
        const int scrolled = app.Property("ic", "contentY").toInt();
        const QString described = app.Property("packageDescription > html", "html").toString();
        const QImage before = app.Screenshot();
        for (const auto& [row, centre] : rows) {
            pointAt(centre);
            std::this_thread::sleep_for(200ms);
            EXPECT_FALSE(app.Property(row, "hovered").toBool()) << row.toStdString() << " lit behind " << over;
        }
        Desktop.Xdotool({"click", "--repeat", "3", "--delay", "30", "5"});
        std::this_thread::sleep_for(300ms);
        EXPECT_EQ(app.Property("ic", "contentY").toInt(), scrolled) << "the list scrolled behind " << over;
        EXPECT_EQ(app.Property("packageDescription > html", "html").toString(), described) << over;
        // Nothing moves in the window but the pointer, which the screen may show.
        if (stillBehind) {
            EXPECT_LT(Differing(before, app.Screenshot()), 0.0005) << "the window changed behind " << over;
        }
    };

    lights(rows[0]);
    // The first of the two pictures side by side at the top of the description opens the viewer.
    const QRect description = app.WaitFor("packageDescription");
    OpenPictureViewer(app, {description.left() + description.width() / 4, description.top() + 100});
    answersNone("the picture viewer", true);
    // The next step: a click closes the viewer, and the row under the pointer lights up as it moves.
    Desktop.Xdotool({"click", "1"});
    app.WaitUntilGone("headerPictureViewer");
    lights(rows[0]);

    // With nothing installed, a message says so. A message that comes up under the pointer takes it from the row.
    if (GetParam().Shortcuts) {
        app.Key("p");
        app.WaitFor("button_ok");
        app.WaitForProperty(rows[0].first, "hovered", false);
    } else {
        app.Click("button_restore");
        app.WaitFor("button_ok");
    }
    // Some dialogs' parts never stand still; the rows, the description and the list's scrolling do.
    answersNone("a message", false);
    app.Click("button_ok");
    app.WaitUntilGone("animGrid");
    lights(rows[1]);
}

TEST_P(EditionWindow, ShowsEachChangeUnderTheSnowInTheNextFrame) {
    // Each panel opens and closes as often as asked: 40 times takes minutes, and a busy machine still shows a close
    // late now and then, when its frames come more slowly than the snow's.
    const int times = qEnvironmentVariableIntValue("KELVANE_SNOW_CLOSES");
    if (times <= 0)
        GTEST_SKIP() << "asked for with KELVANE_SNOW_CLOSES";
    auto& app = OpenInTheSnow();
    // A package installed, so that there is something to restore and the restore button asks.
    app.Click("ic > \"Clear Skies\"");
    app.Click("button_pack");
    app.WaitFor("button_ok");
    app.Click("button_ok");
    app.WaitUntilGone("animGrid");
    struct Panel {
        const char* Opens;
        const char* Shows;
        const char* Closes;
    };
    const bool keys = GetParam().Shortcuts;
    const Panel panels[] = {
        {"button_scripts", "scriptsControls", keys ? "Escape" : "button_scrclose"},
        {"SavesButton", "savesControls", keys ? "Escape" : "closeButton2"},
        {"wikiButton", "wikiControls", keys ? "Escape" : "button_wclose"},
        {"button_restore", "button_nok", "button_nok"},
    };
    for (const Panel& panel : panels) {
        SCOPED_TRACE(panel.Shows);
        const auto open = [&] {
            if (!app.IsShown(panel.Opens))
                app.Click("expandButton");
            app.Click(panel.Opens);
            app.WaitFor(panel.Shows);
            if (panel.Shows != std::string("button_nok"))
                app.WaitUntilGone("animGrid");
            Rest(app);
        };
        const auto close = [&] {
            if (QString(panel.Closes) != "Escape")
                app.Click(panel.Closes);
            else
                app.Key(panel.Closes);
            app.WaitUntilGone(panel.Shows);
        };
        open();
        const QImage opened = Settled(app);
        close();
        const QImage closed = Settled(app);
        int late = 0;
        for (int time = 0; time < times; ++time) {
            open();
            close();
            PointAtTheDescription(app);
            std::this_thread::sleep_for(300ms);
            const QImage shot = app.Screenshot();
            // Flakes tell any two screenshots apart: the closed view is the nearer of the two.
            late += Differing(shot, opened) <= Differing(shot, closed);
        }
        EXPECT_EQ(late, 0) << "of " << times << " closes";
    }
}

TEST_P(EditionWindow, ShowsTheListRefilledBehindTheStillWindowInTheNextFrame) {
    // Each time, a package goes from the packages folder and comes back, with nobody at the window.
    const int times = std::max(qEnvironmentVariableIntValue("KELVANE_SNOW_REFILLS"), 2);
    auto& app = OpenInTheSnow();
    // The folder changes while the window stands still; the shot is taken a moment after the window shows the new list
    // with its loading dialog gone.
    const auto changeFolder = [&](const std::function<void()>& change) {
        Rest(app);
        const std::size_t logged = app.Log().size();
        change();
        app.WaitForLog("Packages loaded.", logged);
        app.WaitUntilGone("animGrid");
        std::this_thread::sleep_for(300ms);
        return app.Screenshot();
    };
    // Two rows in two categories: the one that goes leaves the list shorter, with nothing in the place of the last.
    const fs::path folder = Installed.BaseDir() / ("ModifiedFiles" + std::string(GetParam().Name));
    const fs::path package = folder / "Clear Skies.a3";
    const fs::path away = Installed.BaseDir() / package.filename();
    changeFolder([&] {
        fs::copy_file(package, away);
        for (const fs::directory_entry& file : fs::directory_iterator(folder)) {
            const fs::path name = file.path().filename();
            if ((name.extension() == ".a3" || name.extension() == ".bin") && name != "Clear Skies.a3" &&
                name != "Crystal Water.a3")
                fs::remove(file.path());
        }
    });
    const QString row = "ic > \"Clear Skies\"";
    ASSERT_EQ(app.Count(row), 1);
    const QImage listing = Settled(app);
    std::vector<std::pair<QImage, bool>> shots;  // and whether the row is in the list
    const auto refill = [&](bool listed) {
        shots.emplace_back(changeFolder([&] { listed ? fs::copy_file(away, package) : fs::remove(package); }), listed);
        EXPECT_EQ(app.Count(row), listed ? 1 : 0);
    };
    refill(false);
    const QImage without = Settled(app);
    for (int time = 0; time < times; ++time) {
        refill(true);
        refill(false);
    }
    // Flakes tell any two screenshots apart: the view of the new list is the nearer of the two, in the list's place.
    const QRect list = app.WaitFor("ic").translated(-app.WaitForWindow().topLeft());
    int late = 0;
    for (const auto& [shot, listed] : shots) {
        const QImage& now = listed ? listing : without;
        const QImage& before = listed ? without : listing;
        late += Differing(shot.copy(list), now.copy(list)) >= Differing(shot.copy(list), before.copy(list));
    }
    EXPECT_EQ(late, 0) << "of " << shots.size() << " refills";

    // The next step: a row of the new list takes a click.
    const std::size_t logged = app.Log().size();
    app.Click("ic > \"Crystal Water\"");
    app.WaitForLog("Settings saved.", logged);
    EXPECT_THAT(Builders::ReadText(SettingsFile()), HasSubstr(R"(FileName="Crystal Water.a3" Include="true")"));
}

TEST_P(EditionWindow, GivesTheKeyboardBackWhenADialogThatAskedForANameCloses) {
    Installed.AddSampleGames();
    auto& app = Start({GameOption()});
    app.WaitFor("ic");
    app.WaitUntilGone("animGrid");  // the check of the game
    std::vector<QString> closings = {"button_ok", "button_nok"};
    if (GetParam().Shortcuts)
        closings.emplace_back("Escape");
    for (const QString& closing : closings) {
        const std::size_t logged = app.Log().size();
        if (!app.IsShown("SavesButton"))
            app.Click("expandButton");
        app.Click("SavesButton");
        app.WaitForLog("Saves loaded.", logged);
        app.WaitUntilGone("animGrid");
        app.Click("button_sadd");
        app.WaitFor("dialog_input");
        app.Type("Before the storm");
        const std::size_t asked = app.Log().size();
        if (closing.startsWith("button_"))
            app.Click(closing);
        else
            app.Key(closing);
        if (closing == "button_ok")  // the list is read again, behind a dialog of its own
            app.WaitForLog("Saves loaded.", asked);
        app.WaitUntilGone("animGrid");
        const Driver::RunningProgram::Focus focus = app.Focused();
        EXPECT_TRUE(focus.Shown) << closing.toStdString() << ": " << focus.Name.toStdString() << " keeps the keys";
        if (GetParam().Shortcuts)
            app.Key("Escape");  // closes the panel
        else
            app.Click("closeButton2");
        app.WaitUntilGone("savesControls");
    }
}

TEST_P(EditionWindow, GivesTheKeyboardBackWhenAFilePickerIsCancelled) {
    if (!GetParam().Shortcuts)
        GTEST_SKIP() << "no shortcut would tell where the keys went";
    Installed.AddSampleGames();
    auto& app = Start({GameOption()});
    app.WaitFor("ic");
    app.WaitUntilGone("animGrid");  // the check of the game
    for (const QString closing : {"Escape", "pickerCancel"}) {
        if (!app.IsShown("PresetButton"))
            app.Click("expandButton");
        app.Click("PresetButton");
        app.WaitFor("pickerFileName");
        if (closing == "Escape")
            app.Key(closing);
        else
            app.Click(closing);
        app.WaitUntilGone("pickerFileName");
        app.Key("p");  // restore, which has nothing to do on a game as shipped
        app.WaitFor("button_ok");
        EXPECT_THAT(app.Text("dialog_desc"), HasSubstr("nothing to restore")) << closing.toStdString();
        app.Key("space");
        app.WaitUntilGone("animGrid");
    }
}

TEST_P(EditionWindow, ShowsTheHelpOfEachButtonOfTheExpandMenuAsThePointerMovesAlongIt) {
    Installed.AddSampleGames();
    auto& app = Start({GameOption()});
    app.WaitFor("ic");
    app.WaitUntilGone("animGrid");
    app.Click("expandButton");
    // The pointer goes straight from each button to the next, so that one leaves as the other is entered.
    QString shown;
    for (const char* button : {"expandButton", "ClearButton", "InstalledButton", "PresetButton", "SavesButton",
                               "PatchButton", "wikiButton"}) {
        app.Hover(button);
        Driver::WaitUntil(QString("the help of ") + button, [&] {
            const QString help = app.Property("packageDescription > html", "html").toString();
            const bool changed = !help.isEmpty() && help != shown;
            if (changed)
                shown = help;
            return changed;
        });
    }
    app.Hover("langEntryHeader");  // off the menu, which clears the help
    app.WaitForProperty("packageDescription > html", "html", "");
}

/// The elements that every edition window hands to its base, by their names.
constexpr const char* CommonElements[] = {"dialog_header",
                                          "button_ok",
                                          "button_nok",
                                          "button_cancel",
                                          "dialog_input",
                                          "dialog_desc",
                                          "animGrid",
                                          "progressBar",
                                          "loadingPic1",
                                          "firstRunControls",
                                          "ic",
                                          "packageDescription",
                                          "headerPictureViewer",
                                          "headerPictureViewerBg",
                                          "packageOptionScrollView",
                                          "packageOptionHeader",
                                          "SavesButton",
                                          "button_scripts",
                                          "button_conflicting",
                                          "button_pack",
                                          "UpdateButton",
                                          "langEntryHeader",
                                          "versionText",
                                          "backgroundImage",
                                          "button_restore",
                                          "button_run",
                                          "button_run2",
                                          "minimizeButton",
                                          "noPkgsText",
                                          "internalOptionsList",
                                          "mainControls",
                                          "mainControlsMain",
                                          "fric_langs",
                                          "fric_settings",
                                          "fi_settings_header",
                                          "wic",
                                          "snow",
                                          "search_input",
                                          "script_search_input",
                                          "langEntryLastSave",
                                          "button_sadd",
                                          "button_sdel",
                                          "button_sren",
                                          "button_ip_apply",
                                          "noPkgsTextC1",
                                          "noPkgsTextC2",
                                          "button_wclose",
                                          "closeButton2",
                                          "mainControlsInstalledPkgs",
                                          "button_ipclose",
                                          "closeButton",
                                          "button_fi_continue",
                                          "wikiControls",
                                          "mainGrid",
                                          "packageInstallText",
                                          "savesControls",
                                          "savesList",
                                          "lastSave",
                                          "profilePath",
                                          "expandButton",
                                          "ExpandMenu",
                                          "scriptsControls",
                                          "closeFRButton",
                                          "ClearButton",
                                          "InstalledButton",
                                          "PresetButton",
                                          "PatchButton",
                                          "wikiButton",
                                          "button_scrclose"};

/// Those of the editions that have them.
const std::map<GameType, std::vector<const char*>> OwnElements{
    {GameType::VT3, {"loadingPic2", "loadingPic3"}},
    {GameType::VT4, {"ScriptLoading"}},
    {GameType::VTOK, {"parentGrid", "loadingPic2"}},
    {GameType::VT5, {"loadingPic2",          "loadingPic3",           "button_editor",
                     "selectEditorControls", "buttonEditor1",         "buttonEditor2",
                     "buttonEditor3",        "buttonEditorBack",      "langEntrySelEditor",
                     "editorListColumnDesc", "rewardEditorControls",  "button_reclose",
                     "rewardsListSearch",    "rewardsList",           "button_resave",
                     "button_redelete",      "weaponsEditorControls", "button_weclose",
                     "weaponsListSearch",    "weaponsList",           "button_wesave",
                     "button_wedelete",      "sightsEditorControls",  "button_seclose",
                     "sightsList",           "button_sesave",         "button_sedelete"}},
    {GameType::VTSM,
     {"button_editor", "selectEditorControls", "buttonEditor1", "buttonEditor2", "buttonEditorBack",
      "langEntrySelEditor", "editorListColumnDesc", "rewardEditorControls", "button_reclose", "rewardsListSearch",
      "rewardsList", "button_resave", "button_redelete", "weaponsEditorControls", "button_weclose", "weaponsListSearch",
      "weaponsList", "button_wesave", "button_wedelete"}},
    {GameType::VT6,
     {"WarnIcon", "button_editor", "selectEditorControls", "buttonEditor2", "buttonEditorBack", "langEntrySelEditor",
      "editorListColumnDesc", "weaponsEditorControls", "button_weclose", "weaponsListSearch", "weaponsList",
      "button_wesave", "button_wedelete"}},
};

TEST_P(EditionWindow, HasEveryElementThatItsBaseAndItsKeysName) {
    Installed.AddSampleGames();
    auto& app = Start({GameOption()});
    app.WaitFor("ic");
    std::vector<const char*> names(std::begin(CommonElements), std::end(CommonElements));
    if (const auto own = OwnElements.find(GetParam().Type); own != OwnElements.end())
        names.insert(names.end(), own->second.begin(), own->second.end());
    std::string missing;
    for (const char* name : names) {
        if (app.CountNamed(name) != 1)
            missing += std::string(name) + ' ';
    }
    EXPECT_EQ(missing, "");
    const bool hasEditors = std::ranges::find(names, std::string_view("button_editor")) != names.end();
    EXPECT_EQ(app.CountNamed("button_editor"), hasEditors ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Editions, EditionWindow, testing::ValuesIn(Editions),
                         [](const testing::TestParamInfo<Edition>& edition) { return edition.param.Name; });

}  // namespace
