/*
 * Checks that the program ends in an orderly way when a signal asks it to, whatever it is doing at
 * that moment. Each test brings a program to a known state, sends a signal, and then examines the
 * exit code, the log, the settings, the temporary folders and the game's files. The fixture
 * supplies the sample games and the shared check of an ending, which wants exit code 0 and the
 * closing line in the log. Where the game's files matter, snapshots taken beforehand are the
 * measure, so they must be taken before the program that changes them starts.
 */
#include <QDeadlineTimer>
#include <algorithm>
#include <csignal>

#include "Builders/Files.h"
#include "Builders/PackageBuilder.h"
#include "Driver/Waiting.h"
#include "KelvaneData/Services/SyncLogin.h"
#include "Peers/LoopbackPeers.h"
#include "Support/Snapshot.h"
#include "Windows/WindowTest.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

/// The signals with which a desktop session that ends, a terminal that closes and the player's Ctrl+C ask a program to
/// end.
const std::pair<int, const char*> EndingSignals[] = {{SIGTERM, "SIGTERM"}, {SIGHUP, "SIGHUP"}, {SIGINT, "SIGINT"}};

class Ending : public TestSupport::WindowTest {
protected:
    // The games are added here because every test starts programs that expect them to be there.
    Ending() { Installed.AddSampleGames(); }

    fs::path SettingsFile() const { return Installed.BaseDir() / "SettingsVT5.xml"; }
    fs::path GameRoot() const { return Installed.GamesFolder() / "Vantrel 5"; }

    /// The programs' own folders in the temporary folder that they share on this desktop.
    std::ptrdiff_t TemporaryFolders() const {
        // The shared folder need not exist yet, which counts as zero. Otherwise each entry counts,
        // so one running edition gives 1 and a tidy ending gives 0.
        const fs::path shared = Desktop.Home() / "KelvaneTemp";
        return fs::exists(shared) ? std::distance(fs::directory_iterator(shared), fs::directory_iterator()) : 0;
    }

    static std::ptrdiff_t Occurrences(const std::string& text, const std::string& part) {
        std::ptrdiff_t count = 0;
        // Goes on behind each find, so overlapping finds count once: "aa" is found twice in
        // "aaaa". The part must not be empty, or the search would never move on.
        for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
            ++count;
        return count;
    }

    /// Ends the edition with `end` and comes back with what it has written.
    static std::string EndedBy(Driver::RunningProgram& app, const std::function<void()>& end) {
        // The log is read after the exit, so that it holds the last lines too. The checks are
        // EXPECT because ASSERT cannot be used in a function that returns a value.
        end();
        EXPECT_EQ(app.WaitForExit(), 0);
        EXPECT_THAT(app.Log(), HasSubstr("Proper Kelvane exit."));
        return app.Log();
    }
};

TEST_F(Ending, EachSignalClosesTheWindowAsItsCloseButtonDoes) {
    // Put back before each start, since a close writes the new height and a later run could
    // otherwise pass on what an earlier one had saved.
    const std::string settingsBefore = Builders::ReadText(SettingsFile());
    // A smaller window: its height is written to the settings only when it closes.
    const auto startAndShrink = [&]() -> Driver::RunningProgram& {
        Builders::WriteFile(SettingsFile(), settingsBefore);
        auto& app = StartChecked("vt5");
        app.ResizeWindow({1067, 600});
        // The new size takes effect only after a while, and a signal sent too early would have the
        // old height saved.
        Driver::WaitUntil("the window to take its size",
                          [&] { return app.WaitForWindow().size() == QSize(1067, 600); });
        EXPECT_EQ(TemporaryFolders(), 1);
        return app;
    };

    auto& closed = startAndShrink();
    EndedBy(closed, [&] { closed.Click("closeButton"); });
    // What the close button leaves behind is the measure for each signal below.
    const std::string settingsAfterClose = Builders::ReadText(SettingsFile());
    EXPECT_THAT(settingsAfterClose, HasSubstr("<ScaleLinux>600</ScaleLinux>"));
    EXPECT_EQ(TemporaryFolders(), 0);

    for (const auto& [signal, name] : EndingSignals) {
        auto& app = startAndShrink();
        // The signal is captured as a variable of its own because not every compiler lets a lambda
        // capture a structured binding.
        const std::string log = EndedBy(app, [&, signal = signal] { app.Signal(signal); });
        EXPECT_THAT(log, HasSubstr(std::string("Asked to end by ") + name + ".")) << name;
        EXPECT_EQ(Builders::ReadText(SettingsFile()), settingsAfterClose) << name;
        EXPECT_EQ(TemporaryFolders(), 0);
    }
}

