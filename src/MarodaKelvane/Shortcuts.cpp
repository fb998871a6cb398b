/*
 * Maps a key and a snapshot of the window's state to the name of one button, without keeping state
 * or clicking anything itself. An open dialog is asked first and alone, then typing or a leaving
 * chooser silences every key, and only then do the open views decide. Where several views are
 * flagged at once, the order of the checks settles which one answers.
 */
#include "MarodaKelvane/Shortcuts.h"

#include <QStringList>
#include <array>

namespace MarodaKelvane {
namespace {

constexpr std::array<const char*, 3> EditorSave{"button_resave", "button_wesave", "button_sesave"};
constexpr std::array<const char*, 3> EditorClose{"button_reclose", "button_weclose", "button_seclose"};
constexpr std::array<const char*, 3> EditorDelete{"button_redelete", "button_wedelete", "button_sedelete"};

// Gives null for -1 and for a tag past the last button, so callers can test the result and go on
// to their next choice.
const char* EditorButton(const std::array<const char*, 3>& buttons, int editor) {
    return editor >= 0 && editor < static_cast<int>(buttons.size()) ? buttons[editor] : nullptr;
}

// Loading holds back OK and NOK but not Cancel. With NOK and Cancel both shown, Escape gives
// button_nok, or button_cancel while the dialog loads.
QString InDialog(ShortcutKey key, const ShortcutState& state) {
    if (key == ShortcutKey::Escape && !state.DialogLoading && state.NokShown)
        return "button_nok";
    if ((key == ShortcutKey::Space || (key == ShortcutKey::Enter && state.OkTakesEnter)) && !state.DialogLoading &&
        state.OkShown)
        return "button_ok";
    if (key == ShortcutKey::Escape && state.CancelShown)
        return "button_cancel";
    return {};
}

}  // namespace

bool IsSearchBox(const QString& field) {
    static const QStringList SearchBoxes{"search_input", "script_search_input", "weaponsListSearch",
                                         "rewardsListSearch"};
    return SearchBoxes.contains(field);
}

QString ShortcutTarget(ShortcutKey key, const ShortcutState& state) {
    // Must stay ahead of the typing check, so that a dialog's keys still answer while Typing is
    // set.
    if (state.DialogOpen)
        return InDialog(key, state);
    if (state.Typing || state.ChooserLeaving)
        return {};

    const bool editorOpen = state.Editor >= 0;
    // Leaves Saves out on purpose of the test: F still gives button_run with the saves open, while
    // keys that need mainView do not act there.
    const bool besideSaves = !state.Wiki && !state.EditorChooser && !editorOpen && !state.Scripts &&
                             !state.InstalledPackages && !state.FirstRun;
    const bool mainView = besideSaves && !state.Saves;

    switch (key) {
        case ShortcutKey::Enter:
            if (const char* save = EditorButton(EditorSave, state.Editor))
                return save;
            return {};
        case ShortcutKey::Escape:
            // The first open view wins: with Wiki set and Editor at 1, Escape gives button_wclose,
            // and button_weclose only once Wiki is cleared. An open editor likewise goes before
            // its chooser.
            if (state.Wiki)
                return "button_wclose";
            if (state.Saves)
                return "closeButton2";
            if (state.Scripts)
                return "button_scrclose";
            if (state.InstalledPackages)
                return "button_ipclose";
            if (const char* close = EditorButton(EditorClose, state.Editor))
                return close;
            if (state.EditorChooser)
                return "buttonEditorBack";
            return "closeButton";
        case ShortcutKey::Delete:
            if (state.Saves)
                return "button_sdel";
            if (const char* remove = EditorButton(EditorDelete, state.Editor))
                return remove;
            return {};
        case ShortcutKey::A: return state.Saves ? "button_sadd" : QString();
        case ShortcutKey::C: return mainView ? "button_scripts" : QString();
        case ShortcutKey::F:
            if (besideSaves)
                return "button_run";
            if (state.FirstRun)
                return "button_fi_continue";
            if (state.InstalledPackages)
                return "button_ip_apply";
            return {};
        case ShortcutKey::P: return mainView ? "button_restore" : QString();
        case ShortcutKey::R:
            if (mainView)
                return "button_editor";
            return state.Saves ? "button_sren" : QString();
        case ShortcutKey::T: return state.ConflictsShown ? "button_conflicting" : QString();
        case ShortcutKey::W: return mainView ? "button_pack" : QString();
        case ShortcutKey::Space:
        case ShortcutKey::Other: return {};
    }
    return {};
}

}  // namespace MarodaKelvane
