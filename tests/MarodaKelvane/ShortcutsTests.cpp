/*
 * Checks which button a key presses in a given state of the window, and which text fields count as
 * search boxes. ShortcutTarget takes the key and the state and returns the button's name, or an
 * empty string when the key does nothing there. The states are plain values with a few flags set,
 * so no window is needed.
 */
#include <gtest/gtest.h>

#include "MarodaKelvane/Shortcuts.h"

namespace {

using MarodaKelvane::IsSearchBox;
using MarodaKelvane::ShortcutKey;
using MarodaKelvane::ShortcutState;
using MarodaKelvane::ShortcutTarget;
using Key = ShortcutKey;

TEST(Shortcuts, EachKeyPressesTheButtonOfWhatIsOpen) {
    // All flags at their defaults stand for the main view; the states below name only what
    // differs.
    const ShortcutState main;
    const ShortcutState question{.DialogOpen = true, .OkShown = true, .NokShown = true};
    const ShortcutState loading{.DialogOpen = true, .DialogLoading = true, .CancelShown = true};
    const ShortcutState saves{.Saves = true};
    const ShortcutState weapons{.Editor = 1};
    const ShortcutState chooser{.EditorChooser = true};
    const ShortcutState chosen{.EditorChooser = true, .ChooserLeaving = true};
    const ShortcutState typing{.Typing = true};
    const ShortcutState conflictsInScripts{.Scripts = true, .ConflictsShown = true};
    const ShortcutState firstRun{.FirstRun = true};
    // A copy of the question with one more flag, so the two Enter rows differ in OkTakesEnter
    // alone.
    ShortcutState enterDialog = question;
    enterDialog.OkTakesEnter = true;

    struct Case {
        const char* What;
        ShortcutState State;
        Key Pressed;
        QString Expected;
    };
    // What is open decides first, and a key without a meaning there does not fall through to the
    // main view: W packs there but does nothing under a dialog or beside the saves. F, by
    // contrast, still runs beside the saves, and T reaches the conflicts with the scripts open.
    // Typing and a chooser that is leaving silence even Escape, which otherwise presses No,
    // Cancel, Back or a close button depending on the state.
    const Case cases[] = {
        {"W packs in the main view", main, Key::W, "button_pack"},
        {"Escape closes the window from the main view", main, Key::Escape, "closeButton"},
        {"Space outside a dialog", main, Key::Space, ""},
        {"Space answers yes", question, Key::Space, "button_ok"},
        {"Escape answers no", question, Key::Escape, "button_nok"},
        {"W does nothing under a dialog", question, Key::W, ""},
        {"Enter where OK shows Space", question, Key::Enter, ""},
        {"Enter where OK shows Enter", enterDialog, Key::Enter, "button_ok"},
        {"Space while loading", loading, Key::Space, ""},
        {"Escape cancels a loading dialog", loading, Key::Escape, "button_cancel"},
        {"A adds a save", saves, Key::A, "button_sadd"},
        {"Delete deletes a save", saves, Key::Delete, "button_sdel"},
        {"R renames a save", saves, Key::R, "button_sren"},
        {"F runs beside the saves", saves, Key::F, "button_run"},
        {"Escape closes the saves", saves, Key::Escape, "closeButton2"},
        {"W beside the saves", saves, Key::W, ""},
        {"Enter saves the weapons", weapons, Key::Enter, "button_wesave"},
        {"Escape closes the editor", weapons, Key::Escape, "button_weclose"},
        {"P in an editor", weapons, Key::P, ""},
        {"Escape goes back from the chooser", chooser, Key::Escape, "buttonEditorBack"},
        {"Escape while the chosen editor is on its way", chosen, Key::Escape, ""},
        {"R while the chosen editor is on its way", chosen, Key::R, ""},
        {"W while typing", typing, Key::W, ""},
        {"Escape while typing", typing, Key::Escape, ""},
        {"Escape closes the scripts", conflictsInScripts, Key::Escape, "button_scrclose"},
        {"T shows the conflicts with a panel open", conflictsInScripts, Key::T, "button_conflicting"},
        {"T without conflicts", main, Key::T, ""},
        {"F continues from the first run", firstRun, Key::F, "button_fi_continue"},
        {"C in the first run", firstRun, Key::C, ""},
        {"Escape closes the window from the first run", firstRun, Key::Escape, "closeButton"},
    };
    for (const auto& [what, state, pressed, expected] : cases)
        EXPECT_EQ(ShortcutTarget(pressed, state), expected) << what;
}

TEST(Shortcuts, OnlyASearchBoxKeepsTheKeysThatItLeavesAlone) {
    // The name alone decides, and an empty one is no search box.
    for (const char* box : {"search_input", "script_search_input", "weaponsListSearch", "rewardsListSearch"})
        EXPECT_TRUE(IsSearchBox(box)) << box;
    // An editor's cell, the field of a dialog that asks for a name, none at all.
    for (const char* field : {"firerate", "zoomfov", "dialog_input", ""})
        EXPECT_FALSE(IsSearchBox(field)) << field;
}

}  // namespace