TEST_F(Ending, TheLauncherEndsOnEachSignal) {
    for (const auto& [signal, name] : EndingSignals) {
        auto& app = Start();
        // Waits until the launcher shows its buttons, so that the signal meets a running window
        // and not a program still starting.
        app.WaitFor("btnVT5");
        app.Signal(signal);
        EXPECT_EQ(app.WaitForExit(), 0) << name;
        EXPECT_THAT(app.Log(), HasSubstr(std::string("Asked to end by ") + name + ".")) << name;
    }

    auto& saves = Start({"-saves"});
    saves.WaitFor("btnVT5");
    saves.Signal(SIGTERM);
    EXPECT_EQ(saves.WaitForExit(), 0) << "in the saves mode";

    // An upload to a server that has fallen silent is broken off, not waited for.
    const Peers::FtpPeer server;
    // Stored before the launcher starts, so that its sync goes to the local server.
    KelvaneData::SyncLogin{server.Host(), Peers::FtpPeer::User, Peers::FtpPeer::Password}.Store(Installed.BaseDir());
    server.NeverAnswer("STOR");
    auto& syncing = Start();
    syncing.Click("syncBtn");
    syncing.Click("dialogBtn3");
    // The signal may come only once the server has received the STOR command, or there would be no
    // upload to break off.
    Driver::WaitUntil("the upload", [&] {
        return std::ranges::any_of(server.TakeRequests(),
                                   [](const std::string& request) { return request.starts_with("STOR "); });
    });
    // Started right before the signal, so that it measures the ending alone. An ending that waited
    // for the silent server would pass the ten seconds.
    const QDeadlineTimer longBeforeAnyTimeOut(std::chrono::seconds(10));
    syncing.Signal(SIGTERM);
    EXPECT_EQ(syncing.WaitForExit(), 0) << "during an upload";
    EXPECT_FALSE(longBeforeAnyTimeOut.hasExpired());
    EXPECT_FALSE(fs::exists(server.Home() / "Vantrel Kelvane Backup/upload.xml")) << "nothing vouches for the upload";
}

TEST_F(Ending, DuringAnInstallEachSignalStopsWhereTheGameCanBeRestored) {
    // Taken before the first install. Each round must restore exactly this state, which is also
    // where the next round starts.
    const TestSupport::Snapshot shipped = TestSupport::TakeSnapshot(GameRoot());
    // Large enough to be under way when the signal comes, and small as a package.
    const auto vast = Builders::PackageBuilder("Vast Skies")
                          .Info(
                              "<Pairs><Pair><Source>vast.xbt</Source><Target>graphics/sky/clouds.xbt</Target>"
                              "<ToDatFiles><ToDatFile>common.fat</ToDatFile></ToDatFiles></Pair></Pairs>")
                          .WrittenBy(
                              "/usr/bin/python3 -c \"import zipfile; "
                              "z = zipfile.ZipFile('../out.bin', 'w', zipfile.ZIP_DEFLATED, compresslevel=1); "
                              "z.write('info.xml'); f = z.open('vast.xbt', 'w', force_zip64=True); "
                              "[f.write(bytes(1 << 20)) for _ in range(2048)]; f.close(); z.close()\"");
    // The script writes 2048 blocks of 1 MiB, so 2 GiB of zeros that deflate to a small file. The
    // zip64 flag is needed because the size is unknown when the entry is opened, and Python
    // refuses to pass its limit just below 2 GiB without it.
    Builders::WriteFile(Installed.BaseDir() / "ModifiedFilesVT5/vast.a3", vast);
    const std::string settingsBefore = Builders::ReadText(SettingsFile());

    for (const auto& [signal, name] : EndingSignals) {
        Builders::WriteFile(SettingsFile(), settingsBefore);
        auto& installing = StartChecked("vt5");
        installing.Click("search_input");
        installing.Type("Vast");
        installing.Click("ic > \"Vast Skies\"");
        installing.Click("button_pack");
        // From this line on the install is writing to the archive, so the signal interrupts real
        // work.
        installing.WaitForLog("THREAD 1 - Starting to pack to common.fat");
        EXPECT_EQ(TemporaryFolders(), 1);
        const std::string log = EndedBy(installing, [&, signal = signal] { installing.Signal(signal); });
        EXPECT_THAT(log, HasSubstr("the work stops at the next point from which the game can be restored.")) << name;
        EXPECT_THAT(
            log, HasSubstr(std::string("THREAD 1 - Stopped by ") + name + " at a point the game can be restored from."))
            << name;
        // Neither did the player cancel, nor did the install finish.
        EXPECT_THAT(log, Not(HasSubstr("User cancelled packing."))) << name;
        EXPECT_THAT(log, Not(HasSubstr("Installation took"))) << name;
        EXPECT_EQ(TemporaryFolders(), 0);

        // A new start of the edition does the restoring, which shows that what the stopped install
        // left on disk is enough for it.
        auto& restoring = StartChecked("vt5");
        restoring.Click("button_restore");
        restoring.WaitFor("button_nok");
        EXPECT_THAT(restoring.Text("dialog_desc"), HasSubstr("Remove all installed packages")) << name;
        restoring.Click("button_ok");
        // The question has a button_ok as well. Without waiting for it to go, the next wait could
        // be met by the question instead of the report.
        restoring.WaitUntilGone("button_nok");
        restoring.WaitFor("button_ok");
        EXPECT_THAT(restoring.Text("dialog_desc"), HasSubstr("as it was before any package was installed")) << name;
        restoring.Click("button_ok");
        restoring.WaitUntilGone("animGrid");
        EXPECT_EQ(TestSupport::TakeSnapshot(GameRoot()), shipped) << name;
        EndedBy(restoring, [&] { restoring.Click("closeButton"); });
    }
}

