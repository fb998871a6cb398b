/*
 * Sets up faulty packages, an unreadable settings file or a leftover temporary file for the VT5
 * window, then checks what the dialog tells the player and what is left on disk. Most faults are
 * put in place before the program starts, since they are told in a dialog soon after the start.
 * Answer and Confirm each wait for a dialog, read its text and close it with the space key, so a
 * test has to call them in the order in which the dialogs come up. Where the game's folder
 * matters, a snapshot of it is compared with the one taken before the program ran.
 */
#include "Builders/Files.h"
#include "Builders/PackageBuilder.h"
#include "KelvaneDataCore/Foundation/Helpers.h"
#include "Support/Snapshot.h"
#include "Windows/WindowTest.h"

namespace {

using testing::HasSubstr;
namespace fs = std::filesystem;

/// What the player is told when something is wrong with a package or with the game, and that the window carries on.
class Refusals : public TestSupport::WindowTest {
protected:
    // The snapshot has to follow the sample games, which fill the folder, and come before any test
    // starts the program or adds files of its own.
    Refusals() {
        Installed.AddSampleGames();
        Shipped = TestSupport::TakeSnapshot(GameRoot());
    }

    // Packages written here are taken into the list when the program starts, and also while it
    // runs.
    fs::path PackagesFolder() const { return Installed.BaseDir() / "ModifiedFilesVT5"; }
    fs::path GameRoot() const { return Installed.GamesFolder() / "Vantrel 5"; }

    // Returns as soon as the list is there, perhaps with a message still over it. A test that
    // expects no message waits for animGrid to go before it clicks.
    Driver::RunningProgram& StartVT5() {
        auto& app = Start({"-game=vt5"});
        app.WaitFor("ic");
        return app;
    }

    /// The text of the message that is up, once the window has closed it through its key.
    static std::string Answer(Driver::RunningProgram& app) {
        app.WaitFor("button_ok");
        // Read before the key is sent, as the text goes with the dialog.
        std::string text = app.Text("dialog_desc");
        app.Key("space");
        // Without this wait the next click or key could still meet the closing dialog.
        app.WaitUntilGone("animGrid");
        return text;
    }

    /// The text of the question that is up, once the window has taken its key for yes.
    static std::string Confirm(Driver::RunningProgram& app) {
        app.WaitFor("button_nok");
        std::string text = app.Text("dialog_desc");
        app.Key("space");
        // Waits for button_nok alone and not for animGrid, because the answer to the question
        // brings up a further message, which the caller reads with Answer.
        app.WaitUntilGone("button_nok");
        return text;
    }

    // The game's folder with no package installed, which a restore has to bring back exactly.
    TestSupport::Snapshot Shipped;
};

}  // namespace

TEST_F(Refusals, SayWhyPackagesWereLeftOutAndTheKeysStillInstall) {
    Builders::WriteFile(PackagesFolder() / "broken.a3", "no archive");
    // Here the description leads out of the game: the file a.txt is harmless in the archive, but
    // its target climbs two folders up.
    Builders::PackageBuilder("Escape")
        .Info("<Pairs><Pair><Source>a.txt</Source><Target>../../outside.txt</Target></Pair></Pairs>")
        .File("a.txt", "a")
        .Write(PackagesFolder() / "escape.a3");
    // Here the entry's own name leads out: Mods goes one folder down and the two ".." go two up,
    // which ends one folder above the start.
    Builders::PackageBuilder("Folders").Info().File("Mods/../../far.xbt", "far").Write(PackagesFolder() / "folders.a3");
    auto& app = StartVT5();

    // One message has to name all three packages, as only one is read and closed before the list
    // is used.
    const std::string text = Answer(app);
    EXPECT_THAT(text, HasSubstr("broken.a3: its data is damaged"));
    EXPECT_THAT(text, testing::Not(HasSubstr("zip")));  // the engine's reason is the log's
    EXPECT_THAT(text, HasSubstr("escape.a3: it names ../../outside.txt, a place outside the game's folders"));
    EXPECT_THAT(text, HasSubstr("folders.a3: it names Mods/../../far.xbt, a place outside the game's folders"));
    EXPECT_THAT(text, HasSubstr("The log has the details: " + (Installed.BaseDir() / "logs").string()));

    app.Click("ic > \"Clear Skies\"");
    app.Hover("langEntryHeader");
    app.Key("w");
    EXPECT_THAT(Answer(app), HasSubstr("The selected packages are in the game."));
    // Shows only that the install changed the game's folder, so that the message of success is not
    // taken at its word.
    EXPECT_NE(TestSupport::TakeSnapshot(GameRoot()), Shipped);
}

