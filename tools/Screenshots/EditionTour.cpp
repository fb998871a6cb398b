#include <fstream>

#include "Driver/Installation.h"
#include "Driver/Waiting.h"
#include "KelvaneDataCore/Foundation/KVXDocument.h"
#include "KelvaneDataCore/Game/GameProfile.h"
#include "Screenshots/Tours.h"

namespace Screenshots {

using Driver::RunningProgram;
using KelvaneDataCore::GameProfile;
using KelvaneDataCore::GameType;

namespace {

/// The tool menu stays open after one of its buttons has opened a panel.
void OpenMenu(RunningProgram& app) {
    if (!app.IsShown("ExpandMenu"))
        app.Click("expandButton");
}

void OpenSaves(RunningProgram& app) {
    OpenMenu(app);
    app.Click("SavesButton");
    app.WaitForLog("Saves loaded.");
    app.WaitUntilGone("animGrid");
}

/// Scrolls the list from its top, a notch at a time, until the row lies wholly within it: how far that is depends on
/// the edition's row heights and on the categories that its packages bring. Each notch waits for the list to stand
/// still: the wheel flicks it, and a notch that comes while it still moves speeds it on, past the row.
void ScrollTo(RunningProgram& app, const QString& list, const QString& row) {
    app.Scroll(list, -20);
    app.WaitForProperty(list, "atYBeginning", true);
    app.WaitForProperty(list, "moving", false);
    const QRect shown = app.WaitFor(list);
    for (int notch = 0; notch < 20 && !(app.Count(row) > 0 && shown.contains(app.WaitFor(row))); ++notch) {
        const double from = app.Property(list, "contentY").toDouble();
        app.Scroll(list, 1);
        Driver::WaitUntil(list + " to take the notch", [&] {
            return app.Property(list, "contentY").toDouble() != from || app.Property(list, "atYEnd").toBool();
        });
        app.WaitForProperty(list, "moving", false);
    }
}

/// The chooser and each editor that the edition has; nothing for an edition without editors.
void TourEditors(const Album& album, RunningProgram& app);

/// Every panel and dialog, from the first start on.
void TourInEnglish(const Album& album, RunningProgram& app, const Driver::Desktop& desktop);

/// Opens the picture at the head of the description in the viewer, and closes it again.
void ShowHeaderPicture(const Album& album, RunningProgram& app, const Driver::Desktop& desktop) {
    const QRect description = app.WaitFor("packageDescription");
    const QPoint picture(description.center().x(), description.top() + 100);
    desktop.Xdotool({"mousemove", QString::number(picture.x()), QString::number(picture.y()), "click", "1"});
    album.Take(app, "picture-viewer", "headerPictureViewer");
    app.Click("headerPictureViewer");
    app.WaitUntilGone("headerPictureViewer");
}

void ChooseLanguage(const std::filesystem::path& settings, const std::string& language) {
    auto chosen = KelvaneDataCore::KVXDocument::Load(settings);
    chosen.Root().RequiredElement("Language").SetValue(language);
    chosen.Save(settings);
}

/// The pickers, which every edition shares, with the hidden folders shown; and the saves in German, with the dates of a
/// save's files.
void TourPickersAndGermanSaves(const Album& album, const Driver::Desktop& desktop, const std::filesystem::path& program,
                               const std::filesystem::path& settings, const QString& option) {
    ChooseLanguage(settings, "de");
    std::filesystem::create_directories(desktop.Home() / ".local/share/Steam");
    RunningProgram app(desktop, program, {option});
    app.Click("button_fi_continue");  // with the profile of the settings changed above
    app.WaitFor("ic");
    app.WaitUntilGone("animGrid");

    const std::filesystem::path many = desktop.Home() / "Viele Vorlagen";
    std::filesystem::create_directories(many);
    for (int number = 0; number < 5000; ++number)
        std::ofstream(many / ("Vorlage " + std::to_string(number) + ".a3p")) << "<KelvanePreset/>";
    std::filesystem::create_directories(desktop.Home() / "Nur versteckt/.cache");
    const auto go = [&](const QString& path) {
        app.Key("ctrl+l");
        app.Type(path);
        app.Key("Return");
    };

    // The game's picker: at its executable, under the pointer, with the hidden folders shown; then a folder where
    // it is not.
    OpenMenu(app);
    app.Click("PatchButton");
    app.Click("pickerHidden");
    app.Click("pickerRow0");  // the game's executable
    album.Take(app, "picker-game-de", "pickerList");
    // Up, with the folder it came from chosen, and another under the pointer.
    app.Key("BackSpace");
    app.WaitForProperty("pickerList > \"bin\"", "chosen", true);
    app.Hover("pickerRow1");
    album.Take(app, "picker-game-up-de", "pickerList");
    go("~/Viele Vorlagen");
    album.Take(app, "picker-game-none-de", "pickerEmpty");
    go("~");
    album.Take(app, "picker-home-de", "pickerList > \".local\"");
    app.Click("pickerCancel");
    app.WaitUntilGone("pickerList");

    // The save picker, then in the smallest window on a folder of thousands of entries.
    OpenMenu(app);
    app.Click("PresetButton");
    album.Take(app, "picker-save-de", "pickerFileName");
    app.ResizeWindow(QSize(889, 500));
    app.Key("ctrl+l");
    app.Type("~/Viele Vorlagen");
    app.Key("Return");
    app.WaitFor("pickerList > \"Vorlage 0.a3p\"");
    app.Key("End");
    album.Take(app, "picker-save-small-de", "pickerList > \"Vorlage 999.a3p\"");
    app.Key("Escape");
    app.WaitUntilGone("pickerList");
    app.ResizeWindow(QSize(1600, 900));

    // The package list when its search finds none, and then the scripts panel.
    app.Click("search_input");
    app.Type("Nebel");
    album.Take(app, "search-none-de", "icEmpty");
    app.Key("ctrl+a");
    app.Key("BackSpace");
    OpenMenu(app);
    app.Click("button_scripts");
    app.Click("script_search_input");
    app.Type("Nebel");
    album.Take(app, "scripts-none-de", "icEmpty");
    app.Key("ctrl+a");
    app.Key("BackSpace");
    app.Click("button_scrclose");

    OpenSaves(app);
    album.Take(app, "saves-none-de", "savesListEmpty");
    app.Click("button_sadd");
    app.Click("dialog_input");
    app.Type("Vor dem Sturm");
    app.Click("button_ok");
    app.WaitForLog("Saves loaded.", app.Log().size());
    app.WaitUntilGone("animGrid");
    app.Hover("savesList > \"Vor dem Sturm\"");
    album.Take(app, "saves-de", "savesControls");
    app.Click("profilePath");
    album.Take(app, "picker-folder-de", "pickerList");
    app.Click("pickerHidden");  // off
    go("~/Nur versteckt");
    album.Take(app, "picker-folder-hidden-de", "pickerEmpty");
    app.Click("pickerCancel");
    app.WaitUntilGone("pickerList");
}

/// The dialog that lists the packages that could not be loaded, more of them than it names, in German and in English.
void TourLoadFailures(const Album& album, const Driver::Desktop& desktop, const Driver::Installation& installed,
                      const std::filesystem::path& settings, const QString& option, const GameProfile& profile) {
    for (int number = 1; number <= 9; ++number) {
        std::ofstream(installed.BaseDir() / profile.PackagesFolder() /
                      ("Broken Package " + std::to_string(number) + ".a3"))
            << "no archive";
    }
    for (const std::string language : {"de", "en"}) {
        ChooseLanguage(settings, language);
        RunningProgram app(desktop, installed.Program(), {option});
        app.Click("button_fi_continue");
        album.Take(app, language == "en" ? "dialog-load-failures" : "dialog-load-failures-de", "button_ok");
    }
}

/// The edition's tour, in English first when `inEnglish`, then its pickers and its saves in German, and with
/// `inEnglish` last the packages that could not be loaded.
void TourWith(const Album& album, GameType type, bool inEnglish) {
    const GameProfile& profile = GameProfile::Of(type);
    const QString option = "-game=" + QString::fromStdString(profile.EditionTag).toLower();
    const Driver::Installation installed;
    installed.AddSampleGames();
    const auto settings = installed.BaseDir() / ("Settings" + profile.EditionTag + ".xml");
    // Snow on any day, which has settled on what shows by the time the later panels are taken.
    auto snowing = KelvaneDataCore::KVXDocument::Load(settings);
    snowing.Root().Add("SnowEE", "3000");
    snowing.Save(settings);
    std::filesystem::copy_file(settings, installed.BaseDir() / ("Settings" + profile.EditionTag + "_Spare.xml"));
    const Driver::Desktop desktop;
    if (inEnglish) {
        RunningProgram app(desktop, installed.Program(), {option});
        TourInEnglish(album, app, desktop);
    }
    TourPickersAndGermanSaves(album, desktop, installed.Program(), settings, option);
    if (inEnglish)
        TourLoadFailures(album, desktop, installed, settings, option, profile);
}

}  // namespace

void TourEdition(const Album& album, GameType type) {
    TourWith(album, type, true);
}

void TourPickers(const Album& album, GameType type) {
    TourWith(album, type, false);
}

namespace {

void TourInEnglish(const Album& album, RunningProgram& app, const Driver::Desktop& desktop) {
    // The panel opens describing the marked profile. The language under the pointer fills the description, which
    // stays once the pointer has left the row and no longer lights it as a second choice beside the chosen one.
    album.Take(app, "first-run-opened", "firstRunControls");
    app.Hover("fric_langs > \"English\"");
    app.Hover("langEntryHeader");
    album.Take(app, "first-run", "firstRunControls");
    app.Click("button_fi_continue");
    app.WaitFor("ic");
    app.WaitUntilGone("animGrid");  // the check of the game at the start

    app.Hover("ic > \"Clear Skies\"");
    album.Take(app, "list-hovered", "packageDescription");
    // The window comes to rest in the falling snow with the pointer on the row, which shows as it did.
    app.WaitForProperty("snow", "cachesStillScene", true);
    album.Take(app, "list-hovered-resting", "ic");
    app.Click("ic > \"Clear Skies\"");
    app.Hover("packageOptionName0");
    album.Take(app, "list-selected-options", "packageOptionName0");
    ScrollTo(app, "ic", "ic > \"Living Weather\"");
    app.Hover("ic > \"Living Weather\"");
    app.WaitForProperty("packageOptionName0", "text", "Length of a day");
    app.Hover("packageOptionName0");
    album.Take(app, "list-option-marks", "packageOptionNext0");  // of 30 values, as many as the row marks
    // On the row's very edge, where Vantrel 6 lights the frame but shows no arrows.
    const QRect row = app.WaitFor("packageOption0");
    desktop.Xdotool({"mousemove", QString::number(row.left() + 2), QString::number(row.center().y())});
    album.Take(app, "list-option-edge", "packageOption0");
    ScrollTo(app, "ic", "ic > \"Starry Nights\"");
    app.Click("ic > \"Starry Nights\"");
    ScrollTo(app, "ic", "ic > \"Crystal Water\"");
    app.Hover("ic > \"Crystal Water\"");
    album.Take(app, "list-conflicting-dependency", "button_conflicting");
    app.Click("button_conflicting");
    album.Take(app, "conflicts-only", "ic");
    app.Click("button_conflicting");
    ScrollTo(app, "ic", "ic > \"Starry Nights\"");
    app.Click("ic > \"Starry Nights\"");
    app.Scroll("ic", -20);
    app.Click("search_input");
    app.Type("crystal");
    app.Hover("ic > \"Crystal Water\"");
    album.Take(app, "search-table-and-list", "packageDescription");
    ShowHeaderPicture(album, app, desktop);
    // A search that finds nothing says so.
    app.Click("search_input");
    app.Key("ctrl+a");
    app.Type("w p");
    album.Take(app, "search-none", "icEmpty");
    app.Key("ctrl+a");
    app.Key("BackSpace");
    app.Hover("langEntryHeader");

    app.Hover("button_pack");
    album.Take(app, "action-hovered", "button_pack");
    app.Click("button_pack");
    album.Take(app, "dialog-loading", "dialog_header");  // whichever of the loading pictures it shows
    app.WaitFor("button_ok");
    album.Take(app, "dialog-message", "button_ok");
    app.Click("button_ok");
    app.WaitUntilGone("animGrid");

    TourEditors(album, app);

    app.Click("expandButton");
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

    OpenSaves(app);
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

void TourEditors(const Album& album, RunningProgram& app) {
    if (!app.IsShown("button_editor"))
        return;
    const struct {
        const char* Button;
        const char* Name;
        const char* Panel;
        const char* Close;
    } editors[] = {
        {"buttonEditor1", "editor-rewards", "rewardEditorControls", "button_reclose"},
        {"buttonEditor2", "editor-weapons", "weaponsEditorControls", "button_weclose"},
        {"buttonEditor3", "editor-sights", "sightsEditorControls", "button_seclose"},
    };
    bool chooserTaken = false;
    for (const auto& editor : editors) {
        app.Click("button_editor");
        app.WaitFor("buttonEditorBack");
        if (!chooserTaken) {
            app.Hover("buttonEditor2");
            album.Take(app, "editor-chooser", "selectEditorControls");
            chooserTaken = true;
        }
        // Each edition has its own editors.
        if (!app.IsShown(editor.Button)) {
            app.Click("buttonEditorBack");
            app.WaitFor("mainControls");
            continue;
        }
        app.Click(editor.Button);
        app.WaitFor(editor.Panel);
        app.WaitUntilGone("animGrid");
        album.Take(app, editor.Name, editor.Panel);
        app.Click(editor.Close);
        app.WaitFor("mainControls");
    }
}

}  // namespace

}  // namespace Screenshots
