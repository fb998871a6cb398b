#include "Builders/DataFile.h"
#include "Driver/Installation.h"
#include "Screenshots/Tours.h"

namespace Screenshots {

using Driver::RunningProgram;

void TourLauncher(const Album& album) {
    const Driver::Installation installed;
    installed.AddSampleGames();
    const Driver::Desktop desktop;
    {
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
    // A folder in the place of the instance lock is an error that nothing handles.
    std::filesystem::create_directory(desktop.Home() / "VT5KelvaneInstance.lock");
    Builders::WriteDataFile(installed.BaseDir(), {{"CommunitySite", "https://community.example"}});
    RunningProgram app(desktop, installed.Program(), {"-game=vt5"});
    album.Take(app, "crash", "errDetails");
}

}  // namespace Screenshots
