#include <iostream>
#include <thread>

#include "Builders/Files.h"
#include "Driver/FrameGrabber.h"
#include "Windows/WindowTest.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;
using testing::HasSubstr;

struct KeysEdition {
    const char* Name;
    /// Whether single keys press the window's buttons.
    bool Shortcuts;
};

const KeysEdition AllEditions[] = {{"VT2", false}, {"VT3", false}, {"VT4", true}, {"VTOK", true},
                                   {"VT5", true},  {"VTSM", true}, {"VT6", true}};
const KeysEdition ShortcutEditions[] = {{"VT4", true}, {"VTOK", true}, {"VT5", true}, {"VTSM", true}, {"VT6", true}};
const KeysEdition EditorEditions[] = {{"VT5", true}, {"VTSM", true}, {"VT6", true}};

using Keyboard = TestSupport::WindowTestWith<KeysEdition>;

std::string EditionName(const testing::TestParamInfo<KeysEdition>& edition) {
    return edition.param.Name;
}

/// Presses the key, waits for the message that ends what it does, and answers the message with Space.
void PressAndAnswer(Driver::RunningProgram& app, const QString& key, const std::string& said) {
    app.Key(key);
    app.WaitFor("button_ok");
    EXPECT_THAT(app.Text("dialog_desc"), HasSubstr(said));
    app.Key("space");
    app.WaitUntilGone("animGrid");
}

/// Presses P, which on a game as shipped only says that there is nothing to restore, and answers that message: the
/// keys were the window's.
void RestoreByKey(Driver::RunningProgram& app) {
    PressAndAnswer(app, "p", "nothing to restore");
}

/// Presses W, which installs the selection, and answers the message that it is installed.
void InstallByKey(Driver::RunningProgram& app) {
    PressAndAnswer(app, "w", "in the game");
}

/// Opens the weapon editor and types into its first row's fire rate, in place of what it held.
void TypeAFireRate(Driver::RunningProgram& app, const QString& typed) {
    const QString field = TestSupport::OpenWeaponEditor(app);
    app.Click(field);
    app.Key("ctrl+a");
    app.Type(typed);
}

