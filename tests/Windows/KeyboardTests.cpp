#include "Windows/WindowTest.h"

namespace {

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

/// Presses P, which on a game as shipped only says that there is nothing to restore, and answers that message: the
/// keys were the window's.
void RestoreByKey(Driver::RunningProgram& app) {
    app.Key("p");
    app.WaitFor("button_ok");
    EXPECT_THAT(app.Text("dialog_desc"), HasSubstr("nothing to restore"));
    app.Key("space");
    app.WaitUntilGone("animGrid");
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

INSTANTIATE_TEST_SUITE_P(Editions, ShortcutKeys, testing::ValuesIn(ShortcutEditions), EditionName);

class EditorKeys : public Keyboard {};

TEST_P(EditorKeys, EscapeInACellClosesTheEditorAndLeavesTheKeysToTheWindow) {
    auto& app = StartOnSamples(GetParam().Name);
    const QString field = TestSupport::OpenWeaponEditor(app);
    app.Click(field);
    app.Type("1");
    app.Key("Escape");
    app.WaitUntilGone("weaponsList");
    app.WaitFor("mainControls");
    RestoreByKey(app);
}

INSTANTIATE_TEST_SUITE_P(Editions, EditorKeys, testing::ValuesIn(EditorEditions), EditionName);

}  // namespace
