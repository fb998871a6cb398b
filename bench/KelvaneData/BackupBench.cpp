/*
 * Times a first settings backup to an FTP peer against a plain client that stores the same nine
 * files one by one, then times a backup that finds nothing changed. Both go from one base folder
 * to one server, so the ratio shows what the backup does beyond the bare transfer. Each side
 * clears its own remote folder before a run, outside the measured time.
 */
#include <QCoreApplication>

#include "Builders/DataFile.h"
#include "Builders/Files.h"
#include "ControllerDriver/Session.h"
#include "KelvaneData/Localisation/Languages.h"
#include "KelvaneData/Services/BackupSync.h"
#include "KelvaneData/Services/FtpClient.h"
#include "KelvaneDataCore/Foundation/DurableFile.h"
#include "Peers/LoopbackPeers.h"
#include "Support/Bench.h"

namespace fs = std::filesystem;
using namespace Bench;
using namespace Builders;
using namespace KelvaneData;
using namespace KelvaneDataCore;

namespace {

// Turns the coroutine into a blocking call, so that a timing around it covers the whole sync.
QString Synced(BackupSync& sync, SyncMode mode) {
    QString result;
    // The coroutine reaches sync, mode and result through this closure, which must therefore live
    // until Run returns.
    const auto await = [&]() -> QCoro::Task<> { result = co_await sync.SyncSettings(mode); };
    ControllerDriver::Run(await());
    return result;
}

const Benchmark Upload("FTP backup: upload", [] {
    int argumentCount = 0;
    const QCoreApplication application(argumentCount, nullptr);
    const Peers::FtpPeer server;
    const TempFolder base;
    WriteDataFile(base.Path());
    // The texts are loaded before any sync, because success is recognised by comparing the result
    // with the SyncDone text.
    std::string english = "en";
    Languages::LoadLanguage(DataFile(base.Path()), english);
    std::vector<fs::path> files;
    for (const char* edition : {"VT2", "VT3", "VT4", "VTOK", "VT5", "VTSM", "VT6"})
        files.push_back(base / (std::string("Settings") + edition + ".xml"));
    // The list does not grow here, so Noise gets 7 for each of these files; the loop below adds
    // first and passes 8 and 9.
    for (const fs::path& file : files)
        WriteFile(file, Noise(20'000, files.size()));
    for (const char* edition : {"VT5", "VT6"}) {
        files.push_back(base / (std::string("KelvaneSaves") + edition + ".bin"));
        WriteFile(files.back(), Noise(4'000'000, files.size()));
    }
    const SyncLogin login{server.Host(), Peers::FtpPeer::User, Peers::FtpPeer::Password};
    login.Store(base.Path());
    BackupSync sync(base.Path());
    const fs::path remote = server.Home() / "Vantrel Kelvane Backup";
    const fs::path plain = server.Home() / "plain";

    const double first = Seconds(
        9, [&] { Require(Synced(sync, SyncMode::Upload) == Languages::GetString(TextId::SyncDone), "an upload"); },
        [&] { fs::remove_all(remote); });
    const double storing = Seconds(
        9,
        [&] {
            FtpClient client(login, {});
            for (const fs::path& file : files) {
                PackageFileStream content(file);
                client.Upload("plain/" + file.filename().string(), content);
            }
        },
        [&] {
            fs::remove_all(plain);
            fs::create_directory(plain);
        });
    // The backup reads each file twice for its MD5 and stores and renames a manifest besides.
    Compare("a first upload of 9 files, 8 MB", first, "storing each file once", storing, 3.0);
    // The backup folder is emptied only before the runs of the first timing, so the last of those
    // leaves a complete backup for these to find.
    Tell("an upload where nothing changed", Seconds(5, [&] { Synced(sync, SyncMode::Upload); }), "s",
         "the first upload's time");
});

}  // namespace
