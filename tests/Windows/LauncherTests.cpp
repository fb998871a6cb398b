/*
 * Works the launcher's window by pointer and typed text, then checks what it shows, logs and
 * leaves on disk. Settings, logins and saves are written before Start wherever a test needs the
 * window to find them, and loopback HTTPS and FTP peers stand in for the servers. The
 * synchronising tests share one path: syncBtn opens a dialog, its numbered buttons act, and a
 * result dialog has to be answered before the next step. What those buttons do depends on the
 * dialog showing at the time.
 */
#include "Builders/DataFile.h"
#include "Builders/Files.h"
#include "Driver/Waiting.h"
#include "KelvaneData/Saves/SavesArchive.h"
#include "KelvaneData/Services/SyncLogin.h"
#include "KelvaneDataCore/Formats/Digest.h"
#include "Peers/LoopbackPeers.h"
#include "SampleGames/SampleSetup.h"
#include "Windows/WindowTest.h"

namespace {

using KelvaneDataCore::GameType;
using Launcher = TestSupport::WindowTest;
using testing::HasSubstr;
using testing::Not;

// The "op" layer dims a tile: 0 leaves it lit, 0.5 dims it. Hovering one tile dims the other
// available ones, so the test waits for btnVT4 to change before it reads btnVT5 directly. An
// unavailable tile stays at 0.5 even when the pointer is on no tile.
TEST_F(Launcher, LightsTheTileUnderThePointerAndKeepsTheUnavailableOnesShut) {
    auto& app = Start({"-saves=True"});
    app.Hover("btnVT5");
    app.WaitForProperty("btnVT4 > op", "opacity", 0.5);
    EXPECT_EQ(app.Property("btnVT5 > op", "opacity"), 0);
    EXPECT_FALSE(app.IsShown("quick_4"));

    for (const QString tile : {"btnVT2", "btnVT3QM"}) {
        EXPECT_EQ(app.Text(tile + " > notAvail"), "Not available");
        app.Hover(tile);
        // Hover has left the pointer on the tile, so a bare click lands there. The log, read once
        // the program has ended, shows that neither click launched anything.
        Desktop.Xdotool({"click", "1"});
    }
    app.Hover("appName");
    app.WaitForProperty("btnVT4 > op", "opacity", 0);
    EXPECT_EQ(app.Property("btnVT2 > op", "opacity"), 0.5);
    EXPECT_EQ(app.Text("verTxt"), "Version 20240330-1400");

    app.Click("closeBtn");
    EXPECT_EQ(app.WaitForExit(), 0);
    EXPECT_THAT(app.Log(), Not(HasSubstr("Directly launching")));
}

TEST_F(Launcher, InSavesModeStoresASaveOfTheGameThatIsSetUpAndSpeaksItsLanguage) {
    SampleGames::SampleSetup::Make(GameType::VT5, Installed.BaseDir(), Installed.GamesFolder()).WriteSettings("de");
    auto& app = Start({"-saves"});
    EXPECT_EQ(app.Text("appName"), "Kelvane Spielstände");

    // The number in a button's name is not the edition's: quick_4 stores the save of VT5, the one
    // game set up, and quick_6 finds nothing to store. The single entry read from the VT5 archive
    // below confirms both.
    for (const auto& [button, result] : {std::pair("quick_6", "Nichts wurde abgelegt"), {"quick_4", "Eine Kopie"}}) {
        app.Click(button);
        EXPECT_THAT(app.Text("dialogDesc"), HasSubstr(result));
        EXPECT_FALSE(app.IsShown("dialogBtn2"));
        app.Click("dialogBtn1");
        app.WaitUntilGone("dialog");
    }
    std::vector<KelvaneData::SavesEntry> saves;
    KelvaneData::SavesArchive(Installed.BaseDir(), GameType::VT5).Read(saves);
    EXPECT_EQ(saves.size(), 1);
}

TEST_F(Launcher, TellsOfANewVersionAndNeverWaitsForTheSiteToClose) {
    const Peers::HttpsPeer site;
    Builders::WriteDataFile(Installed.BaseDir(), {{"DownloadSite", site.Url()}});
    // Later than the 20240330-1400 that the window gives as its own version, so it counts as new.
    site.AnswerWith(200, "20250101-0000");
    auto& told = Start();
    told.WaitForProperty("verTxtUp", "text", "New version available!");
    told.Click("closeBtn");
    told.WaitForExit();

    // Drops what the first window asked for, so that the wait below can only be met by the second
    // one's request.
    site.TakeRequests();
    site.NeverAnswer();
    auto& waiting = Start();
    // Closing before the request has arrived would prove nothing: the reply must be outstanding
    // when the button is clicked.
    Driver::WaitUntil("the request", [&] { return !site.TakeRequests().empty(); });
    waiting.Click("closeBtn");
    EXPECT_EQ(waiting.WaitForExit(), 0);
    EXPECT_THAT(waiting.Log(), Not(HasSubstr("Error occured")));
}

TEST_F(Launcher, AsksForTheFtpLoginUntilOneWorksThenUploadsAndDownloads) {
    const Peers::FtpPeer server;
    const auto saves = Installed.BaseDir() / "KelvaneSavesVT5.bin";
    Builders::WriteFile(saves, std::string_view("kept on the server"));
    auto& app = Start();
    // Answers the result and opens the synchronising dialog again, so each step after a call
    // starts with that dialog already open.
    const auto finishWith = [&app](const QString& result) {
        app.WaitFor("dialog > \"" + result + '"');
        EXPECT_FALSE(app.IsShown("dialogSync"));
        app.Click("dialogBtn1");
        app.WaitUntilGone("dialog");
        app.Click("syncBtn");
    };

    app.Click("syncBtn");
    const QRect form = app.WaitFor("dialogSync");
    EXPECT_LT(app.WaitFor("dialogDesc").bottom(), form.top());
    // The form has the keys as soon as it shows, and each tab moves on a field: host, user,
    // password.
    app.Type(QString::fromStdString(server.Host()) + '\t' + Peers::FtpPeer::User + "\twrong");
    app.Click("dialogBtn2");
    finishWith("The server refused the login");

    // The reopened form still holds the host and user, so only the password is typed over.
    app.Click("dialogSyncPass");
    app.Key("ctrl+a");
    app.Type(Peers::FtpPeer::Password);
    app.Click("dialogBtn2");
    finishWith("The login works");

    // With a working login the dialog offers the choices instead of the form: the third button
    // uploads, the second downloads and the first closes.
    app.Click("dialogBtn3");
    finishWith("Done.");

    Builders::WriteFile(saves, std::string_view("changed here"));
    // Forgets the upload's commands, so the check below sees only what closing the dialog sends,
    // which must be nothing.
    server.TakeRequests();
    app.Click("dialogBtn1");
    app.WaitUntilGone("dialog");
    EXPECT_THAT(server.TakeRequests(), testing::IsEmpty());

    app.Click("syncBtn");
    app.Click("dialogBtn2");
    finishWith("Done.");
    EXPECT_EQ(Builders::ReadText(saves), "kept on the server");
}

TEST_F(Launcher, NamesAServerThatOffersNoTlsAndKeepsNoLoginForIt) {
    const Peers::FtpPeer server;
    server.OfferNoTls(true);
    auto& app = Start();
    app.Click("syncBtn");
    app.WaitFor("dialogSync");
    app.Type(QString::fromStdString(server.Host()) + '\t' + Peers::FtpPeer::User + '\t' + Peers::FtpPeer::Password);
    app.Click("dialogBtn2");
    app.WaitFor("dialog > \"The server offers no TLS\"");
    app.Click("dialogBtn1");
    app.WaitUntilGone("dialog");
    EXPECT_FALSE(std::filesystem::exists(Installed.BaseDir() / "Backup.xml"));
    // A USER or PASS command among the requests would fail this, since each one must be an attempt
    // to start TLS.
    EXPECT_THAT(server.TakeRequests(), testing::Each(testing::StartsWith("AUTH "))) << "no login goes in the clear";
}

TEST_F(Launcher, SaysThatTheServerHasNoBackupAndReplacesADamagedOneOnlyWhenAsked) {
    const Peers::FtpPeer server;
    // With a login stored before the start, syncBtn leads straight to the choices and no form has
    // to be filled in.
    KelvaneData::SyncLogin{server.Host(), Peers::FtpPeer::User, Peers::FtpPeer::Password}.Store(Installed.BaseDir());
    const auto saves = Installed.BaseDir() / "KelvaneSavesVT5.bin";
    Builders::WriteFile(saves, std::string_view("mine"));
    auto& app = Start();
    // Leaves the result dialog open, for the caller to refuse or accept what it offers.
    const auto download = [&app](const QString& result) {
        app.Click("syncBtn");
        app.Click("dialogBtn2");
        app.WaitFor("dialog > \"" + result + '"');
    };

    download("The server holds no backup yet, so nothing was changed on this computer.");
    EXPECT_FALSE(app.IsShown("dialogBtn2"));
    app.Click("dialogBtn1");
    app.WaitUntilGone("dialog");

    const auto manifest = server.Home() / "Vantrel Kelvane Backup/upload.xml";
    // Cut off inside a tag, so it cannot be read as XML.
    Builders::WriteFile(manifest, std::string_view("<KelvaneSaves><File"));
    download("The backup on the server is damaged");
    EXPECT_EQ(app.Text("dialogBtn2"), "Replace it");
    // Declining must leave even the damaged list on the server as it was.
    app.Click("dialogBtn1");
    app.WaitUntilGone("dialog");
    EXPECT_EQ(Builders::ReadText(manifest), "<KelvaneSaves><File");

    download("The backup on the server is damaged");
    // Accepting uploads: the list now names the saves file, and this computer's copy stays
    // unchanged.
    app.Click("dialogBtn2");
    app.WaitFor("dialog > \"Done.");
    EXPECT_THAT(Builders::ReadText(manifest), HasSubstr("KelvaneSavesVT5.bin"));
    EXPECT_EQ(Builders::ReadText(saves), "mine");
}

TEST_F(Launcher, NamesAFileThatIsDamagedOnTheServerReplacesItWhenAskedThenDownloads) {
    const Peers::FtpPeer server;
    KelvaneData::SyncLogin{server.Host(), Peers::FtpPeer::User, Peers::FtpPeer::Password}.Store(Installed.BaseDir());
    const auto saves = Installed.BaseDir() / "KelvaneSavesVT5.bin";
    Builders::WriteFile(saves, std::string_view("mine"));
    const auto remote = server.Home() / "Vantrel Kelvane Backup";
    const auto listing = [](const char* name, std::string_view content) {
        return "<File Name='" + std::string(name) + "' MD5='" +
               KelvaneDataCore::Md5(KelvaneDataCore::AsBytes(content)) + "'/>";
    };
    // The list gives the MD5 of "whole" for the saves, but the file beside it holds "who", so that
    // one fails its check while SettingsVT6.xml matches.
    Builders::WriteFile(remote / "upload.xml", "<KelvaneSaves>" + listing("KelvaneSavesVT5.bin", "whole") +
                                                   listing("SettingsVT6.xml", "from the server") + "</KelvaneSaves>");
    Builders::WriteFile(remote / "KelvaneSavesVT5.bin", std::string_view("who"));
    Builders::WriteFile(remote / "SettingsVT6.xml", std::string_view("from the server"));
    auto& app = Start();
    const auto download = [&app](const QString& result) {
        app.Click("syncBtn");
        app.Click("dialogBtn2");
        app.WaitFor("dialog > \"" + result + '"');
    };

    download("is missing or damaged, so nothing was changed on this computer.");
    EXPECT_THAT(app.Text("dialogDesc"), HasSubstr("\"KelvaneSavesVT5.bin\""));
    EXPECT_EQ(app.Text("dialogBtn2"), "Replace it");
    EXPECT_EQ(Builders::ReadText(saves), "mine");
    // One click does two things: it sends "mine" over the damaged copy, then runs the download
    // that had been held back, which brings SettingsVT6.xml.
    app.Click("dialogBtn2");
    app.WaitFor("dialog > \"Done.");
    EXPECT_THAT(
        app.Text("dialogDesc"),
        testing::StartsWith("The server's copy of \"KelvaneSavesVT5.bin\" was replaced with this computer's copy."));
    EXPECT_FALSE(app.IsShown("dialogBtn2"));
    EXPECT_EQ(Builders::ReadText(remote / "KelvaneSavesVT5.bin"), "mine");
    EXPECT_EQ(Builders::ReadText(Installed.BaseDir() / "SettingsVT6.xml"), "from the server") << "the download ran";
    app.Click("dialogBtn1");
    app.WaitUntilGone("dialog");

    // Passes only if the replacement also renewed the MD5 in the list; the old one would report
    // damage again.
    download("Done.");
    EXPECT_EQ(Builders::ReadText(saves), "mine");
}

}  // namespace
