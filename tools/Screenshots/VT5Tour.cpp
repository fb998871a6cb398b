/*
 * Walks through one session of Kelvane started with -game=vt5 and takes seven pictures, from the
 * main window to the input of a name. All stops share the same running program, so each panel or
 * message is dismissed before the next is opened.
 */
#include "Driver/Installation.h"
#include "Screenshots/Tours.h"

namespace Screenshots {

using Driver::RunningProgram;

void TourVT5(const Album& album) {
    const Driver::Installation installed;
    installed.AddSampleGames();
    const Driver::Desktop desktop;
    RunningProgram app(desktop, installed.Program(), {"-game=vt5"});
    app.WaitFor("ic");
    app.WaitUntilGone("animGrid");  // the check of the game at the start
    app.Hover("button_pack");
    album.Take(app, "main", "ic");

    app.Click("expandButton");
    app.Hover("SavesButton");
    album.Take(app, "menu", "ExpandMenu");

    app.Click("button_restore");
    app.Hover("button_ok");
    album.Take(app, "message", "button_ok");
    app.Key("space");
    app.WaitUntilGone("animGrid");

    app.Click("wikiButton");
    album.Take(app, "help", "wic");
    app.Key("Escape");

    app.Key("c");
    album.Take(app, "scripts", "scriptsControls");
    app.Key("Escape");

    app.Click("SavesButton");
    // Waiting for animGrid alone could succeed before loading has even begun; the log line shows
    // that the saves were read.
    app.WaitForLog("Saves loaded.");
    app.WaitUntilGone("animGrid");
    album.Take(app, "saves", "savesControls");
    app.Key("a");
    app.Click("dialog_input");
    app.Type("Before the storm");
    album.Take(app, "input", "dialog_input");
    // Leaves the input through button_nok instead of confirming the typed name.
    app.Click("button_nok");
    app.WaitUntilGone("animGrid");
}

}  // namespace Screenshots
