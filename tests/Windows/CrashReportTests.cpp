/*
 * Runs the program, makes it fail or starts it directly on its report panel, and checks what the
 * panel shows and what reaches a local HTTPS site. Crash leaves its caller with the panel of a
 * failed start, while tests about particular files pass a log's path on the command line.
 * TakeRequests empties the site's record as it returns it, so the point at which it is called
 * matters.
 */
#include <fstream>

#include "Builders/DataFile.h"
#include "Builders/Files.h"
#include "Peers/LoopbackPeers.h"
#include "Windows/WindowTest.h"

namespace {

using testing::HasSubstr;

class CrashReport : public TestSupport::WindowTest {
protected:
    /// Clicks a tile whose instance lock cannot be made, and returns with the crash report's window in its place.
    Driver::RunningProgram& Crash() {
        // A directory where the lock file belongs makes the lock fail, and its name then turns up
        // in the error's details.
        std::filesystem::create_directory(Desktop.Home() / "VT5KelvaneInstance.lock");
        auto& app = Start();
        app.Click("btnVT5");
        EXPECT_EQ(app.WaitForExit(), 0);
        app.WaitFor("exceptionWnd > errDetails");
        return app;
    }

    std::filesystem::path DailyLog() const {
        // Directory order is not fixed, so this relies on there being one log besides
        // exception.log; without any, the path is empty.
        for (const auto& file : std::filesystem::directory_iterator(Installed.BaseDir() / "logs")) {
            if (file.path().filename() != "exception.log")
                return file.path();
        }
        return {};
    }
};

TEST_F(CrashReport, FollowsAnUnhandledErrorAndWithoutASiteNamesTheLog) {
    // No CommunitySite is given, so there is nowhere to send a report and the button for it stays
    // hidden.
    Builders::WriteDataFile(Installed.BaseDir());
    auto& app = Crash();

    EXPECT_EQ(app.Text("appName"), "Vantrel Kelvane - Report problem");
    EXPECT_THAT(app.Text("errDetails"), HasSubstr("VT5KelvaneInstance.lock"));
    EXPECT_THAT(Builders::ReadText(DailyLog()), HasSubstr(app.Text("errDetails")));
    EXPECT_THAT(app.Text("appDesc"), HasSubstr(DailyLog().string()));
    for (const char* element : {"buttonExcep1", "syncBtn", "btnVT5"})
        EXPECT_FALSE(app.IsShown(element)) << element;
}

TEST_F(CrashReport, SendsTheLogAgainAfterAFailureCountsAnyAnswerAndCopiesItsNumber) {
    const Peers::HttpsPeer site;
    Builders::WriteDataFile(Installed.BaseDir(), {{"CommunitySite", site.Url()}});
    auto& app = Crash();

    // Refused before the site has read it, which it cannot have whole while the connection holds only part of it.
    std::ofstream(DailyLog(), std::ios::app) << std::string(32 << 20, '.') << '\n';
    site.RefuseForms();
    app.Click(R"("Send report")");
    app.WaitForProperty("appDesc", "text", "There was a problem with sending the log!");

    // Even an error answer shows that the site got the report, so it counts as sent.
    site.AnswerWith(500, "Internal Server Error");
    // Discards what the refused attempt left, so that the list below holds the second attempt
    // alone.
    site.TakeRequests();
    app.Click(R"("Try again")");
    app.Click(R"("Copy number")");
    const std::string number = site.FormPart("logNum");
    EXPECT_THAT(site.TakeRequests(), testing::ElementsAre("part logNum -", "part file file", "POST /logs/logs.php"));
    // Compared inside EXPECT_TRUE so that a failure does not print more than 32 MB of log.
    EXPECT_TRUE(site.FormPart("file") == Builders::ReadText(DailyLog()));
    EXPECT_THAT(app.Text("appDesc"), testing::EndsWith("write to the author:\n" + number));
    EXPECT_FALSE(app.IsShown("buttonExcep1"));

    // A second program pastes the clipboard into a text field, which shows that the number was
    // really copied.
    auto& other = Start();
    other.Click("syncBtn");
    other.WaitFor("dialogSync");
    other.Key("ctrl+v");
    other.WaitForProperty("dialogSyncHost", "text", QString::fromStdString(number));
}

TEST_F(CrashReport, GivesTheNumberOfAReportThatWentOutUnansweredAndOffersNoSecond) {
    const Peers::HttpsPeer site;
    // One second keeps the wait for the missing answer short.
    Builders::WriteDataFile(Installed.BaseDir(), {{"CommunitySite", site.Url()}, {"ReportAnswerSeconds", "1"}});
    auto& app = Crash();

    site.NeverAnswer();
    app.Click(R"("Send report")");
    app.WaitForProperty("buttonExcep2", "text", "Copy number");
    const std::string number = site.FormPart("logNum");
    EXPECT_THAT(app.Text("appDesc"), HasSubstr("the report may well have arrived"));
    EXPECT_THAT(app.Text("appDesc"), testing::EndsWith("please use this number:\n" + number));
    // Sending again could deliver the same report twice, so just its number is offered.
    EXPECT_FALSE(app.IsShown("buttonExcep1"));
    EXPECT_THAT(site.TakeRequests(), testing::ElementsAre("part logNum -", "part file file", "POST /logs/logs.php"));
    EXPECT_THAT(Builders::ReadText(DailyLog()), HasSubstr("The report " + number + " may have arrived."));

    app.Click("buttonExcep2");
    auto& other = Start();
    other.Click("syncBtn");
    other.WaitFor("dialogSync");
    other.Key("ctrl+v");
    other.WaitForProperty("dialogSyncHost", "text", QString::fromStdString(number));
}

TEST_F(CrashReport, SendsNoFileButTheProgramsOwnLogs) {
    const Peers::HttpsPeer site;
    Builders::WriteDataFile(Installed.BaseDir(), {{"CommunitySite", site.Url()}});
    const auto logs = Installed.BaseDir() / "logs";
    const auto secret = Desktop.Home() / "secret.log";
    Builders::WriteFile(secret, std::string_view("not for the site"));
    std::filesystem::create_directories(logs);
    std::filesystem::create_symlink(secret, logs / "linked.log");
    Builders::WriteFile(logs / "notes.txt", std::string_view("not a log"));
    Builders::WriteFile(Installed.BaseDir() / "outside.log", std::string_view("not in the logs folder"));

    // A file elsewhere, a link to it from the logs folder, a name that is no log's, and a path
    // that climbs out by two dots. The files exist, so a refusal is about place or name and not
    // about a missing file.
    for (const auto& file : {secret, logs / "linked.log", logs / "notes.txt", logs / "../outside.log"}) {
        auto& app = Start({"-exception", "-exceptionlogfile=" + QString::fromStdString(file.string())});
        app.WaitFor("exceptionWnd > errDetails");
        EXPECT_THAT(app.Text("appDesc"), HasSubstr("The file " + file.string() + " is not one of Kelvane's logs"));
        EXPECT_FALSE(app.IsShown("buttonExcep1")) << file;
        EXPECT_EQ(app.Text("buttonExcep2"), "Close");
        app.Click("buttonExcep2");
        EXPECT_EQ(app.WaitForExit(), 0);
    }
    EXPECT_THAT(site.TakeRequests(), testing::IsEmpty());
}

TEST_F(CrashReport, SendsNothingWhenTheLogIsSwappedAfterThePanelOpened) {
    const Peers::HttpsPeer site;
    Builders::WriteDataFile(Installed.BaseDir(), {{"CommunitySite", site.Url()}});
    const auto base = Installed.BaseDir();
    const auto logs = base / "logs";
    const auto log = logs / "crashed.log";
    Builders::WriteFile(base / "Backup.xml", std::string_view("the sealed login"));
    // A symbolic link, a hard link, which looks like an ordinary file, and a replaced folder,
    // where the log's path stays the same but leads elsewhere.
    const std::function<void()> swaps[] = {
        [&] { std::filesystem::create_symlink("../Backup.xml", log); },
        [&] { std::filesystem::create_hard_link(base / "Backup.xml", log); },
        [&] {
            std::filesystem::rename(logs, base / "elsewhere");
            std::filesystem::create_symlink("elsewhere", logs);
            Builders::WriteFile(base / "elsewhere/crashed.log", std::string_view("the sealed login"));
        },
    };

    for (const auto& swap : swaps) {
        // After the third swap logs is a link, and remove_all takes away the link and not its
        // target, so the folder behind it is removed on its own.
        std::filesystem::remove_all(base / "elsewhere");
        std::filesystem::remove_all(logs);
        Builders::WriteFile(log, std::string_view("an honest log"));
        auto& app = Start({"-exception", "-exceptionlogfile=" + QString::fromStdString(log.string())});
        app.WaitFor("exceptionWnd > errDetails");
        // The honest log is accepted at first, so the refusal further down comes from a check made
        // when sending.
        EXPECT_EQ(app.Text("buttonExcep1"), "Send report");

        // A link cannot be created over an existing name.
        std::filesystem::remove(log);
        swap();
        app.Click("buttonExcep1");
        app.WaitForProperty("buttonExcep2", "text", "Close");
        EXPECT_THAT(app.Text("appDesc"), HasSubstr("The file " + log.string() + " is not one of Kelvane's logs"));
        EXPECT_FALSE(app.IsShown("buttonExcep1"));
        app.Click("buttonExcep2");
        EXPECT_EQ(app.WaitForExit(), 0);
    }
    EXPECT_THAT(site.TakeRequests(), testing::IsEmpty());
}

TEST_F(CrashReport, OpensEvenWithADamagedDataFile) {
    Builders::WriteFile(Installed.BaseDir() / "bin/Kelvane.bin", std::string_view("damaged"));
    // With no log named and a data file that cannot be read, the panel must still open and close
    // in the normal way.
    auto& app = Start({"-exception"});
    app.Click("buttonExcep2");
    EXPECT_EQ(app.WaitForExit(), 0);
}

}  // namespace
