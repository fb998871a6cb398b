/*
 * Drives the VT5 window by clicks and keys on named elements, then checks the outcome on the
 * screen and, where something is written, on the disk. The tests share one rhythm: start, wait for
 * the list, act, answer the dialog, and wait until animGrid, the overlay that carries the dialogs,
 * has gone before acting again. Without that last wait the next click or key could land on the
 * overlay. Where a list is read again, the log tells when, and files are compared by reading them
 * afresh rather than by asking the program.
 */
#include <iostream>
#include <random>
#include <thread>

#include "Builders/Files.h"
#include "Builders/PackageBuilder.h"
#include "KelvaneData/Saves/SavesArchive.h"
#include "KelvaneDataCore/Foundation/KVXDocument.h"
#include "KelvaneDataCore/Foundation/Text.h"
#include "Support/MixedPackage.h"
#include "Support/Snapshot.h"
#include "Windows/WindowTest.h"

namespace {

using testing::HasSubstr;
namespace fs = std::filesystem;

class VT5Window : public TestSupport::WindowTest {
protected:
    Driver::RunningProgram& StartVT5() { return StartOnSamples("vt5"); }

    fs::path PackagesFolder() const { return Installed.BaseDir() / "ModifiedFilesVT5"; }
    fs::path GameRoot() const { return Installed.GamesFolder() / "Vantrel 5"; }

