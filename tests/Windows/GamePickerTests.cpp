#include "Builders/Files.h"
#include "Driver/Waiting.h"
#include "KelvaneDataCore/Foundation/KVXDocument.h"
#include "KelvaneDataCore/Game/Game.h"
#include "Windows/WindowTest.h"

namespace {

namespace fs = std::filesystem;
using KelvaneDataCore::Game;
using KelvaneDataCore::GameProfile;
using KelvaneDataCore::GameType;
using testing::HasSubstr;

class GamePicker : public TestSupport::WindowTestWith<GameType> {
protected:
    const GameProfile& Profile() const { return GameProfile::Of(GetParam()); }
    fs::path SettingsFile() const { return Installed.BaseDir() / ("Settings" + Profile().EditionTag + ".xml"); }

    void StoreGamePath(const fs::path& patchFat) const {
        auto settings = KelvaneDataCore::KVXDocument::Load(SettingsFile());
        settings.Root().RequiredElement("PatchLocationLinux").SetValue(patchFat.string());
        settings.Save(SettingsFile());
    }

    /// Opens a row of the picker's list with a double click, and waits for the picker to show what lies inside.
    void Enter(Driver::RunningProgram& app, const fs::path& folder) {
        const QRect row = app.WaitFor("pickerList > \"" + QString::fromStdString(folder.filename().string()) + "\"");
        Desktop.Xdotool({"mousemove", QString::number(row.center().x()), QString::number(row.center().y()), "click",
                         "--repeat", "2", "1"});
        app.WaitForProperty("pickerPath", "text", QString::fromStdString(folder.string()));
    }
};

}  // namespace

TEST_P(GamePicker, StartsBesideAGameThatHasGoneAndReachesOneUnderAHiddenFolderByClicksAlone) {
    Installed.AddSampleGames();
    // The player has moved the game from a folder of their own into Steam's library, which lies in a hidden folder.
    const fs::path sample = Installed.GamesFolder() / ("Vantrel " + Profile().GameLabel);
    const fs::path games = Desktop.Home() / "Games";
    const fs::path library = Desktop.Home() / ".local/share/Steam/steamapps/common";
    fs::create_directories(games);
    fs::create_directories(library);
    fs::rename(sample, library / sample.filename());
    StoreGamePath(Game::AtRoot(GetParam(), games / sample.filename()).PatchFatPath);

    auto& app = Start({"-game=" + QString::fromStdString(Profile().EditionTag).toLower()});
    app.Click("button_ok");  // the game is not where it was
    app.WaitForProperty("pickerPath", "text", QString::fromStdString(games.string()));

    app.Click("pickerUp");
    app.WaitForProperty("pickerPath", "text", QString::fromStdString(Desktop.Home().string()));
    EXPECT_FALSE(app.IsShown("pickerList > \".local\""));
    app.Click("pickerHidden");
    const fs::path game = library / sample.filename();
    for (const fs::path& folder :
         {Desktop.Home() / ".local", Desktop.Home() / ".local/share", Desktop.Home() / ".local/share/Steam",
          library.parent_path(), library, game, game / "bin"})
        Enter(app, folder);
    app.Click("pickerList > \"" + QString::fromStdString(Profile().ExeName) + "\"");
    app.Click("pickerAccept");

    // The game is checked there and kept, and the window goes on to its packages.
    app.WaitForLog("Packages loaded.");
    app.WaitUntilGone("animGrid");
    EXPECT_THAT(Builders::ReadText(SettingsFile()), HasSubstr(Game::AtRoot(GetParam(), game).PatchFatPath.string()));
    EXPECT_FALSE(app.IsShown("pickerList"));
}

TEST_P(GamePicker, GoesToAFolderTypedIntoItsPathAndTakesTheGameTypedThere) {
    auto& app = StartOnSamples(QString::fromStdString(Profile().EditionTag));
    // Moved while the window is open, so that only the picker can tell where it lies now.
    const fs::path sample = Installed.GamesFolder() / ("Vantrel " + Profile().GameLabel);
    const Game game = Game::AtRoot(GetParam(), Desktop.Home() / "Moved" / sample.filename());
    fs::create_directories(game.Root().parent_path());
    fs::rename(sample, game.Root());
    const auto type = [&](const std::string& path) {
        app.Click("pickerPath");
        app.Key("ctrl+a");
        app.Type(QString::fromStdString(path));
        app.Key("Return");
    };
    if (!app.IsShown("PatchButton"))
        app.Click("expandButton");
    app.Click("PatchButton");

    type("~/nowhere");
    EXPECT_THAT(app.Text("pickerNotFound"), HasSubstr((Desktop.Home() / "nowhere").string()));
    type(game.Root().string() + "/bin/..");
    app.WaitForProperty("pickerPath", "text", QString::fromStdString(game.Root().string()));
    EXPECT_FALSE(app.IsShown("pickerNotFound"));
    type("bin/" + Profile().ExeName);

    // The game is checked again, as a choice by clicks would be.
    app.WaitUntilGone("pickerList");
    app.WaitUntilGone("animGrid");
    EXPECT_THAT(Builders::ReadText(SettingsFile()), HasSubstr(game.PatchFatPath.string()));
}