// What an author must mend is named as the log names it, and a package that is damaged is still called so.
TEST_F(Refusals, SayWhatADescriptionLacksAndWhichNameAPackageHoldsTwiceInThePlayersLanguage) {
    // Builds the command that packs info.xml and then the given entries. Python's zipfile writes a
    // second entry of the same name with no more than a warning, which files packed from a folder
    // could not give. The entries keep to single quotes, since the shell gets the script in double
    // quotes.
    const auto zipped = [](const std::string& entries) {
        return "/usr/bin/python3 -c \"import zipfile; z = zipfile.ZipFile('../out.bin', 'w'); z.write('info.xml'); " +
               entries + "; z.close()\"";
    };
    // The empty Games element matters: without it these packages would lack what gameless.a3
    // lacks, and their doubled names might not be what is told.
    const auto descriptorOnly =
        Builders::PackageBuilder("").File("info.xml", "<PackageInfo><Name>Twice</Name><Games /></PackageInfo>");
    Builders::WriteFile(PackagesFolder() / "gameless.a3",
                        Builders::PackageBuilder("")
                            .File("info.xml", "<PackageInfo><Name>Gameless</Name></PackageInfo>")
                            .WrittenBy("zip -q ../out.bin info.xml"));
    Builders::WriteFile(PackagesFolder() / "twice.a3",
                        descriptorOnly.WrittenBy(zipped("z.writestr('e.txt', 'a'); z.writestr('e.txt', 'b')")));
    // The two names differ in case only, so they are two files on Linux but one to the game, and
    // the message has to give both spellings.
    Builders::WriteFile(PackagesFolder() / "alike.a3",
                        descriptorOnly.WrittenBy(zipped("z.writestr('E.txt', 'a'); z.writestr('e.txt', 'b')")));
    // A link, then a file of its name: 7-Zip and bsdtar unpack the file over the link, or through it.
    Builders::WriteFile(PackagesFolder() / "linked.a3",
                        descriptorOnly.WrittenBy(zipped("l = zipfile.ZipInfo('e.txt'); l.create_system = 3; "
                                                        "l.external_attr = 0o120777 << 16; z.writestr(l, '/etc'); "
                                                        "z.writestr('e.txt', 'b')")));
    Builders::WriteFile(PackagesFolder() / "broken.a3", "no archive");

    // Each line is looked for on its own within the message, so the order in which the packages
    // are named is left open.
    const struct {
        const char* Language;
        std::vector<std::string> Lines;
    } languages[] = {
        {"en",
         {"gameless.a3: its package description info.xml has no element <Games> in <PackageInfo>",
          "twice.a3: it holds e.txt twice", "linked.a3: it holds e.txt twice",
          "alike.a3: it holds E.txt and e.txt, which are one name to the game", "broken.a3: its data is damaged"}},
        {"de",
         {"gameless.a3: in der Paketbeschreibung info.xml fehlt das Element <Games> in <PackageInfo>",
          "twice.a3: es enthält e.txt zweimal", "linked.a3: es enthält e.txt zweimal",
          "alike.a3: es enthält E.txt und e.txt, für das Spiel ein und derselbe Name",
          "broken.a3: die Daten sind beschädigt"}},
    };
    for (const auto& [language, lines] : languages) {
        // Both rounds read the same packages folder, and only the language differs.
        auto& app = Start({"-game=vt5", QString("-language=") + language});
        const std::string text = Answer(app);
        for (const std::string& line : lines)
            EXPECT_THAT(text, HasSubstr(line)) << language;
        // The log is expected in English in the German round too, unlike the message.
        EXPECT_THAT(app.Log(), HasSubstr("The element PackageInfo has no element Games.")) << language;
        EXPECT_THAT(app.Log(), HasSubstr("Two entries are named e.txt.")) << language;
        app.Click("closeButton");
        // The program has to be gone before the next round starts it in the other language.
        EXPECT_EQ(app.WaitForExit(), 0);
    }
}

TEST_F(Refusals, NameTheFilesAPackageLackedAndRestoreStillPutsTheGameBack) {
    // The first pair has its file in the package and the second has none, so the install can carry
    // out only half of what the description asks.
    Builders::PackageBuilder("Gaps")
        .Info(
            "<Pairs><Pair><Source>held.txt</Source><Target>held.txt</Target></Pair><Pair><Source>Absent/One.txt"
            "</Source><Target>one.txt</Target></Pair></Pairs>")
        .File("held.txt", "held")
        .Write(PackagesFolder() / "gaps.a3");
    auto& app = StartVT5();
    app.WaitUntilGone("animGrid");
    app.Click("search_input");
    app.Type("Gaps");
    app.Click("ic > \"Gaps\"");
    app.Click("button_pack");

    const std::string text = Answer(app);
    EXPECT_THAT(text, HasSubstr("The selected packages are in the game, but without these files"));
    EXPECT_THAT(text, HasSubstr("gaps.a3: Absent/One.txt"));

    app.Key("p");
    EXPECT_THAT(Confirm(app), HasSubstr("Remove all installed packages"));
    // The restore's own message follows the question, so Confirm has to come before Answer.
    EXPECT_THAT(Answer(app), HasSubstr("as it was before any package was installed"));
    // Equality also means that held.txt, which the install did put in the game, is gone again.
    EXPECT_EQ(TestSupport::TakeSnapshot(GameRoot()), Shipped);
}

