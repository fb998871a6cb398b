#include "Driver/Installation.h"
#include "KelvaneDataCore/Game/GameProfile.h"
#include "Screenshots/Tours.h"

namespace Screenshots {

using Driver::RunningProgram;
using KelvaneDataCore::GameProfile;
using KelvaneDataCore::GameType;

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
    app.Click("ic > \"Starry Nights\"");
    app.Scroll("ic", 3);  // where the rows are tall, this one lies below the fold
    app.Hover("ic > \"Crystal Water\"");
    album.Take(app, "list-conflicting-dependency", "button_conflicting");
    app.Click("button_conflicting");
    album.Take(app, "conflicts-only", "ic");
    app.Click("button_conflicting");
    app.Scroll("ic", -3);
    app.Click("ic > \"Starry Nights\"");

    app.Click("button_pack");
    album.Take(app, "dialog-loading", "loadingPic1");
    app.WaitFor("button_ok");
    album.Take(app, "dialog-message", "button_ok");
    app.Click("button_ok");
    app.WaitUntilGone("animGrid");

    app.Click("expandButton");
    album.Take(app, "menu", "ExpandMenu");
    app.Click("InstalledButton");
    album.Take(app, "report", "mainControlsInstalledPkgs");
    app.Click("button_ipclose");

    app.Click("button_scripts");
    album.Take(app, "scripts", "scriptsControls");
    app.Click("button_scrclose");

    app.Click("expandButton");
    app.Click("wikiButton");
    app.Hover("wic > \"Getting started\"");
    album.Take(app, "help", "wikiControls");
    app.Click("button_wclose");

    app.Click("expandButton");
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

    app.Click("button_restore");
    album.Take(app, "dialog-question", "button_nok");
    app.Click("button_nok");
}

}  // namespace Screenshots
