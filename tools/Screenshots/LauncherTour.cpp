/*
 * Drives the launcher with scripted clicks and keystrokes and takes pictures of ordinary use, of
 * trouble with an FTP backup and of errors at the start. The ordinary and error runs share one
 * installation and one desktop. The backup runs borrow that desktop but make an installation and a
 * server of their own for each language. Each step starts from what the last one left on disk or
 * on screen, so the order of the steps matters.
 */
#include "Builders/DataFile.h"
#include "Builders/Files.h"
#include "Driver/Installation.h"
#include "Peers/LoopbackPeers.h"
#include "Screenshots/Tours.h"

namespace Screenshots {
namespace {

using Driver::RunningProgram;

/// The answers of the FTP backup when the server has no backup, a damaged one, one that lacks a file, and when it
/// speaks too new a TLS.
void TourBackupTroubles(const Album& album, const Driver::Desktop& desktop, const std::string& language) {
    const Driver::Installation installed;
    // Has to be on disk before the program starts. The same code ends the name of each picture, as
    // in sync-damaged-de.
    Builders::WriteFile(installed.BaseDir() / "SettingsVT2.xml",
                        "<Settings><Language>" + language + "</Language></Settings>");
    const Peers::FtpPeer server;
    RunningProgram app(desktop, installed.Program());
    app.Click("syncBtn");
    app.Type(QString::fromStdString(server.Host()) + '\t' + Peers::FtpPeer::User + '\t' + Peers::FtpPeer::Password);
    app.Click("dialogBtn2");
    // Begins by closing the dialog that the step before left open, so dialogBtn1 must be on screen
    // at the call. The login is typed just once, above; later rounds submit the form as it
    // reopens.
    const auto download = [&] {
        app.Click("dialogBtn1");
        app.WaitUntilGone("dialog");
        app.Click("syncBtn");
        app.Click("dialogBtn2");
    };
    download();
    album.Take(app, "sync-no-backup-" + language, "dialogBtn1");
    // The XML breaks off inside a tag, so it cannot be parsed as a whole document.
    Builders::WriteFile(server.Home() / "Vantrel Kelvane Backup/upload.xml", std::string_view("<KelvaneSaves><File"));
    download();
    album.Take(app, "sync-damaged-" + language, "dialogBtn2");
    // The next download() starts with a click on dialogBtn1, so the dialog that has this button
    // must have taken the place of the current one first.
    app.Click("dialogBtn2");
    app.WaitUntilGone("dialogBtn2");
    app.WaitFor("dialogBtn1");
    std::filesystem::remove(server.Home() / "Vantrel Kelvane Backup/SettingsVT2.xml");
    download();
    album.Take(app, "sync-file-damaged-" + language, "dialogBtn2");
    app.Click("dialogBtn2");
    app.WaitUntilGone("dialogBtn2");
    album.Take(app, "sync-file-replaced-" + language, "dialogBtn1");
    // Comes last, so that the earlier rounds still connect with the usual TLS of the server.
    server.OfferOnlyNewerTls(true);
    download();
    album.Take(app, "sync-newer-tls-" + language, "dialogBtn1");
}

}  // namespace

void TourLauncher(const Album& album) {
    const Driver::Installation installed;
    installed.AddSampleGames();
    const Driver::Desktop desktop;
    {
        // The block ends the life of this RunningProgram before the next one starts on the same
        // installation and desktop.
        RunningProgram app(desktop, installed.Program());
        app.Hover("appName");
        album.Take(app, "normal", "btnVT5");
        app.Click("syncBtn");
        app.WaitFor("dialogSync");
        app.Type("ftp.example.org\tplayer\tpassword");
        album.Take(app, "sync-form", "dialogSync");
    }
    {
        RunningProgram app(desktop, installed.Program(), {"-saves"});
        app.Hover("quick_4");
        album.Take(app, "saves", "quick_4");
        app.Click("quick_4");
        album.Take(app, "quick-save", "dialog");
    }
    for (const char* language : {"en", "de"})
        TourBackupTroubles(album, desktop, language);
    // A folder in the place of the instance lock is an error that nothing handles.
    std::filesystem::create_directory(desktop.Home() / "VT5KelvaneInstance.lock");
    // Written this late, the entry is there only for the two error runs below.
    Builders::WriteDataFile(installed.BaseDir(), {{"CommunitySite", "https://community.example"}});
    {
        RunningProgram app(desktop, installed.Program(), {"-game=vt5"});
        album.Take(app, "crash", "errDetails");
    }
    // The lock folder is still in place, but here the log named is a system file that the program
    // did not write.
    RunningProgram app(desktop, installed.Program(), {"-exception", "-exceptionlogfile=/etc/hostname"});
    album.Take(app, "crash-foreign-log", "errDetails");
}

}  // namespace Screenshots