TEST_F(Refusals, RestoreTakesAwayWhatAKilledInstallLeft) {
    // Written after the constructor took Shipped, so the folder matches the snapshot again only if
    // the restore deletes this file. The name is random between the leading dot and the ending.
    const fs::path leftover = GameRoot() / ("." + KelvaneDataCore::Helpers::RandomString() + ".kvtmp");
    Builders::WriteFile(leftover, "half written");
    auto& app = StartVT5();
    app.WaitUntilGone("animGrid");

    app.Click("button_restore");
    EXPECT_THAT(Confirm(app), HasSubstr("Remove all installed packages"));
    EXPECT_THAT(Answer(app), HasSubstr("as it was before any package was installed"));
    EXPECT_FALSE(fs::exists(leftover));
    EXPECT_EQ(TestSupport::TakeSnapshot(GameRoot()), Shipped);
}

TEST_F(Refusals, ASettingsFileMendedWhileTheWindowRunsKeepsTheNextChangeAndOneLeftBrokenIsTold) {
    auto& app = StartVT5();
    app.WaitUntilGone("animGrid");
    const fs::path settings = Installed.BaseDir() / "SettingsVT5.xml";
    // Kept so that the file can be mended later with exactly the text it had.
    const std::string readable = Builders::ReadText(settings);
    // Broken by hand, and read again when a new package makes the list load again.
    Builders::WriteFile(settings, "not XML");
    Builders::PackageBuilder("Fresh Snow").Info().File("snow.xbt", "snow").Write(PackagesFolder() / "fresh.a3");
    TestSupport::WaitForPackageList(app, "fresh.a3");
    app.WaitUntilGone("animGrid");
    app.Click("search_input");
    app.Type("Fresh");

    app.Click("ic > \"Fresh Snow\"");
    EXPECT_THAT(Answer(app), HasSubstr("SettingsVT5.xml cannot be read"));
    app.Click("ic > \"Fresh Snow\"");
    EXPECT_THAT(Answer(app), HasSubstr("Your change is not kept"));
    // The refused changes must not have written over the broken file, which the player may still
    // want to mend.
    EXPECT_EQ(Builders::ReadText(settings), "not XML");

    Builders::WriteFile(settings, readable);
    // Mended with the window still open: the next click alone has to get the change into the file,
    // with no restart between.
    app.Click("ic > \"Fresh Snow\"");
    // Polls the file, since the save may come a moment after the click returns.
    Driver::WaitUntil("the change to be saved", [&] {
        return Builders::ReadText(settings).find(R"(FileName="fresh.a3" Include="true")") != std::string::npos;
    });
    EXPECT_FALSE(app.IsShown("button_ok"));
}

TEST_F(Refusals, AnOpenedPackageThatTheListWouldLeaveOutIsRefusedInThePlayersLanguageAndStaysWhereItIs) {
    // Lies outside the packages folder, so the program learns of it only through its argument.
    const fs::path opened = Installed.GamesFolder().parent_path() / "Downloads" / "gameless.a3";
    Builders::PackageBuilder("").File("info.xml", "<PackageInfo><Name>Gameless</Name></PackageInfo>").Write(opened);
    auto& app = Start({"-game=vt5", "-language=de", QString::fromStdString(opened.string())});

    // The reason after the colon is the one that the list gives in German for a package without
    // Games.
    EXPECT_THAT(Answer(app), HasSubstr("gameless.a3 wurde nicht hinzugefügt, da Kelvane es in der Liste auslassen "
                                       "würde: in der Paketbeschreibung info.xml fehlt das Element <Games> in "
                                       "<PackageInfo>."));
    // A refused package is neither moved nor copied: it is still where it was opened, and the
    // packages folder has no file of its name.
    EXPECT_TRUE(fs::exists(opened));
    EXPECT_FALSE(fs::exists(PackagesFolder() / "gameless.a3"));
    // The window carries on with the list as it was.
    app.WaitFor("ic > \"Clear Skies\"");
    EXPECT_THAT(app.Log(), HasSubstr("gameless.a3 is not added, since the list would leave it out."));
}
