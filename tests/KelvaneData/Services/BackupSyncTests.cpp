/*
 * Syncs settings and saves with an FTP server on the same machine, whose files lie in an ordinary
 * folder, and compares both ends by digest or snapshot. Tests of the fixture log in first, which
 * stores the login that later syncs from that folder use, then damage files or set up the server
 * between syncs. The server records the commands it gets until the record is taken, so a test
 * empties it before it counts. `DownloadElsewhere` shows whether a backup can be restored, and
 * `DropAtEachCommand` breaks a sync at one command after another.
 */
#include <QDeadlineTimer>
#include <iostream>
#include <regex>

#include "Builders/DataFile.h"
#include "KelvaneData/Services/Awaited.h"
#include "KelvaneData/Services/BackupSync.h"
#include "KelvaneData/Services/SyncLogin.h"
#include "KelvaneData/Workflow/WorkflowTest.h"
#include "KelvaneDataCore/Formats/Digest.h"
#include "KelvaneDataCore/Foundation/DurableFile.h"
#include "KelvaneDataCore/Foundation/Text.h"
#include "Peers/LoopbackPeers.h"
#include "Support/CapturedLog.h"
#include "Support/Snapshot.h"

namespace fs = std::filesystem;
using namespace Builders;
using namespace KelvaneData;
using namespace KelvaneDataCore;
using namespace TestSupport;
using Peers::FtpPeer;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

class FtpBackup : public testing::Test {
protected:
    using Files = std::map<std::string, std::string>;

