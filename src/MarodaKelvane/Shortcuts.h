#pragma once

#include <QString>

namespace MarodaKelvane {

/// What decides which button a key presses.
struct ShortcutState {
    bool DialogOpen = false;
    bool DialogLoading = false;
    bool OkShown = false;
    bool NokShown = false;
    bool CancelShown = false;
    /// The edition's OK button shows the Enter key, so Enter answers as Space does.
    bool OkTakesEnter = false;
    /// A search box has the keyboard focus, or the picture viewer covers the window.
    bool Typing = false;
    bool FirstRun = false;
    bool InstalledPackages = false;
    bool Wiki = false;
    bool Saves = false;
    bool Scripts = false;
    bool EditorChooser = false;
    /// The chooser's buttons are leaving after a choice, which no key may repeat or undo.
    bool ChooserLeaving = false;
    /// -1 for none, else the chooser's tag of the open editor: 0 rewards, 1 weapons, 2 sights.
    int Editor = -1;
    bool ConflictsShown = false;
};

/// The keys that act, by the names the window gives them.
enum class ShortcutKey { Other, Escape, Space, Enter, Delete, A, C, F, P, R, T, W };

/// Whether the text field of that objectName is a search box, which keeps every key while it has the focus. In any
/// other field, such as an editor's cell, the keys that it leaves alone act as they do elsewhere.
bool IsSearchBox(const QString& field);

/// The objectName of the button that the key clicks, or an empty text. The window clicks it whether it is shown and
/// enabled or not.
QString ShortcutTarget(ShortcutKey key, const ShortcutState& state);

}  // namespace MarodaKelvane