TEST_P(GamePicker, IsWorkedByTheKeysOfADesktopPickerAndSaysWhenItsFolderHasGone) {
    auto& app = StartOnSamples(QString::fromStdString(Profile().EditionTag));
    const fs::path folder = Desktop.Home() / "Games for later";
    for (const char* name : {"Alpha", "Beta", "Gamma"})
        fs::create_directories(folder / name);
    if (!app.IsShown("PatchButton"))
        app.Click("expandButton");
    app.Click("PatchButton");
    // The list takes its keys itself: none of its rows does.
    const auto takesTheKeys = [&](const QString& element) {
        Driver::WaitUntil("the " + element + " to take the keys",
                          [&] { return app.Focused().Name.startsWith(element); });
    };
    takesTheKeys("pickerList");

    app.Key("ctrl+l");
    takesTheKeys("pickerPath");
    app.Type("~/Games for later");
    app.Key("Return");
    app.WaitForProperty("pickerPath", "text", QString::fromStdString(folder.string()));
    app.WaitFor("pickerRow2");
    app.Key("End");
    app.WaitForProperty("pickerRow2", "chosen", true);
    app.Key("Home");
    app.WaitForProperty("pickerRow0", "chosen", true);
    app.Key("Down");
    app.Key("Return");
    app.WaitForProperty("pickerPath", "text", QString::fromStdString((folder / "Beta").string()));
    EXPECT_FALSE(app.IsShown("pickerNotFound"));  // empty, and nothing wrong with that

    fs::remove(folder / "Beta");
    app.WaitFor("pickerNotFound");
    EXPECT_THAT(app.Text("pickerNotFound"), HasSubstr((folder / "Beta").string()));
    app.Key("alt+Up");
    app.WaitForProperty("pickerPath", "text", QString::fromStdString(folder.string()));
    app.WaitUntilGone("pickerNotFound");
    takesTheKeys("pickerList");
    app.Key("Escape");
    app.WaitUntilGone("pickerList");
}

TEST_P(GamePicker, FindsARowByItsFirstLettersGoesBackToTheFolderItCameFromAndScrollsThreeRowsANotch) {
    auto& app = StartOnSamples(QString::fromStdString(Profile().EditionTag));
    const fs::path folder = Desktop.Home() / "Many";
    for (const char* name : {"Alpha", "Beta", "Bravo", "Gamma"})
        fs::create_directories(folder / name);
    for (int number = 10; number < 50; ++number)
        fs::create_directories(folder / ("Row " + std::to_string(number)));
    if (!app.IsShown("PatchButton"))
        app.Click("expandButton");
    app.Click("PatchButton");
    app.Key("ctrl+l");
    app.Type("~/Many");
    app.Key("Return");
    app.WaitFor("pickerList > \"Gamma\"");
    const auto chosen = [&](const char* name) {
        app.WaitForProperty("pickerList > \"" + QString(name) + "\"", "chosen", true);
    };

    // Letters typed one after the other narrow the search; Enter goes in, Backspace back out to the row gone into.
    app.Type("br");
    chosen("Bravo");
    app.Key("Return");
    app.WaitForProperty("pickerPath", "text", QString::fromStdString((folder / "Bravo").string()));
    app.WaitFor("pickerEmpty");  // and it says why it shows nothing, once it has looked
    app.Key("BackSpace");
    chosen("Bravo");
    app.Type("g");
    chosen("Gamma");
    app.Key("alt+Up");
    chosen("Many");
    app.Key("Return");
    app.WaitForProperty("pickerPath", "text", QString::fromStdString(folder.string()));

    // A notch of the wheel moves the list by three of its rows.
    const double row = app.Property("pickerRow0", "height").toDouble();
    const auto scrolledTo = [&](double rows) {
        Driver::WaitUntil("the list to scroll by " + QString::number(rows) + " rows", [&] {
            return std::abs(app.Property("pickerList", "contentY").toDouble() - rows * row) < 0.5;
        });
    };
    app.Scroll("pickerList", 1);
    scrolledTo(3);
    app.Scroll("pickerList", 2);
    scrolledTo(9);
    app.Scroll("pickerList", -1);
    scrolledTo(6);
    app.Key("Escape");
    app.WaitUntilGone("pickerList");
}