    FtpBackup() {
        WriteDataFile(m_base.Path());
        // The language has to be loaded before a sync, since the messages it returns are compared
        // with `Text`. A variable is needed because `LoadLanguage` writes its choice back.
        std::string english = "en";
        Languages::LoadLanguage(DataFile(m_base.Path()), english);
        WriteFile(m_base / "SettingsVT5.xml", "settings");
        WriteFile(m_base / "KelvaneSavesVT5.bin", Noise(500'000, 1));
        // Matches neither prefix that `BackedUpIn` looks for, and no sync may send, change or
        // delete it.
        WriteFile(m_base / "notes.xml", "not ours");
    }

    // Where a sync failed, the end of the log says what went wrong.
    void TearDown() override {
        if (HasFailure()) {
            const std::string log = m_log.Text();
            // The smaller of the two lengths keeps the unsigned start from wrapping: a log of 1200
            // characters is printed from 0, one of 5000 from 2000.
            std::cout << "The end of the log:\n" << log.substr(log.size() - std::min<std::size_t>(log.size(), 3000));
        }
    }

    std::string LogIn(BackupSync& sync, const std::string& password = FtpPeer::Password) const {
        return Awaited(sync.SyncSave(m_server.Host(), FtpPeer::User, password));
    }
    std::string Upload() { return Awaited(m_sync.SyncSettings(SyncMode::Upload)); }
    std::string Download() { return Awaited(m_sync.SyncSettings(SyncMode::Download)); }

    /// What a computer that has none of these files gets from the server.
    Files DownloadElsewhere() const {
        // An empty folder can't hide a file that the server lacks, so the result rests on the
        // backup alone. The folder goes when the method returns, which is why digests are handed
        // back.
        const TempFolder otherBase;
        BackupSync other(otherBase.Path());
        LogIn(other);
        EXPECT_EQ(Awaited(other.SyncSettings(SyncMode::Download)), Text(TextId::SyncDone));
        return BackedUpIn(otherBase.Path());
    }

    /// The server's backup, with other content in each local file.
    void UploadAndChangeEverything() {
        LogIn(m_sync);
        ASSERT_EQ(Upload(), Text(TextId::SyncDone));
        // `SettingsVT2.xml` wasn't there when the upload ran, so the backup doesn't list it and a
        // download has to delete it.
        for (const char* name : {"SettingsVT5.xml", "KelvaneSavesVT5.bin", "SettingsVT2.xml"})
            WriteFile(m_base / name, "newer");
    }

    /// The digests of the settings and saves in a folder.
    static Files BackedUpIn(const fs::path& folder) {
        // Works on the local folder and the server's alike, as the manifest, the login files and
        // notes.xml match neither prefix. An empty file still gets an entry with the digest of no
        // bytes, so it differs from a missing one.
        Files files;
        for (const fs::path& file : fs::directory_iterator(folder)) {
            const std::string name = file.filename();
            if (name.starts_with("Settings") || name.starts_with("KelvaneSaves"))
                files[name] = Md5(ReadAllBytes(file));
        }
        return files;
    }

    /// Changes two files, adds SettingsVT2.xml and deletes SettingsVT6.xml; comes back with what this computer then
    /// has.
    Files ChangeAddAndDeleteHere() const {
        // Another length and another seed, so the file differs from the constructor's in size and
        // content.
        WriteFile(m_base / "KelvaneSavesVT5.bin", Noise(400'000, 3));
        WriteFile(m_base / "SettingsVT5.xml", "changed");
        WriteFile(m_base / "SettingsVT2.xml", "new");
        fs::remove(m_base / "SettingsVT6.xml");
        return BackedUpIn(m_base.Path());
    }

    /// Keeps a copy of the server's backup as it is now, for `BackToTheKeptBackup`.
    void KeepTheServersBackup() {
        fs::copy(m_remote, m_kept.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
    void BackToTheKeptBackup() const {
        // Copying over what is there would keep part files that a broken sync left behind, and the
        // next step would start from them.
        fs::remove_all(m_remote);
        fs::copy(m_kept.Path(), m_remote, fs::copy_options::recursive);
    }

    /// Runs `sync` on the kept backup, on a server that renames onto taken names and on one that does not; then again
    /// for each NLST, STOR, RNFR, RNTO, DELE, SIZE, RETR, MLSD and LIST that it sent, with the connection dropped
    /// there. `check` looks at what each of those left, and finishes the job.
    void DropAtEachCommand(const std::function<std::string()>& sync,
                           const std::function<void(const std::string& step)>& check) {
        for (const bool freeNamesOnly : {false, true}) {
            m_server.RenameOntoFreeNamesOnly(freeNamesOnly);
            // Uploads leave the local files alone, so each step can start again by putting only
            // the server back.
            BackToTheKeptBackup();
            // The unbroken run says how often each command is sent, so only its commands may be in
            // the record.
            m_server.TakeRequests();
            ASSERT_EQ(sync(), Text(TextId::SyncDone));
            const std::vector<std::string> commands = m_server.TakeRequests();
            for (const std::string command : {"NLST", "STOR", "RNFR", "RNTO", "DELE", "SIZE", "RETR", "MLSD", "LIST"}) {
                const auto count = std::ranges::count_if(commands, [&](const std::string& line) {
                    return line == command || line.starts_with(command + ' ');
                });
                // A command that is never sent would otherwise give no step and pass unnoticed;
                // one that should not be sent shows here too.
                ASSERT_EQ(count > 0, IsAskedFor(command)) << command;
                for (int at = 1; at <= count; ++at) {
                    const std::string step =
                        command + " " + std::to_string(at) + (freeNamesOnly ? " onto free names only" : "");
                    BackToTheKeptBackup();
                    m_server.DropAt(command, at);
                    EXPECT_THAT(sync(), LostAt(commands, command, at)) << step;
                    // Disarmed before `check`, whose own syncs have to run to their end.
                    m_server.DropAt("", 0);
                    check(step);
                    // The local settings and saves plus `upload.xml`, so a part file left on the
                    // server is one too many. It holds only because `check` ends with a finished
                    // upload.
                    EXPECT_EQ(std::distance(fs::directory_iterator(m_remote), fs::directory_iterator()),
                              BackedUpIn(m_base.Path()).size() + 1)
                        << step << ": nothing is left over";
                }
            }
        }
    }

    /// What the user is told when the connection drops at the `at`-th `command` of those.
    static testing::Matcher<std::string> LostAt(const std::vector<std::string>& commands, const std::string& command,
                                                int at) {
        // The only file that these uploads fetch is the manifest, and a SIZE may come before its RETR.
        const std::string fetching = Text(TextId::SyncLostWhileFetchingList);
        if (command == "RETR")
            return fetching;
        if (command == "SIZE")
            return testing::AnyOf(fetching, Text(TextId::SyncConnectionLost));
        if (command != "STOR")
            return Text(TextId::SyncConnectionLost);
        std::vector<std::string> stored = commands;
        // Leaves the STOR lines in their order, so that the second drop at STOR finds its line at
        // index 1. The broken run has to send the same lines up to that point as the unbroken one.
        std::erase_if(stored, [](const std::string& line) { return !line.starts_with("STOR "); });
        std::smatch staged;
        // Takes the file's name out of its part name: SettingsVT5.xml followed by a dot, 32 hex
        // digits and `.part` gives SettingsVT5.xml, and `upload.xml.part`, which has no digest,
        // gives upload.xml. The name is matched lazily, or it would swallow the digest, as that
        // group may be empty.
        EXPECT_TRUE(std::regex_match(stored.at(at - 1), staged, std::regex("STOR (.+?)(\\.[0-9a-f]{32})?\\.part")));
        return Text(TextId::SyncLostWhileSending, {{"file", staged[1]}});
    }

    /// Serves as a server that does not know these commands.
    void DoNotKnow(const std::vector<std::string>& commands) {
        m_unknown = commands;
        m_server.DoNotKnow(commands);
    }

    /// Whether a sync sends the command to the server: the listings only where SIZE tells nothing, and LIST only where
    /// MLSD is not known either.
    bool IsAskedFor(const std::string& command) const {
        // With only SIZE unknown this expects MLSD but not LIST; with both unknown it expects
        // both, as MLSD is tried first.
        const auto unknown = [&](const char* other) { return std::ranges::count(m_unknown, other) > 0; };
        if (command == "MLSD")
            return unknown("SIZE");
        if (command == "LIST")
            return unknown("SIZE") && unknown("MLSD");
        return true;
    }

    std::vector<std::string> TakeCommands(const std::string& command) const {
        // Empties the whole record, so the lines of other commands are lost to a later call.
        std::vector<std::string> lines = m_server.TakeRequests();
        std::erase_if(lines, [&](const std::string& line) { return !line.starts_with(command); });
        return lines;
    }

    // Declared in the order in which they need each other: the log is captured before anything
    // below can write to it, and `m_remote` and `m_sync` take their paths from members above them.
    // At the end `m_sync` goes while its server and folder still exist.
    const CapturedLog m_log;
    const TempFolder m_base;
    const FtpPeer m_server;
    const fs::path m_remote = m_server.Home() / "Vantrel Kelvane Backup";
    const TempFolder m_kept;
    BackupSync m_sync{m_base.Path()};
    std::vector<std::string> m_unknown;
};

/// Servers that tell the sizes of their files by SIZE, by MLSD only, by LIST only, and not at all.
class FtpBackupOnEachServer : public FtpBackup, public testing::WithParamInterface<std::vector<std::string>> {
protected:
    // Runs after the base has started the server, so each test meets it already cut down.
    FtpBackupOnEachServer() { DoNotKnow(GetParam()); }
};

INSTANTIATE_TEST_SUITE_P(, FtpBackupOnEachServer,
                         testing::Values(std::vector<std::string>(), std::vector<std::string>{"SIZE"},
                                         std::vector<std::string>{"SIZE", "MLSD"},
                                         std::vector<std::string>{"SIZE", "MLSD", "LIST"}),
                         [](const auto& unknown) {
                             // The name of a test may hold only letters, digits and underscores
                             // and must be unique, so the commands are joined without a separator:
                             // SIZE and MLSD give WithoutSIZEMLSD.
                             return unknown.param.empty() ? std::string("KnowingAll")
                                                          : "Without" + Join(unknown.param, "");
                         });

TEST_F(FtpBackup, CarriesNewChangedAndDeletedFilesToAnotherComputer) {
    EXPECT_EQ(LogIn(m_sync), Text(TextId::SyncLoginSaved));
    EXPECT_EQ(Download(), "");
    EXPECT_EQ(Upload(), Text(TextId::SyncDone));
    EXPECT_EQ(BackedUpIn(m_remote), BackedUpIn(m_base.Path()));
    EXPECT_FALSE(fs::exists(m_remote / "notes.xml") || fs::exists(m_remote / "Backup.key"));

    // Drops the commands of the first upload, so only a needless second sending would show.
    m_server.TakeRequests();
    Upload();
    EXPECT_THAT(TakeCommands("STOR"), IsEmpty());

    // The name has a space, an umlaut, a percent sign and a part that an FTP URL would read as a
    // transfer type, and has to reach the server unchanged.
    WriteFile(m_base / "SettingsVT5_Jörg 100%;type=a.xml", "a new profile");
    WriteFile(m_base / "SettingsVT6.xml", "");
    fs::remove(m_base / "SettingsVT5.xml");
    EXPECT_EQ(Upload(), Text(TextId::SyncDone));
    // Neither the unchanged saves nor anything for the deleted file is sent. The manifest comes
    // last, and its part name has no digest.
    EXPECT_THAT(TakeCommands("STOR"),
                ElementsAre("STOR SettingsVT5_Jörg 100%;type=a.xml." + Md5(AsBytes("a new profile")) + ".part",
                            "STOR SettingsVT6.xml." + Md5(Bytes()) + ".part", "STOR upload.xml.part"));
    EXPECT_EQ(BackedUpIn(m_remote), BackedUpIn(m_base.Path()));
    EXPECT_EQ(DownloadElsewhere(), BackedUpIn(m_base.Path()));
}

TEST_F(FtpBackup, ListsTheSavesThenTheSettingsByEdition) {
    // VTOK and VTSM come before VT5 and VT6, where the names would put them after.
    for (const char* name : {"SettingsVT6.xml", "SettingsVTSM.xml", "SettingsVT2.xml", "KelvaneSavesVT2.bin",
                             "SettingsVT5_b.xml", "KelvaneSavesVT6.bin", "KelvaneSavesVTOK.bin"})
        WriteFile(m_base / name, name);
    LogIn(m_sync);
    Upload();
    std::vector<std::string> listed;
    const std::string manifest = ReadText(m_remote / "upload.xml");
    const std::regex name("Name=\"([^\"]+)\"");
    // A default-made iterator marks the end, and group 1 is the name without its quotes, so
    // `listed` has the manifest's own order.
    for (auto found = std::sregex_iterator(manifest.begin(), manifest.end(), name); found != std::sregex_iterator();
         ++found)
        listed.push_back((*found)[1]);
    EXPECT_THAT(listed, ElementsAre("KelvaneSavesVT2.bin", "KelvaneSavesVTOK.bin", "KelvaneSavesVT5.bin",
                                    "KelvaneSavesVT6.bin", "SettingsVT2.xml", "SettingsVT5.xml", "SettingsVT5_b.xml",
                                    "SettingsVTSM.xml", "SettingsVT6.xml"));
}

TEST_P(FtpBackupOnEachServer, LeavesARestorableBackupWhereverAnUploadIsBrokenOff) {
    WriteFile(m_base / "SettingsVT6.xml", "to be deleted");
    LogIn(m_sync);
    Upload();
    const Files before = BackedUpIn(m_base.Path());
    KeepTheServersBackup();

    const Files after = ChangeAddAndDeleteHere();

    DropAtEachCommand([&] { return Upload(); },
                      [&](const std::string& step) {
                          // A mix of old and new files is allowed, as long as each file is one of
                          // the two in whole. The added and the deleted one may be there or not,
                          // but the two that exist before and after must be.
                          const Files restored = DownloadElsewhere();
                          for (const auto& [name, digest] : restored)
                              EXPECT_TRUE((before.contains(name) && before.at(name) == digest) ||
                                          (after.contains(name) && after.at(name) == digest))
                                  << step << ": " << name;
                          for (const char* kept : {"KelvaneSavesVT5.bin", "SettingsVT5.xml"})
                              EXPECT_TRUE(restored.contains(kept)) << step << ": " << kept;

                          // The retry has to finish the job from whatever the break left, without
                          // any repair.
                          EXPECT_EQ(Upload(), Text(TextId::SyncDone)) << step;
                          EXPECT_EQ(DownloadElsewhere(), after) << step;
                          EXPECT_EQ(BackedUpIn(m_remote), after) << step;
                      });
}

TEST_F(FtpBackup, UpdatesTheBackupOnAServerThatRenamesOnlyOntoFreeNamesWhateverItsRefusal) {
    LogIn(m_sync);
    Upload();
    for (const int refusal : {550, 553}) {
        m_server.RenameOntoFreeNamesOnly(true, refusal);
        WriteFile(m_base / "SettingsVT5.xml", "changed before a refusal of " + std::to_string(refusal));
        m_server.TakeRequests();
        EXPECT_EQ(Upload(), Text(TextId::SyncDone)) << refusal;
        // Shows that the server did refuse: the old file is deleted to free its name for the new
        // one.
        EXPECT_THAT(m_server.TakeRequests(), testing::Contains("DELE SettingsVT5.xml")) << refusal;
        EXPECT_EQ(BackedUpIn(m_remote), BackedUpIn(m_base.Path())) << refusal;
        EXPECT_EQ(std::distance(fs::directory_iterator(m_remote), fs::directory_iterator()), 3) << refusal;
        EXPECT_EQ(DownloadElsewhere(), BackedUpIn(m_base.Path())) << refusal;
    }
}

TEST_F(FtpBackup, SendsNoFileAgainThatABrokenOffUploadHadStoredWhole) {
    LogIn(m_sync);
    for (const bool backupBefore : {false, true}) {
        fs::remove_all(m_remote);
        if (backupBefore)
            Upload();
        // Seeds 4 and 5 give each round content that the server doesn't have.
        WriteFile(m_base / "KelvaneSavesVT5.bin", Noise(600'000, backupBefore ? 4 : 5));
        WriteFile(m_base / "SettingsVT5.xml", backupBefore ? "changed" : "new");
        // The saves are sent first, so the second STOR is that of SettingsVT5.xml, and the saves
        // file is already stored whole.
        m_server.DropAt("STOR", 2);
        EXPECT_EQ(Upload(), Text(TextId::SyncLostWhileSending, {{"file", "SettingsVT5.xml"}}));
        m_server.DropAt("", 0);
        m_server.TakeRequests();
        EXPECT_EQ(Upload(), Text(TextId::SyncDone));
        const std::vector<std::string> stored = TakeCommands("STOR");
        // The settings file and the manifest; a third would be the saves sent again.
        ASSERT_EQ(stored.size(), 2) << backupBefore;
        EXPECT_THAT(stored[0], testing::StartsWith("STOR SettingsVT5.xml.")) << backupBefore;
        EXPECT_EQ(DownloadElsewhere(), BackedUpIn(m_base.Path())) << backupBefore;
    }
}

TEST_F(FtpBackup, ReplacesADamagedBackupOnlyWhenAsked) {
    LogIn(m_sync);
    Upload();
    WriteFile(m_base / "SettingsVT5.xml", "newer");
    // A manifest that breaks off, one with another root, one whose file has no digest, and 2 MiB
    // of blanks.
    for (const std::string& damage :
         {std::string("<KelvaneSaves><File"), std::string("<Other/>"),
          std::string("<KelvaneSaves><File Name='SettingsVT5.xml'/></KelvaneSaves>"), std::string(2 << 20, ' ')}) {
        WriteFile(m_remote / "upload.xml", damage);
        const Snapshot server = TakeSnapshot(m_remote);
        const Snapshot here = TakeSnapshot(m_base.Path());
        for (const SyncMode mode : {SyncMode::Download, SyncMode::Upload}) {
            EXPECT_EQ(Awaited(m_sync.SyncSettings(mode)), Text(TextId::SyncBackupDamaged)) << damage.substr(0, 40);
            EXPECT_TRUE(m_sync.BackupIsDamaged());
            // Neither direction may touch either side before the user has chosen to replace the
            // backup.
            EXPECT_EQ(TakeSnapshot(m_remote), server);
            EXPECT_EQ(TakeSnapshot(m_base.Path()), here);
        }
    }
    EXPECT_EQ(Awaited(m_sync.SyncSettings(SyncMode::UploadOverDamaged)), Text(TextId::SyncDone));
    EXPECT_FALSE(m_sync.BackupIsDamaged());
    EXPECT_EQ(DownloadElsewhere(), BackedUpIn(m_base.Path()));
}

TEST_F(FtpBackup, DownloadsWhatDiffersAndDeletesOnlyUnlistedSettingsAndSaves) {
    UploadAndChangeEverything();
    // Equal to the backup again, so of the listed files only the saves differ and are fetched.
    WriteFile(m_base / "SettingsVT5.xml", "settings");
    m_server.TakeRequests();
    EXPECT_EQ(Download(), Text(TextId::SyncDone));
    EXPECT_THAT(TakeCommands("RETR"), ElementsAre("RETR upload.xml", "RETR KelvaneSavesVT5.bin"));
    EXPECT_EQ(BackedUpIn(m_base.Path()), BackedUpIn(m_remote));
    EXPECT_EQ(ReadText(m_base / "notes.xml"), "not ours");
}

TEST_F(FtpBackup, StartsAfreshInAFolderWithoutAManifest) {
    // Nothing vouches for these files without a manifest, so the upload clears them away, down to
    // nested folders.
    WriteFile(m_remote / "SettingsVT2.xml", "left over");
    WriteFile(m_remote / "stray/deeper/file", "left over");
    LogIn(m_sync);
    EXPECT_EQ(Upload(), Text(TextId::SyncDone));
    EXPECT_EQ(BackedUpIn(m_remote), BackedUpIn(m_base.Path()));
    EXPECT_FALSE(fs::exists(m_remote / "stray"));
}

TEST_F(FtpBackup, LeavesLocalFilesAloneWhenADownloadGoesWrong) {
    // Large, so that a transfer can break off part of the way, and changed again after the upload
    // so that it has to be fetched.
    WriteFile(m_base / "SettingsVT6.xml", Noise(500'000, 2));
    UploadAndChangeEverything();
    WriteFile(m_base / "SettingsVT6.xml", "newer");
    // Puts a real file with the right digest behind each name, so that only the name can be what
    // gets it refused.
    const auto listing = [&](const std::string& name) {
        WriteFile(m_remote / name, "hostile");
        return "<File Name='" + name + "' MD5='" + Md5(AsBytes("hostile")) + "'/>";
    };
    const std::string damaged = Text(TextId::SyncFileDamaged, {{"file", "SettingsVT5.xml"}});
    const std::tuple<const char*, std::function<void()>, std::string> mishaps[] = {
        {"wrong password",
         [&] {
             // Stored directly, since logging in with it would fail and store nothing.
             SyncLogin{m_server.Host(), FtpPeer::User, "wrong"}.Store(m_base.Path());
         },
         Text(TextId::SyncLoginRefused)},
        {"untrusted server", [&] { FtpPeer::TrustOnlyTheSystem(); }, Text(TextId::SyncCertificateUntrusted)},
        {"cut off", [&] { m_server.CutDownloadsOf("SettingsVT6.xml"); },
         Text(TextId::SyncLostWhileFetching, {{"file", "SettingsVT6.xml"}})},
        {"corrupt", [&] { WriteFile(m_remote / "SettingsVT5.xml", "other bytes"); }, damaged},
        {"missing", [&] { fs::remove(m_remote / "SettingsVT5.xml"); }, damaged},
        {"hostile manifest",
         [&] {
             // Names outside the settings and saves, a path that climbs out of its folder, and a
             // line break that would turn the rest into a command of its own.
             WriteFile(m_remote / "upload.xml", "<KelvaneSaves>" + listing("Backup.xml") + listing("bin/Kelvane.bin") +
                                                    listing("SettingsVT5/../notes.xml") +
                                                    listing("SettingsVT5&#10;DELE x.xml") + "</KelvaneSaves>");
         },
         Text(TextId::SyncFailed)},
        {"digest that is a path",
         [&] {
             WriteFile(m_remote / "upload.xml",
                       "<KelvaneSaves><File Name='SettingsVT5.xml' MD5='/../../secret'/></KelvaneSaves>");
         },
         damaged},
    };
    for (const auto& [name, mishap, told] : mishaps) {
        mishap();
        const Snapshot before = TakeSnapshot(m_base.Path());
        EXPECT_EQ(Download(), told) << name;
        EXPECT_EQ(TakeSnapshot(m_base.Path()), before) << name;
        // Lifts the cut, the distrust and the wrong login, but leaves the server's files as they
        // are, so a later case builds on the damage of the earlier ones.
        m_server.CutDownloadsOf("");
        m_server.TrustAgain();
        LogIn(m_sync);
    }
    // Nothing took the record before, so this covers every download of the test: no name or digest
    // with two dots became part of a command.
    EXPECT_THAT(m_server.TakeRequests(), testing::Not(testing::Contains(HasSubstr(".."))));
}

TEST_F(FtpBackup, NamesAFileThatIsDamagedOnTheServerAndReplacesOnlyItWithThisComputersCopy) {
    // The first keeps the length and changes the content, which only a digest shows; the second
    // changes the length as well.
    const std::pair<const char*, std::function<void(const fs::path&)>> damages[] = {
        {"damaged", [](const fs::path& file) { WriteFile(file, Noise(fs::file_size(file), 7)); }},
        {"cut short", [](const fs::path& file) { fs::resize_file(file, fs::file_size(file) / 2); }},
    };
    LogIn(m_sync);
    for (const auto& [damage, make] : damages) {
        WriteFile(m_base / "KelvaneSavesVT5.bin", Noise(300'000, 8));
        WriteFile(m_base / "SettingsVT5.xml", "settings");
        WriteFile(m_base / "SettingsVT6.xml", "only on the server");
        ASSERT_EQ(Upload(), Text(TextId::SyncDone));
        make(m_remote / "KelvaneSavesVT5.bin");
        // From here each of the three files differs from the backup, so a download that went on
        // past the damaged file would show.
        WriteFile(m_base / "KelvaneSavesVT5.bin", "changed here");
        WriteFile(m_base / "SettingsVT5.xml", "changed here too");
        fs::remove(m_base / "SettingsVT6.xml");
        const Snapshot here = TakeSnapshot(m_base.Path());

        EXPECT_EQ(Download(), Text(TextId::SyncFileDamaged, {{"file", "KelvaneSavesVT5.bin"}})) << damage;
        EXPECT_EQ(TakeSnapshot(m_base.Path()), here) << damage;
        ASSERT_EQ(m_sync.Remedy(), SyncMode::ReplaceDamagedFile) << damage;
        EXPECT_EQ(Awaited(m_sync.SyncSettings(SyncMode::ReplaceDamagedFile)),
                  Text(TextId::SyncFileReplaced, {{"file", "KelvaneSavesVT5.bin"}}))
            << damage;
        EXPECT_EQ(m_sync.Remedy(), std::nullopt);
        EXPECT_TRUE(m_sync.DownloadIsDue()) << "the download that was asked for";
        // Only the damaged file was replaced: the server still has the older settings, and the
        // file that is missing here.
        EXPECT_EQ(ReadText(m_remote / "KelvaneSavesVT5.bin"), "changed here") << damage;
        EXPECT_EQ(ReadText(m_remote / "SettingsVT5.xml"), "settings") << damage;
        EXPECT_EQ(ReadText(m_remote / "SettingsVT6.xml"), "only on the server") << damage;

        EXPECT_EQ(Download(), Text(TextId::SyncDone)) << damage;
        EXPECT_FALSE(m_sync.DownloadIsDue());
        EXPECT_EQ(BackedUpIn(m_base.Path()), BackedUpIn(m_remote)) << damage;
        // The manifest now lists the replaced copy, so the download that follows keeps it.
        EXPECT_EQ(ReadText(m_base / "KelvaneSavesVT5.bin"), "changed here") << damage;
    }

    WriteFile(m_remote / "KelvaneSavesVT5.bin", "damaged");
    // Without a copy here there is nothing to replace it with, so the message is another one and
    // no remedy is offered.
    fs::remove(m_base / "KelvaneSavesVT5.bin");
    EXPECT_EQ(Download(), Text(TextId::SyncFileDamagedNoCopy, {{"file", "KelvaneSavesVT5.bin"}}));
    EXPECT_FALSE(fs::exists(m_base / "KelvaneSavesVT5.bin"));
    EXPECT_EQ(m_sync.Remedy(), std::nullopt);
}

TEST_F(FtpBackup, FindsAListedFileThatTheServerLacksWhereThisComputersCopyMatchesTheList) {
    const std::string saves = "KelvaneSavesVT5.bin";
    // In each case the local digest equals the listed one, so comparing those two finds nothing to
    // do; the server's file itself has to be looked at.
    const std::pair<const char*, std::function<void()>> damages[] = {
        {"deleted", [&] { fs::remove(m_remote / saves); }},
        {"cut short", [&] { fs::resize_file(m_remote / saves, 1000); }},
        {"deleted on a server that refuses SIZE",
         [&] {
             DoNotKnow({"SIZE"});
             fs::remove(m_remote / saves);
         }},
    };
    LogIn(m_sync);
    ASSERT_EQ(Upload(), Text(TextId::SyncDone));
    for (const auto& [damage, make] : damages) {
        make();
        m_server.TakeRequests();
        EXPECT_EQ(Upload(), Text(TextId::SyncDone)) << damage;
        // Only the lost file is sent. The manifest would be a second line, but it already
        // describes that file.
        EXPECT_THAT(TakeCommands("STOR"),
                    ElementsAre("STOR " + saves + '.' + Md5(ReadAllBytes(m_base / saves)) + ".part"))
            << damage << ": the list stays as it was";
        EXPECT_EQ(DownloadElsewhere(), BackedUpIn(m_base.Path())) << damage;

        // The upload mended the backup, so it is damaged again to see what a download says.
        make();
        const Snapshot here = TakeSnapshot(m_base.Path());
        EXPECT_EQ(Download(), Text(TextId::SyncFileDamaged, {{"file", saves}})) << damage;
        EXPECT_EQ(TakeSnapshot(m_base.Path()), here) << damage;
        ASSERT_EQ(m_sync.Remedy(), SyncMode::ReplaceDamagedFile) << damage;
        EXPECT_EQ(Awaited(m_sync.SyncSettings(SyncMode::ReplaceDamagedFile)),
                  Text(TextId::SyncFileReplaced, {{"file", saves}}))
            << damage;
        EXPECT_TRUE(m_sync.DownloadIsDue()) << damage;
        EXPECT_EQ(Download(), Text(TextId::SyncDone)) << damage;
        EXPECT_EQ(DownloadElsewhere(), BackedUpIn(m_base.Path())) << damage;
        DoNotKnow({});
    }
}

TEST_F(FtpBackup, SaysDoneOnAServerWithoutSizeOnlyOverAWholeBackup) {
    const std::string saves = "KelvaneSavesVT5.bin";
    const std::string savesDigest = Md5(ReadAllBytes(m_base / saves));
    const std::pair<const char*, std::vector<std::string>> servers[] = {
        {"sizes in MLSD", {"SIZE"}},
        {"sizes in LIST", {"SIZE", "MLSD"}},
        {"no sizes at all", {"SIZE", "MLSD", "LIST"}},
    };
    LogIn(m_sync);
    for (const auto& [server, unknown] : servers) {
        fs::remove_all(m_remote);
        // The backup is made while the server knows all commands, so what follows depends on the
        // check and not on how it was stored.
        DoNotKnow({});
        ASSERT_EQ(Upload(), Text(TextId::SyncDone)) << server;
        DoNotKnow(unknown);
        const bool sizesTold = unknown.size() < 3;

        m_server.TakeRequests();
        EXPECT_EQ(Upload(), Text(TextId::SyncDone)) << server;
        // With sizes told by one of the commands nothing is sent; without them both files go
        // again, though not the manifest, which hasn't changed.
        EXPECT_EQ(TakeCommands("STOR").size(), sizesTold ? 0 : 2) << server << ": what cannot be checked is sent";

        fs::resize_file(m_remote / saves, 100);
        EXPECT_EQ(Upload(), Text(TextId::SyncDone)) << server;
        EXPECT_THAT(TakeCommands("STOR"), testing::Contains("STOR " + saves + '.' + savesDigest + ".part")) << server;
        EXPECT_EQ(DownloadElsewhere(), BackedUpIn(m_base.Path())) << server;

        fs::resize_file(m_remote / saves, 100);
        const Snapshot here = TakeSnapshot(m_base.Path());
        EXPECT_EQ(Download(), Text(TextId::SyncFileDamaged, {{"file", saves}})) << server;
        EXPECT_EQ(TakeSnapshot(m_base.Path()), here) << server;
        EXPECT_EQ(Awaited(m_sync.SyncSettings(SyncMode::ReplaceDamagedFile)),
                  Text(TextId::SyncFileReplaced, {{"file", saves}}))
            << server;
        EXPECT_EQ(Download(), Text(TextId::SyncDone)) << server;
        EXPECT_EQ(TakeSnapshot(m_base.Path()), here) << server << ": nothing here differed";
        EXPECT_EQ(DownloadElsewhere(), BackedUpIn(m_base.Path())) << server;
    }
}

TEST_P(FtpBackupOnEachServer, LeavesTheOldBackupOrTheNewWhereverTheReplacementOfADamagedOneIsBrokenOff) {
    WriteFile(m_base / "SettingsVT6.xml", "only in the old backup");
    LogIn(m_sync);
    Upload();
    // Breaks the manifest only, so the old files can be compared one by one after a break.
    WriteFile(m_remote / "upload.xml", "<KelvaneSaves><File");
    const Snapshot old = TakeSnapshot(m_remote);
    KeepTheServersBackup();

    const Files after = ChangeAddAndDeleteHere();
    const auto replace = [&] { return Awaited(m_sync.SyncSettings(SyncMode::UploadOverDamaged)); };

    DropAtEachCommand(replace, [&](const std::string& step) {
        // Not `DownloadElsewhere`, which expects success, while here the old damaged backup may
        // still be what a download meets.
        const TempFolder otherBase;
        BackupSync other(otherBase.Path());
        LogIn(other);
        const std::string fresh = Awaited(other.SyncSettings(SyncMode::Download));
        // Either the damaged backup is still there with each of its files, or the new one is
        // complete. A mix isn't allowed here, unlike after a broken upload onto a sound backup.
        if (fresh == Text(TextId::SyncBackupDamaged)) {
            const Snapshot now = TakeSnapshot(m_remote);
            for (const auto& [name, description] : old)
                EXPECT_TRUE(now.contains(name) && now.at(name) == description) << step << ": " << name;
            EXPECT_EQ(replace(), Text(TextId::SyncDone)) << step;
        } else {
            EXPECT_EQ(fresh, Text(TextId::SyncDone)) << step;
            EXPECT_EQ(BackedUpIn(otherBase.Path()), after) << step;
            // Finishes the clean-up in this case too, as `DropAtEachCommand` counts the files
            // afterwards.
            EXPECT_EQ(Upload(), Text(TextId::SyncDone)) << step;
        }
        EXPECT_EQ(DownloadElsewhere(), after) << step;
    });
}

TEST_F(FtpBackup, NamesTheCauseOfAFailureAndLogsTheCommandThatFailed) {
    LogIn(m_sync);
    Upload();
    int changes = 0;
    // The counter makes the content new at each call, so there is something to transfer in every
    // case that uses it.
    const auto change = [&](const char* name) { WriteFile(m_base / name, "change " + std::to_string(++changes)); };
    const auto upload = [&] { return Upload(); };
    const auto download = [&] { return Download(); };
    const std::string sending = Text(TextId::SyncLostWhileSending, {{"file", "SettingsVT5.xml"}});
    const std::string fetching = Text(TextId::SyncLostWhileFetching, {{"file", "KelvaneSavesVT5.bin"}});
    const std::tuple<const char*, std::function<void()>, std::function<std::string()>, std::string, std::string>
        mishaps[] = {
            {"only TLS 1.3", [&] { m_server.OfferOnlyNewerTls(true); }, upload, Text(TextId::SyncOnlyNewerTls),
             "Can't connect to FTP. The server offers only a newer TLS than 1.2."},
            {"no TLS", [&] { m_server.OfferNoTls(true); }, download, Text(TextId::SyncNoTls),
             "Can't connect to FTP. The server offers no TLS."},
            {"refused login",
             [&] {
                 SyncLogin{m_server.Host(), FtpPeer::User, "wrong"}.Store(m_base.Path());
             },
             download, Text(TextId::SyncLoginRefused), "Can't authenticate to FTP."},
            {"untrusted certificate", [&] { FtpPeer::TrustOnlyTheSystem(); }, upload,
             Text(TextId::SyncCertificateUntrusted), "Can't connect to FTP. SSL certificate problem"},
            {"dropped at STOR",
             [&] {
                 change("SettingsVT5.xml");
                 m_server.DropAt("STOR", 1);
             },
             upload, sending, "The connection was lost at STOR Vantrel Kelvane Backup/SettingsVT5.xml."},
            {"closed with 421 at STOR",
             [&] {
                 change("SettingsVT5.xml");
                 // With reply 421 a server announces that it closes the connection, and the user
                 // is told the same as after a plain drop.
                 m_server.DropAt("STOR", 1, 421);
             },
             upload, sending, "The connection was lost at STOR Vantrel Kelvane Backup/SettingsVT5.xml."},
            {"dropped at RETR while uploading",
             [&] {
                 change("SettingsVT5.xml");
                 // The first RETR of an upload fetches the manifest, hence another message than
                 // for a file.
                 m_server.DropAt("RETR", 1);
             },
             upload, Text(TextId::SyncLostWhileFetchingList),
             "The connection was lost at RETR Vantrel Kelvane Backup/upload.xml: "},
            {"dropped at RETR",
             [&] {
                 change("KelvaneSavesVT5.bin");
                 // The first RETR fetches the manifest, so the second is that of the changed file.
                 m_server.DropAt("RETR", 2);
             },
             download, fetching, "The connection was lost at RETR Vantrel Kelvane Backup/KelvaneSavesVT5.bin: "},
            {"closed with 421 at RETR",
             [&] {
                 change("KelvaneSavesVT5.bin");
                 m_server.DropAt("RETR", 2, 421);
             },
             download, fetching, "The connection was lost at RETR Vantrel Kelvane Backup/KelvaneSavesVT5.bin: "},
            {"cut off while fetching",
             [&] {
                 // The server's copy has to be large for a cut to fall within it, and the local
                 // one has to differ for it to be fetched.
                 WriteFile(m_base / "KelvaneSavesVT5.bin", Noise(500'000, 10));
                 Upload();
                 change("KelvaneSavesVT5.bin");
                 m_server.CutDownloadsOf("KelvaneSavesVT5.bin");
             },
             download, fetching, "The connection was lost at RETR Vantrel Kelvane Backup/KelvaneSavesVT5.bin: "},
            {"dropped at RNFR",
             [&] {
                 change("SettingsVT5.xml");
                 // Renaming begins with the manifest, though it was sent last, so the log names
                 // its part file.
                 m_server.DropAt("RNFR", 1);
             },
             upload, Text(TextId::SyncConnectionLost),
             "The connection was lost at RNFR Vantrel Kelvane Backup/upload.xml.part: "},
        };
    for (const auto& [name, mishap, sync, told, logged] : mishaps) {
        // Only what is logged from here on counts, or an earlier case with the same message could
        // satisfy a later one.
        const std::size_t logSize = m_log.Text().size();
        mishap();
        EXPECT_EQ(sync(), told) << name;
        EXPECT_THAT(m_log.Text().substr(logSize), HasSubstr(logged)) << name;
        m_server.OfferOnlyNewerTls(false);
        m_server.TrustAgain();
        m_server.DropAt("", 0);
        m_server.CutDownloadsOf("");
        LogIn(m_sync);
        // Brings both sides level, so that the next case transfers just what it changes itself.
        EXPECT_EQ(Upload(), Text(TextId::SyncDone)) << name;
    }
}

// A folder of so many files that its listing is longer than Kelvane reads: neither the connection, nor the login, nor
// the certificate is to blame.
TEST_F(FtpBackup, SaysThatTheServersListOfAFolderIsTooLongAndHowManyEntriesItNames) {
    LogIn(m_sync);
    ASSERT_EQ(Upload(), Text(TextId::SyncDone));
    constexpr int strays = 6000;
    // The names alone take 1,462,890 bytes, 241 to 244 each, which is more than 1 MiB in the
    // barest listing.
    for (int number = 0; number < strays; ++number)
        WriteFile(m_remote / (std::to_string(number) + std::string(240, 'x')), "");
    // A line break stands in for the count, so the text can be split around the place where the
    // number goes.
    const std::string told =
        Text(TextId::SyncListingTooLongCounted, {{"folder", "Vantrel Kelvane Backup"}, {"count", "\n"}});
    const std::string before = told.substr(0, told.find('\n'));
    const std::string after = told.substr(told.find('\n') + 1);
    const std::pair<std::string, std::vector<std::string>> listings[] = {
        {"MLSD", {"SIZE"}}, {"LIST", {"SIZE", "MLSD"}}, {"NLST", {}}};
    for (const auto& [listing, unknown] : listings) {
        DoNotKnow(unknown);
        if (listing == "NLST")
            fs::remove(m_remote / "upload.xml");  // so that the folder is emptied, name by name
        else
            WriteFile(m_base / "SettingsVT5.xml", "changed for " + listing);  // sent, then looked for
        const std::size_t logSize = m_log.Text().size();
        const std::string result = Upload();
        ASSERT_TRUE(result.starts_with(before) && result.ends_with(after)) << listing << ": " << result;
        const std::string count = result.substr(before.size(), result.size() - before.size() - after.size());
        ASSERT_THAT(count, testing::MatchesRegex("[0-9]+")) << listing;
        // A listing of names alone passes 1 MiB after about 4300 entries, and one with more on
        // each line sooner, so the count lies between these bounds.
        EXPECT_GT(std::stoi(count), 1000) << listing;
        EXPECT_LT(std::stoi(count), strays) << listing;
        EXPECT_THAT(m_log.Text().substr(logSize),
                    HasSubstr("The server's listing of Vantrel Kelvane Backup/ is longer than the 1 MiB that Kelvane "
                              "reads: it names more than " +
                              count + " entries."))
            << listing;
    }
}

TEST_F(FtpBackup, FailsWhenTheServerKeepsOnlyPartOfAFile) {
    LogIn(m_sync);
    for (const std::vector<std::string>& unknown :
         {std::vector<std::string>(), std::vector<std::string>{"SIZE"}, std::vector<std::string>{"SIZE", "MLSD"}}) {
        const std::string server = "not knowing " + Join(unknown, ", ");
        fs::remove_all(m_remote);
        DoNotKnow(unknown);
        m_server.ShortenUploadsOf("KelvaneSavesVT5.bin");
        const std::size_t logSize = m_log.Text().size();
        EXPECT_EQ(Upload(), Text(TextId::SyncFailed)) << server;
        EXPECT_THAT(m_log.Text().substr(logSize),
                    HasSubstr("The server stored only part of Vantrel Kelvane Backup/KelvaneSavesVT5.bin."))
            << server;
        EXPECT_FALSE(fs::exists(m_remote / "upload.xml")) << server << ": no manifest vouches for it";

        m_server.ShortenUploadsOf("");
        EXPECT_EQ(Upload(), Text(TextId::SyncDone)) << server;
        EXPECT_EQ(BackedUpIn(m_remote), BackedUpIn(m_base.Path())) << server;
    }
}

TEST_F(FtpBackup, StoresNoLoginThatFailsAndSendsNoneToAnUntrustedServerOrOverANewerTls) {
    EXPECT_EQ(LogIn(m_sync, "wrong-pass"), Text(TextId::SyncLoginRefused));
    EXPECT_THAT(m_log.Text(), HasSubstr("Can't authenticate to FTP."));

    m_server.TakeRequests();
    // The same server under another host name, keeping the colon and port; its certificate isn't
    // accepted for that name.
    const std::string otherName = "localhost" + m_server.Host().substr(m_server.Host().find(':'));
    EXPECT_EQ(Awaited(m_sync.SyncSave(otherName, FtpPeer::User, FtpPeer::Password)),
              Text(TextId::SyncCertificateUntrusted));
    FtpPeer::TrustOnlyTheSystem();
    EXPECT_EQ(LogIn(m_sync), Text(TextId::SyncCertificateUntrusted));
    // One line for each of the two attempts: the client leaves at the handshake, before a USER or
    // PASS could carry anything.
    EXPECT_THAT(m_server.TakeRequests(), ElementsAre("AUTH TLS", "AUTH TLS"));

    // Finding out that the server would take a newer TLS shakes hands and goes.
    m_server.TrustAgain();
    m_server.OfferOnlyNewerTls(true);
    EXPECT_EQ(LogIn(m_sync), Text(TextId::SyncOnlyNewerTls));
    EXPECT_THAT(m_server.TakeRequests(), ElementsAre("AUTH TLS", "AUTH TLS"));

    EXPECT_FALSE(m_sync.SyncExists());
    EXPECT_THAT(m_log.Text(), Not(testing::AnyOf(HasSubstr("wrong-pass"), HasSubstr(FtpPeer::Password))));
}

TEST_F(FtpBackup, KeepsTheLoginPrivateAndAsksAgainForOneThatDoesNotOpen) {
    LogIn(m_sync);
    const std::string sealed = ReadText(m_base / "Backup.xml");
    EXPECT_THAT(sealed, testing::ContainsRegex("<FTPUser>[0-9A-F]{96}</FTPUser>"));
    for (const char* file : {"Backup.xml", "Backup.key"})
        EXPECT_EQ(fs::status(m_base / file).permissions(), OwnerOnly);
    // The same login sealed again gives another text, so equal logins can't be recognised by
    // comparing files.
    LogIn(m_sync);
    EXPECT_NE(ReadText(m_base / "Backup.xml"), sealed);

    // A key that doesn't open the login counts as no login, and logging in anew has to get over
    // the damaged key.
    WriteFile(m_base / "Backup.key", "damaged");
    EXPECT_EQ(Upload(), Text(TextId::SyncFailed));
    EXPECT_FALSE(m_sync.SyncExists());
    LogIn(m_sync);
    EXPECT_TRUE(m_sync.SyncExists());
    EXPECT_EQ(Upload(), Text(TextId::SyncDone));
}

TEST_F(FtpBackup, DoesNotHoldUpTheEndWhenTheServerFallsSilent) {
    LogIn(m_sync);
    for (const char* command : {"PASS", "MKD", "STOR", "QUIT"}) {
        m_server.NeverAnswer(command);
        m_server.TakeRequests();
        // Held by pointer so that it can be destroyed while its upload still waits for the silent
        // server.
        auto sync = std::make_unique<BackupSync>(m_base.Path());
        QCoro::Task<QString> upload = sync->SyncSettings(SyncMode::Upload);
        // The last client may still be heard saying goodbye, before this one has begun.
        std::vector<std::string> heard;
        ControllerDriver::WaitUntil([&] {
            std::ranges::move(m_server.TakeRequests(), std::back_inserter(heard));
            // Looks only from the first AUTH TLS on, where this client begins. Until it has come,
            // the range is empty and the wait goes on.
            const auto session = std::ranges::find(heard, "AUTH TLS");
            return std::any_of(session, heard.end(),
                               [&](const std::string& line) { return line.starts_with(command); });
        });

        // Started before the object is destroyed, since it is the destruction that must not wait
        // for the server.
        const QDeadlineTimer longBeforeAnyTimeOut(std::chrono::seconds(10));
        sync.reset();
        EXPECT_FALSE(longBeforeAnyTimeOut.hasExpired()) << command;
        EXPECT_EQ(Awaited(std::move(upload)), "") << "its flow just ends";
    }
}

TEST(SealedLogin, OpensWhenItWasSealedByOtherTools) {
    // Key and IV derived with Python's hashlib, enciphered with `openssl enc`.
    const std::string sealed =
        "000102030405060708090A0B0C0D0E0F101112131415161718191A1B1C1D1E1F7D1A232C6A853A632785D6AAC0E4FF50";
    const TempFolder base;
    WriteFile(base / "Backup.key", "0123456789abcdef0123456789abcdef");
    WriteFile(base / "Backup.xml", "<Backup><FTPHost>" + sealed + "</FTPHost><FTPUser>" + sealed +
                                       "</FTPUser><FTPPass>" + sealed + "</FTPPass></Backup>");
    EXPECT_EQ(SyncLogin::Load(base.Path()).Password, "Paßwort");
}

}  // namespace