TEST_F(Ending, ASignalEndsThroughTheCloseWithADialogOrAPickerOpenOrARestoreUnderWay) {
    // A large game file that a package replaces, so that the restore takes a while to copy it back.
    const fs::path intro = GameRoot() / "movies/intro.bik";
    fs::create_directories(intro.parent_path());
    Builders::WriteFile(intro, std::string_view("intro"));
    // Extends the five bytes to 1 GiB with zeros, without writing them one by one.
    fs::resize_file(intro, std::uintmax_t{1} << 30);
    Builders::PackageBuilder("Short Intro")
        .Info(
            "<Pairs><Pair><Source>intro.bik</Source><Target>movies/intro.bik</Target><External>true</External>"
            "</Pair></Pairs>")
        .File("intro.bik", "short")
        .Write(Installed.BaseDir() / "ModifiedFilesVT5/intro.a3");
    // Taken after the large file was added, so that file counts as part of the original game.
    const TestSupport::Snapshot shipped = TestSupport::TakeSnapshot(GameRoot());
    auto& installing = StartChecked("vt5");
    installing.Click("search_input");
    installing.Type("Short");
    installing.Click("ic > \"Short Intro\"");
    installing.Click("button_pack");
    installing.WaitFor("button_ok");
    installing.Click("button_ok");
    installing.WaitUntilGone("animGrid");
    EndedBy(installing, [&] { installing.Click("closeButton"); });
    const TestSupport::Snapshot installed = TestSupport::TakeSnapshot(GameRoot());
    // If the install had changed nothing, the comparisons below could not tell a restored game
    // from an installed one, so the test stops here.
    ASSERT_NE(installed, shipped);

    const auto askToRestore = [](Driver::RunningProgram& app) {
        app.Click("button_restore");
        app.WaitFor("button_nok");
    };
    // Open describes the moment in failure messages, Reach brings a started edition to it, and
    // Game is the state expected after the ending. Game is a reference because its address later
    // tells which moment is the restore. That moment must stay last, as it removes the package
    // which the others expect to be installed.
    const struct {
        const char* Open;
        std::function<void(Driver::RunningProgram&)> Reach;
        const TestSupport::Snapshot& Game;
    } moments[] = {
        {"the restore's question", askToRestore, installed},
        {"the presets' picker",
         [](Driver::RunningProgram& app) {
             app.Click("expandButton");
             app.Click("PresetButton");
             app.WaitFor("pickerFileName");
         },
         installed},
        // The restore goes on to its end, from which the game needs nothing more.
        {"the restore under way",
         [&](Driver::RunningProgram& app) {
             askToRestore(app);
             app.Click("button_ok");
             app.WaitForLog("FAT files were changed, restoring original files...");
             // Guards the premise: had the restore already finished, the signal would prove
             // nothing about one under way.
             EXPECT_THAT(app.Log(), Not(HasSubstr("Restoring done."))) << "the signal comes too late";
         },
         shipped},
    };
    for (const auto& moment : moments) {
        auto& app = StartChecked("vt5");
        moment.Reach(app);
        // A second signal comes while the first one's close is under way.
        const std::string log = EndedBy(app, [&] {
            app.Signal(SIGTERM);
            app.Signal(SIGHUP);
        });
        EXPECT_THAT(log, HasSubstr("Asked to end by SIGTERM.")) << moment.Open;
        // EndedBy only checks that the line is there, while two signals could make it appear
        // twice.
        EXPECT_EQ(Occurrences(log, "Proper Kelvane exit."), 1) << moment.Open << ": the close runs once";
        EXPECT_EQ(TemporaryFolders(), 0) << moment.Open;
        EXPECT_EQ(TestSupport::TakeSnapshot(GameRoot()), moment.Game) << moment.Open;
        // The log tells that the restore ran to its end, and promises no stop that did not come.
        const std::string ranToItsEnd =
            "Ending now that the restore under way has ended: a restore is not stopped "
            "halfway.";
        EXPECT_THAT(log, Not(HasSubstr("the work stops"))) << moment.Open;
        // Compares two truths, so the line must be there for the restore and must be absent for
        // the other moments.
        EXPECT_EQ(log.find(ranToItsEnd) != std::string::npos, &moment.Game == &shipped) << moment.Open;
        if (&moment.Game == &shipped) {
            // A missing text gives npos, the largest value, so the check also fails if the restore
            // never reported its end.
            EXPECT_LT(log.find("Restoring done."), log.find(ranToItsEnd));
        }
    }

    // The edition opened for the saves alone ends the same way.
    auto& saves = Start({"-game=vt5", "-saves"});
    // The signal waits for this line, so that it comes when the saves are loaded and not during
    // the start.
    saves.WaitForLog("Saves loaded.");
    EndedBy(saves, [&] { saves.Signal(SIGINT); });
    EXPECT_EQ(TemporaryFolders(), 0);
}

}  // namespace