    /// Finds the package's row among the sample packages and selects it.
    static void Select(Driver::RunningProgram& app, const QString& name) {
        // Types without emptying the box, so this suits the first search after a start. A later
        // search has to press ctrl+a first, or the new name would be added to the old one.
        app.Click("search_input");
        app.Type(name);
        app.Click("ic > \"" + name + "\"");
    }
};

TEST_F(VT5Window, ShowsTheMainPanelByItsElementsAndHidesTheRunButtons) {
    auto& app = StartVT5();
    for (const char* element :
         {"mainGrid", "backgroundImage", "langEntryHeader", "versionText", "packageDescription", "mainControls",
          "mainControlsMain", "expandButton", "minimizeButton", "closeButton", "search_input", "button_pack",
          "button_editor", "button_restore", "button_scripts", "ic"})
        EXPECT_TRUE(app.IsShown(element)) << element;
    for (const char* element : {"button_run", "button_conflicting", "UpdateButton", "ExpandMenu", "animGrid",
                                "firstRunControls", "savesControls", "wikiControls", "scriptsControls"})
        EXPECT_FALSE(app.IsShown(element)) << element;
    EXPECT_EQ(app.Text("button_pack"), "Install");

    app.Click("expandButton");
    app.WaitFor("ExpandMenu");
    EXPECT_EQ(app.Text("expandButton"), ">");
}

TEST_F(VT5Window, FitsWhollyOnAScreenSmallerThanItsLayout) {
    Installed.AddSampleGames();
    const fs::path settings = Installed.BaseDir() / "SettingsVT5.xml";
    fs::copy_file(settings, Installed.BaseDir() / "SettingsVT5_Spare.xml");  // so that the first run asks for one
    // A second desktop with its own screen size, which is why the program is built here directly
    // instead of through Start. It is declared before the program, so it is destroyed after it.
    const Driver::Desktop laptop({1280, 800});
    Driver::RunningProgram app(laptop, Installed.Program(), {"-game=vt5"});
    const QRect screen({}, laptop.Screen());
    EXPECT_TRUE(screen.contains(app.WaitForWindow()));
    // The first-run panel and the main panel are checked separately, since a window that fits
    // could still hold a button beyond the edge of the screen.
    EXPECT_TRUE(screen.contains(app.WaitFor("button_fi_continue")));
    app.Click("button_fi_continue");
    EXPECT_TRUE(screen.contains(app.WaitFor("button_pack")));
    EXPECT_EQ(app.Warnings(), "");
}

TEST_F(VT5Window, AsksInItsOverlayAndTakesTheAnswerFromTheKeys) {
    auto& app = StartVT5();
    app.Click("button_restore");
    app.WaitFor("button_ok");
    EXPECT_THAT(app.Text("dialog_desc"), HasSubstr("nothing to restore"));
    EXPECT_FALSE(app.IsShown("dialog_input"));
    // Answers through the keyboard focus: no click has gone to the dialog, so the key works only
    // if the dialog took the keys when it opened.
    app.Key("space");
    // The dialog fades out still holding the keys: a second press meant for it does not close the window.
    app.Key("Escape");
    app.WaitUntilGone("animGrid");
    // A second round through the same dialog shows that the window survived the Escape and still
    // takes clicks and keys.
    app.Click("button_restore");
    app.WaitFor("button_ok");
    app.Key("space");
    app.WaitUntilGone("animGrid");
}

TEST_F(VT5Window, AddsASaveUnderTheNameTypedIntoTheDialog) {
    auto& app = StartVT5();
    app.Click("expandButton");
    app.Click("SavesButton");
    app.WaitFor("savesControls");
    app.WaitForLog("Saves loaded.");
    app.WaitUntilGone("animGrid");
    // The shortcut belongs to the saves panel, so it is pressed after the list has loaded and the
    // overlay has gone.
    app.Key("a");
    app.WaitFor("dialog_input");
    app.Type("Before the storm");
    app.Click("button_ok");
    app.WaitUntilGone("animGrid");
    app.WaitForProperty("savesList", "count", 1);
    std::vector<KelvaneData::SavesEntry> saves;
    // Reads the archive from the disk, so the name is checked as it was stored and not as the list
    // shows it.
    KelvaneData::SavesArchive(Installed.BaseDir(), KelvaneDataCore::GameType::VT5).Read(saves);
    ASSERT_EQ(saves.size(), 1);
    EXPECT_EQ(saves[0].Name, "Before the storm");
    // The save that delete and rename act on is marked; the package list, which has no such action, marks none.
    const QString save = "savesList > \"Before the storm\"";
    app.Hover(save);
    app.WaitForProperty(save, "isCurrent", true);

    app.Key("Escape");
    app.WaitFor("mainControls");
    EXPECT_EQ(app.Property("ic", "currentID").toString(), "");
}

TEST_F(VT5Window, KeepsTheLastSaveUsedInStepWithRenamesAndDeletes) {
    Installed.AddSampleGames();
    const KelvaneData::SavesArchive archive(Installed.BaseDir(), KelvaneDataCore::GameType::VT5);
    for (const char* name : {"Before the storm", "After the storm"})
        archive.Add(Installed.GamesFolder() / "Saves/VT5", name);
    // Loads the settings again at each call, because the running program rewrites them. A missing
    // element and an empty one both give "", so the last check accepts either way of forgetting
    // the save.
    const auto stored = [&] {
        const auto settings = KelvaneDataCore::KVXDocument::Load(Installed.BaseDir() / "SettingsVT5.xml");
        const KelvaneDataCore::KVXElement* last = settings.Root().Element("LastSelectedSaveSlot");
        return last ? last->Value() : "";
    };
    auto& app = Start({"-game=vt5"});
    app.WaitFor("ic");
    app.WaitUntilGone("animGrid");
    app.Click("expandButton");
    app.Click("SavesButton");
    app.WaitForLog("Saves loaded.");
    app.WaitUntilGone("animGrid");
    // Each change of the archive reads the list again, behind a dialog of its own.
    const auto answer = [&](const QString& row, const QString& key, const QString& typed) {
        // The length of the log before the action. "Saves loaded." already stands in the log from
        // the first reading, and a wait that began at the start would end at once on that old
        // line; from this offset it needs a new one.
        const std::size_t logged = app.Log().size();
        app.Hover(row);
        app.Key(key);
        app.WaitFor("button_ok");
        // A deletion passes "" and just confirms, while a rename types the new name first.
        if (!typed.isEmpty())
            app.Type(typed);
        app.Click("button_ok");
        app.WaitForLog("Saves loaded.", logged);
        app.WaitUntilGone("animGrid");
    };

    app.Click("savesList > \"Before the storm\"");
    app.Click("button_ok");  // yes, write it back
    app.WaitUntilGone("animGrid");
    app.WaitForProperty("lastSave", "text", "Before the storm");

    // Three changes, one after the other: deleting the other save leaves "Before the storm" as the
    // last one used, renaming that save carries the label and the setting over to "Calm", and
    // deleting "Calm" empties both. Each step needs the state that the one before it left.
    answer("savesList > \"After the storm\"", "Delete", "");
    EXPECT_EQ(app.Text("lastSave"), "Before the storm");
    answer("savesList > \"Before the storm\"", "r", "Calm");
    EXPECT_EQ(app.Text("lastSave"), "Calm");
    EXPECT_EQ(stored(), "Calm");
    answer("savesList > \"Calm\"", "Delete", "");
    EXPECT_EQ(app.Text("lastSave"), "");
    EXPECT_EQ(stored(), "");
}

TEST_F(VT5Window, LeavesOutOfTheGameAPackageDeletedJustBeforeTheInstall) {
    Installed.AddSampleGames();
    Builders::PackageBuilder("Vanishing Rules")
        .Replace(TestSupport::HealthRule("5"))
        .Write(PackagesFolder() / "Vanishing Rules.a3");
    auto& app = Start({"-game=vt5"});
    app.WaitFor("ic");
    app.WaitUntilGone("animGrid");
    // Taken once the program has settled, so that whatever its start does to the game folder does
    // not count as a change made by the install.
    const TestSupport::Snapshot before = TestSupport::TakeSnapshot(GameRoot());
    // This package stays selected while the search moves on to the other, so the install below is
    // asked for two packages, one of which is about to vanish.
    Select(app, "Clear Skies");
    app.Click("search_input");  // the click on the row gave the keys back to the window
    app.Key("ctrl+a");
    app.Type("Vanishing Rules");
    app.Click("ic > \"Vanishing Rules\"");

    fs::remove(PackagesFolder() / "Vanishing Rules.a3");
    const std::size_t logged = app.Log().size();
    app.Click("button_pack");  // before the packages folder is read again
    app.WaitFor("button_ok");
    EXPECT_THAT(app.Text("dialog_desc"), HasSubstr("Vanishing Rules.a3: it is no longer in the packages folder"));
    app.Click("button_ok");
    app.WaitUntilGone("animGrid");
    // One missing package stops the whole install: Clear Skies was selected too and is still on
    // the disk, yet the game is unchanged.
    EXPECT_EQ(TestSupport::TakeSnapshot(GameRoot()), before);

    // The list is read again without it, behind a dialog of its own, and the rest of the selection installs at once.
    app.WaitForLog("Packages loaded.", logged);
    app.WaitUntilGone("animGrid");
    EXPECT_EQ(app.Property("ic", "count").toInt(), 0);  // and the search for it says that it finds nothing
    EXPECT_THAT(app.Text("icEmpty"), HasSubstr("Vanishing Rules"));
    app.Click("button_pack");
    app.WaitFor("button_ok");
    EXPECT_THAT(app.Text("dialog_desc"), HasSubstr("The selected packages are in the game"));
    app.Click("button_ok");
    app.WaitUntilGone("animGrid");
    // Nothing was selected again after the failure, so this change comes from Clear Skies, whose
    // selection outlived the new reading of the list.
    EXPECT_NE(TestSupport::TakeSnapshot(GameRoot()), before);
}

TEST_F(VT5Window, SaysWhichPackageAndFileFailedAndWhyAndLeavesTheDiskAlone) {
    Installed.AddSampleGames();
    KelvaneDataCore::Bytes noise(4096);
    std::mt19937 random;
    // A default-built mt19937 has a fixed seed, so the bytes are the same in each run. Random
    // bytes hardly compress, which keeps the stored record long enough for the offset used below.
    std::ranges::generate(noise, [&] { return static_cast<std::uint8_t>(random()); });
    const fs::path package = PackagesFolder() / "broken.a3";
    Builders::PackageBuilder("Cracked Sky")
        .Info("<Pairs><Pair><Source>m/a.bin</Source><Target>a.bin</Target></Pair></Pairs>")
        .File("m/a.bin", noise)
        .Write(package);
    std::string bytes = Builders::ReadText(package);
    // The name is 7 characters long, so an offset of 100 from its start lies 93 bytes past its
    // end, well within some 4096 bytes of noise. Flipping one bit keeps the lengths and the
    // archive's structure intact, which leaves the checksum to find the damage.
    bytes[bytes.find("m/a.bin") + 100] ^= 1;  // inside the data of its first record
    Builders::WriteFile(package, bytes);

    auto& app = Start({"-game=vt5"});
    app.WaitFor("ic");
    app.WaitUntilGone("animGrid");
    Select(app, "Cracked Sky");
    app.Click("button_pack");
    app.WaitFor("button_ok");
    const std::string text = app.Text("dialog_desc");
    EXPECT_THAT(text, HasSubstr("broken.a3: m/a.bin is damaged (its checksum does not match)"));
    EXPECT_THAT(text, testing::Not(HasSubstr("disk")));
    app.Click("button_ok");
    app.WaitUntilGone("animGrid");
}

TEST_F(VT5Window, SavesAPresetUnderTheNameTypedIntoItsSavePicker) {
    auto& app = StartVT5();
    app.Click("expandButton");
    app.Click("PresetButton");
    app.Click("pickerFileName");
    app.Key("ctrl+a");
    // The picker starts in the player's home, not in the folder the program was started from, and takes a name typed
    // there as it is.
    const fs::path folder = Desktop.Home() / "Presets";
    fs::create_directory(folder);
    // The name is relative and has no extension: it ends up as Presets/mine.a3p under the home
    // folder, which has to hold Presets by then.
    app.Type("Presets/mine");
    app.Click("pickerAccept");
    app.WaitFor("button_ok");
    EXPECT_THAT(app.Text("dialog_desc"), HasSubstr("Your selection was saved"));
    EXPECT_TRUE(fs::exists(folder / "mine.a3p"));
    app.Click("button_ok");
    app.WaitUntilGone("animGrid");
}

TEST_F(VT5Window, InSavesModeIsHeadedAsTheSavesPanel) {
    Installed.AddSampleGames();
    // With -saves the program goes straight to the saves panel, so no menu is opened here.
    auto& app = Start({"-game=vt5", "-saves"});
    app.WaitFor("savesControls");
    app.WaitForLog("Saves loaded.");
    EXPECT_EQ(app.Text("langEntryHeader"), "VANTREL 5 SAVES");
    EXPECT_FALSE(app.IsShown("mainControls"));
}

TEST_F(VT5Window, SavesAWeaponWithEnterAndShowsItEditedWhenReopened) {
    auto& app = StartVT5();
    const QString field = TestSupport::OpenWeaponEditor(app);
    EXPECT_EQ(app.Text(field), "600");
    app.Hover(field);
    EXPECT_EQ(app.Text("editorListColumnDesc").empty(), false);
    app.Click(field);
    app.Key("ctrl+a");
    app.Type("750.5");
    app.Key("Return");  // takes the value and saves
    app.WaitFor("button_ok");
    app.Click("button_ok");
    app.WaitUntilGone("animGrid");
    EXPECT_TRUE(fs::exists(Installed.BaseDir() / "ModifiedFilesVT5" / "Z My Weapons Stats.a3"));

    app.Click("button_weclose");
    // The list takes the package in once the editor has closed, and the chooser waits for that.
    TestSupport::WaitForPackageList(app, "Z My Weapons Stats.a3");
    app.WaitUntilGone("animGrid");
    app.Click("button_editor");
    app.Click("buttonEditor2");
    app.WaitFor(field);
    app.WaitUntilGone("animGrid");
    // The editor was closed and opened again, so the value has come back from the saved package
    // rather than from the cell it was typed into.
    EXPECT_EQ(app.Text(field), "750.5");
    EXPECT_TRUE(app.IsShown("weaponsList > \"AK-47\" > editorRowEdited"));
    app.Click("weaponsListSearch");
    app.Type("shovel");
    app.WaitUntilGone(field);
    EXPECT_EQ(app.Property("weaponsList", "count").toInt(), 1);
    // Closed with "shovel" still in the search box, so that the next opening can show whether the
    // filter is kept.
    app.Click("button_weclose");
    app.WaitFor("ic");
    app.Click("button_editor");
    app.Click("buttonEditor2");
    app.WaitFor(field);
    EXPECT_TRUE(app.IsShown("weaponsListSearch > placeholder"));  // its search box was emptied
}

TEST_F(VT5Window, SharesTheWidthOfTheListRightOfTheNamesAmongTheNumberColumns) {
    // Where the first and the last number column of each editor start within its list, 1540 wide, less the 5 of the
    // scroll bar where the rows need one.
    const struct {
        const char* Button;
        const char* List;
        const char* First;
        int FirstX;
        const char* Last;
        // The columns share what lies right of FirstX, and the last one starts one column short of
        // the end. For the weapons, 1540 - 5 - 800 = 735 makes 10 columns of 73.5, and 800 + 9 *
        // 73.5 = 1461.5 is rounded to 1462. The rewards need no scroll bar: 340 / 3 = 113.3, and
        // 1200 + 2 * 113.3 gives 1427.
        int LastX;
        const char* Close;
    } editors[] = {
        {"buttonEditor1", "rewardsList", "money", 1200, "perks", 1427, "button_reclose"},      // 3 columns of 113.3
        {"buttonEditor2", "weaponsList", "firerate", 800, "nearFOV", 1462, "button_weclose"},  // 10 of 73.5
        {"buttonEditor3", "sightsList", "zoomfov", 700, "lookspeedmultiplierironsightmouse", 1431,
         "button_seclose"},  // 8 of 104.4
    };
    auto& app = StartVT5();
    for (const auto& editor : editors) {
        const QString list = editor.List;
        app.Click("button_editor");
        app.Click(editor.Button);
        app.WaitFor(list + " > " + editor.First);
        app.WaitUntilGone("animGrid");
        const QRect area = app.WaitFor(list);
        EXPECT_EQ(area.width(), 1540) << editor.List;
        // Positions come back in coordinates outside the list, so its own left edge is taken off
        // before comparing.
        EXPECT_EQ(app.WaitFor(list + " > " + editor.First).x() - area.x(), editor.FirstX) << editor.List;
        EXPECT_EQ(app.WaitFor(list + " > " + editor.Last).x() - area.x(), editor.LastX) << editor.List;
        app.Click(editor.Close);
        // The button that opens the next editor is on the main panel, so that has to be back
        // before the loop goes on.
        app.WaitFor("mainControls");
    }
}

}  // namespace