TEST_P(Keyboard, AClickOutsideTheSearchBoxGivesTheKeysBackToTheWindow) {
    auto& app = StartOnSamples(GetParam().Name);
    // A package row, a button and a part of the window that is neither.
    for (const QString clicked : {"ic > \"Clear Skies\"", "expandButton", "langEntryHeader"}) {
        app.Hover("search_input");
        Driver::WaitUntil("the search box to take the keys", [&] { return app.Focused().Name == "search_input"; });
        app.Click(clicked);
        app.Key("c");
        if (GetParam().Shortcuts) {
            app.WaitFor("scriptsControls");
            app.Key("Escape");
            app.WaitUntilGone("scriptsControls");
        }
        EXPECT_EQ(app.Text("search_input"), "") << clicked.toStdString();
        EXPECT_NE(app.Focused().Name, "search_input") << clicked.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Editions, Keyboard, testing::ValuesIn(AllEditions), EditionName);

class ShortcutKeys : public Keyboard {};

TEST_P(ShortcutKeys, ActAfterAPanelHasHiddenTheFocusedSearchBox) {
    auto& app = StartOnSamples(GetParam().Name);
    app.Click("search_input");
    app.Click("button_scripts");
    app.WaitFor("scriptsControls");
    app.Key("Escape");
    app.WaitUntilGone("scriptsControls");
    RestoreByKey(app);
}

TEST_P(ShortcutKeys, EscapeOnTheFirstRunPanelClosesTheWindow) {
    Installed.AddSampleGames();
    // A second settings profile makes the first-run panel ask which one to use.
    const fs::path settings = Installed.BaseDir() / (std::string("Settings") + GetParam().Name + ".xml");
    fs::copy_file(settings, settings.parent_path() / (settings.stem().string() + "_Spare.xml"));
    auto& app = Start({"-game=" + QString(GetParam().Name).toLower()});
    app.WaitFor("firstRunControls");
    app.Key("Escape");
    EXPECT_EQ(app.WaitForExit(), 0);
}

TEST_P(ShortcutKeys, AFirstStartTakesTheKeysBeforeAnyClick) {
    Installed.AddSampleGames();
    const fs::path settings = Installed.BaseDir() / (std::string("Settings") + GetParam().Name + ".xml");
    const fs::path kept = Installed.GamesFolder() / settings.filename();
    const auto startAndEscape = [&](const char* start) {
        auto& app = Start({"-game=" + QString(GetParam().Name).toLower()});
        app.WaitFor("firstRunControls");
        app.KeyAsTyped("Escape");
        EXPECT_EQ(app.WaitForExit(), 0) << start;
    };
    fs::rename(settings, kept);
    startAndEscape("the very first start");
    fs::rename(kept, settings);
    fs::copy_file(settings, settings.parent_path() / (settings.stem().string() + "_Spare.xml"));
    startAndEscape("a start that asks for the profile");
}

TEST_P(ShortcutKeys, TakeAKeyAMomentAfterALoadingDialogHasGone) {
    auto& app = StartOnSamples(GetParam().Name);
    app.Activate();
    app.Click("ic > \"Clear Skies\"");
    // A package written anew has the list loaded again, behind its loading dialog.
    const fs::path package =
        Installed.BaseDir() / (std::string("ModifiedFiles") + GetParam().Name) / "Crystal Water.a3";
    const std::size_t logged = app.Log().size();
    Builders::WriteFile(package, Builders::ReadText(package));
    app.WaitForLog("Packages loaded.", logged);
    std::this_thread::sleep_for(250ms);
    InstallByKey(app);
}

INSTANTIATE_TEST_SUITE_P(Editions, ShortcutKeys, testing::ValuesIn(ShortcutEditions), EditionName);

class QuicklyClosing : public Keyboard {};

// Whatever the edition's way of closing it, the message is seen to go in the frames right after the press.
TEST_P(QuicklyClosing, AMessageAnsweredWithSpaceGoesAtOnce) {
    auto& app = StartOnSamples(GetParam().Name);
    app.Activate();
    const QRect window = app.WaitForWindow();
    app.Key("p");  // a message says that there is nothing to restore
    app.WaitFor("button_ok");
    Desktop.Xdotool({"mousemove", "0", "0"});
    std::this_thread::sleep_for(1500ms);  // and it has come to rest
    const Driver::SeenChange going = Driver::WatchKey(Desktop, window, "space", 600ms);
    ASSERT_GE(going.Seen, 0) << "the message stayed";
    // The edition's own close may then take a while, but it begins in the frames right after the press: in 10 to
    // 40 ms on a quiet machine, where a wait for a following dialog, as a loading dialog has, would take 150 ms. How
    // soon is a figure of the machine's load, printed here rather than held to a bound (scripts/bench holds it).
    std::cout << "[ closing  ] seen " << going.Seen << " ms after the press\n";
    // The next step: the keys are the window's.
    app.WaitUntilGone("animGrid");
    RestoreByKey(app);
}

INSTANTIATE_TEST_SUITE_P(Editions, QuicklyClosing, testing::ValuesIn(ShortcutEditions), EditionName);

class EditorKeys : public Keyboard {};

TEST_P(EditorKeys, EscapeInACellClosesTheEditorAndLeavesTheKeysToTheWindow) {
    auto& app = StartOnSamples(GetParam().Name);
    TypeAFireRate(app, "1");
    app.Key("Escape");
    app.WaitUntilGone("weaponsList");
    app.WaitFor("mainControls");
    RestoreByKey(app);
}

TEST_P(EditorKeys, DuringTheReloadAfterASaveRefuseKeysUnderTheLoadingDialogAndTakeThemAfter) {
    auto& app = StartOnSamples(GetParam().Name);
    TypeAFireRate(app, "750.5");
    app.Click("button_wesave");
    app.WaitFor("button_ok");
    app.Key("space");
    app.WaitUntilGone("animGrid");
    const std::size_t logged = app.Log().size();
    // Closing the editor has the list load again with the package at once, behind the loading dialog, which shows that
    // the window is busy and takes neither W nor Escape from it: an install would leave the package out. It shakes at
    // each of them, for the player to see the key refused.
    app.Key("Escape");
    app.Key("w");
    app.WaitForLog("Refreshing packages...", logged);
    app.WaitFor("animGrid");
    const int refused = app.Property("animGrid", "refusals").toInt();
    app.Key("w");
    app.WaitForProperty("animGrid", "refusals", refused + 1);
    app.Key("Escape");
    app.WaitForProperty("animGrid", "refusals", refused + 2);
    app.WaitForLog("Packages loaded.", logged);
    EXPECT_EQ(app.Log().find("Packing...", logged), std::string::npos);
    EXPECT_TRUE(app.IsShown("ic"));
    // The next step: a moment after the loading dialog has gone, the keys are the window's.
    std::this_thread::sleep_for(250ms);
    InstallByKey(app);
}

INSTANTIATE_TEST_SUITE_P(Editions, EditorKeys, testing::ValuesIn(EditorEditions), EditionName);

}  // namespace
