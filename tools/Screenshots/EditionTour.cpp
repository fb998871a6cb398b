#include "Driver/Installation.h"
#include "KelvaneDataCore/Game/GameProfile.h"
#include "Screenshots/Tours.h"

namespace Screenshots {

using Driver::RunningProgram;
using KelvaneDataCore::GameProfile;
using KelvaneDataCore::GameType;

namespace {

/// The editions whose window has the weapons editor with its chooser.
bool HasWeaponsEditor(GameType type) {
    return type == GameType::VTSM || type == GameType::VT6;
}

/// The tool menu stays open after one of its buttons has been used.
void OpenMenu(RunningProgram& app) {
    if (!app.IsShown("ExpandMenu"))
        app.Click("expandButton");
}

/// Turns the wheel over a list until the row shows: the rows of some editions are too tall for all to show. A notch
/// at a time, each let come to rest, since the list glides on.
void ScrollTo(RunningProgram& app, const QString& list, const QString& row) {
    for (int notch = 0; notch < 30 && !app.IsShown(list + " > " + row); ++notch) {
        app.Scroll(list, 1);
        app.WaitForProperty(list, "moving", false);
    }
}

/// One round through the weapons editor: a number changed, saved, and the saved package installed.
void TourWeaponsEditor(const Album& album, RunningProgram& app) {
    app.Click("button_editor");
    album.Take(app, "editor-chooser", "buttonEditor2");
    app.Click("buttonEditor2");
    app.WaitFor("weaponsList > firerate");
    app.WaitUntilGone("animGrid");
    app.Click("weaponsList > firerate");
    app.Key("ctrl+a");
    app.Type("7.5");
    app.Hover("weaponsList > magsize");
    album.Take(app, "editor-weapons", "weaponsList");
    app.Click("button_wesave");
    app.WaitFor("button_ok");
    album.Take(app, "editor-saved", "button_ok");
    app.Click("button_ok");
    app.WaitUntilGone("animGrid");
    app.Click("button_weclose");
    app.Click("button_pack");
    app.WaitFor("button_ok");
    app.Click("button_ok");
    app.WaitUntilGone("animGrid");
}

}  // namespace

void TourEdition(const Album& album, GameType type) {
    const GameProfile& profile = GameProfile::Of(type);
    const QString option = "-game=" + QString::fromStdString(profile.EditionTag).toLower();
    const Driver::Installation installed;
    installed.AddSampleGames();
    const auto settings = installed.BaseDir() / ("Settings" + profile.EditionTag + ".xml");
    std::filesystem::copy_file(settings, installed.BaseDir() / ("Settings" + profile.EditionTag + "_Spare.xml"));
    const Driver::Desktop desktop;
    RunningProgram app(desktop, installed.Program(), {option});

    app.Hover("fric_langs > \"English\"");
    album.Take(app, "first-run", "firstRunControls");
    app.Click("button_fi_continue");
    app.WaitFor("ic");
    app.WaitUntilGone("animGrid");  // the check of the game at the start

    app.Hover("ic > \"Clear Skies\"");
    album.Take(app, "list-hovered", "packageDescription");
    app.Click("ic > \"Clear Skies\"");
    app.Hover("packageOptionName0");
    album.Take(app, "list-selected-options", "packageOptionName0");
    ScrollTo(app, "ic", "\"Crystal Water\"");
    app.Click("ic > \"Starry Nights\"");
    app.Hover("ic > \"Crystal Water\"");
    album.Take(app, "list-conflicting-dependency", "button_conflicting");
    app.Click("button_conflicting");
    album.Take(app, "conflicts-only", "ic");
    app.Click("button_conflicting");
    ScrollTo(app, "ic", "\"Starry Nights\"");
    app.Click("ic > \"Starry Nights\"");

    app.Click("button_pack");
    album.Take(app, "dialog-loading", "loadingPic1");
    app.WaitFor("button_ok");
    album.Take(app, "dialog-message", "button_ok");
    app.Click("button_ok");
    app.WaitUntilGone("animGrid");

    OpenMenu(app);
    album.Take(app, "menu", "ExpandMenu");
    app.Click("InstalledButton");
    album.Take(app, "report", "mainControlsInstalledPkgs");
    app.Click("button_ipclose");

    app.Click("button_scripts");
    album.Take(app, "scripts", "scriptsControls");
    app.Click("button_scrclose");

    OpenMenu(app);
    app.Click("wikiButton");
    app.Hover("wic > \"Getting started\"");
    album.Take(app, "help", "wikiControls");
    app.Click("button_wclose");

    OpenMenu(app);
    app.Click("SavesButton");
    app.WaitForLog("Saves loaded.");
    app.WaitUntilGone("animGrid");
    album.Take(app, "saves", "savesControls");
    app.Click("button_sadd");
    app.Click("dialog_input");
    app.Type("Before the storm");
    album.Take(app, "dialog-input", "dialog_input");
    app.Click("button_nok");
    app.WaitUntilGone("animGrid");
    app.Click("closeButton2");

    if (HasWeaponsEditor(type))
        TourWeaponsEditor(album, app);

    app.Click("button_restore");
    album.Take(app, "dialog-question", "button_nok");
    app.Click("button_nok");
}

}  // namespace Screenshots