INSTANTIATE_TEST_SUITE_P(Editions, GamePicker, testing::Values(GameType::VT5, GameType::VT2),
                         [](const auto& edition) { return GameProfile::Of(edition.param).EditionTag; });

namespace {

enum class Picking { Game, Saves };

struct PickerCase {
    GameType Edition;
    Picking Picker;
};

/// The game picker and the saves picker of each edition, which share their list and its keys.
class EachPicker : public TestSupport::WindowTestWith<PickerCase> {
protected:
    const GameProfile& Profile() const { return GameProfile::Of(GetParam().Edition); }

    Driver::RunningProgram& StartAndOpen() {
        auto& app = StartOnSamples(QString::fromStdString(Profile().EditionTag));
        const QString opener = GetParam().Picker == Picking::Game ? "PatchButton" : "SavesButton";
        if (!app.IsShown(opener))
            app.Click("expandButton");
        app.Click(opener);
        if (GetParam().Picker == Picking::Saves) {
            app.WaitForLog("Saves loaded.");
            app.WaitUntilGone("animGrid");
            app.Click("profilePath");
        }
        app.WaitFor("pickerList");
        return app;
    }
};

std::vector<PickerCase> AllPickers() {
    std::vector<PickerCase> cases;
    for (const GameProfile& edition : GameProfile::All())
        for (const Picking picker : {Picking::Game, Picking::Saves})
            cases.push_back({edition.Type, picker});
    return cases;
}

}  // namespace

TEST_P(EachPicker, FindsANameWithASpaceAsTypedAndEntersItOnEnter) {
    auto& app = StartAndOpen();
    const fs::path library = Desktop.Home() / "Steam Library";
    const fs::path wanted = library / "Vantrel 5";
    for (const char* folder : {"Saves", "Vantrel 2", "Vantrel 5"})
        fs::create_directories(library / folder);
    // Where the saves picker takes the saves from in the folder chosen.
    const fs::path saves = GetParam().Edition == GameType::VT2 ? wanted / "Saved Games" : wanted;
    fs::create_directories(saves);
    const auto shows = [&](const fs::path& folder) {
        app.WaitForProperty("pickerPath", "text", QString::fromStdString(folder.string()));
    };
    app.Key("ctrl+l");
    app.Type(QString::fromStdString(library.string()));
    app.Key("Return");
    shows(library);
    app.WaitFor("pickerList > \"Vantrel 5\"");

    // The whole name finds its row, whatever was chosen before and wherever the list's keys were; the space is part
    // of it, and only the chosen row is gone into.
    const struct {
        const char* KeyBefore;
        const char* Typed;
    } ways[] = {{"", "Vantrel 5"}, {"Home", " Vantrel 5"}, {"Up", "Vantrel 5"}};
    for (const auto& way : ways) {
        SCOPED_TRACE(std::string("\"") + way.Typed + "\" after " + way.KeyBefore);
        if (*way.KeyBefore != '\0')
            app.Key(way.KeyBefore);
        app.Type(way.Typed);
        app.WaitForProperty("pickerList > \"Vantrel 5\"", "chosen", true);
        app.Key("Return");
        shows(wanted);
        app.Click("pickerUp");
        shows(library);
    }

    // And the folder gone into is the one taken.
    app.Key("Return");
    shows(wanted);
    if (GetParam().Picker == Picking::Saves) {
        app.Key("Return");
        app.WaitUntilGone("pickerList");
        app.WaitForLog("Saves path " + (saves / "").string());
    } else {
        app.Key("Escape");
        app.WaitUntilGone("pickerList");
    }
}

INSTANTIATE_TEST_SUITE_P(Editions, EachPicker, testing::ValuesIn(AllPickers()),
                         [](const testing::TestParamInfo<PickerCase>& picking) {
                             return GameProfile::Of(picking.param.Edition).EditionTag +
                                    (picking.param.Picker == Picking::Game ? "Game" : "Saves");
                         });
