/*
 * Tests the program's web requests against an HTTPS server on this machine: the version check at
 * start and the posting of a form. The DownloadSite fixture writes the peer's address into the
 * data file before anything starts, so that the whole program talks to it. The form test calls
 * Https directly and sorts the outcomes into three words. The peer's behaviour is set before the
 * request that is to meet it.
 */
#include <QDeadlineTimer>

#include "Builders/DataFile.h"
#include "KelvaneData/Services/Awaited.h"
#include "KelvaneData/Services/Https.h"
#include "KelvaneData/Workflow/WorkflowTest.h"
#include "Peers/LoopbackPeers.h"
#include "Support/CapturedLog.h"

using namespace KelvaneData;
using namespace KelvaneDataCore;
using namespace TestSupport;
using ControllerDriver::WaitUntil;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class DownloadSite : public WorkflowTest {
protected:
    DownloadSite() { Builders::WriteDataFile(Sample.BaseDir, {{"DownloadSite", m_site.Url() + "/"}}); }

    const Peers::HttpsPeer m_site;
};

TEST_F(DownloadSite, RevealsTheUpdateButtonForAnotherVersionOrAFailedCheck) {
    // The body must equal the version exactly, so a single line break already makes it another
    // one. The third body is over 3 MiB, and the last shows that a 404 counts as a failed check
    // even when its text is right.
    const struct {
        int Status;
        std::string Body;
        bool Button;
        std::string LauncherNotice;
    } cases[] = {{200, "20240330-1400", false, ""},
                 {200, "20240330-1400\n", true, "New version available!"},
                 {200, "20240330-1400" + std::string(3 << 20, '0'), true, "New version available!"},
                 {404, "20240330-1400", true, "Could not check for a new version."}};
    for (const auto& [status, body, button, notice] : cases) {
        m_site.AnswerWith(status, body);
        // A new log for each case, so that the wait below cannot be satisfied by the end of an
        // earlier check.
        const CapturedLog log;
        Start();
        WaitUntil([&] { return log.Text().find("Checking for new updates done.") != std::string::npos; });
        EXPECT_THAT(m_site.TakeRequests(), testing::Each("GET /uota4/kvlast"));
        EXPECT_EQ(Main->Updates.IsButtonShown(), button);
        Main->Help.UIHelpDescriptions("button_updates");
        // The help links to the download page only when the check failed, here in the 404 case.
        EXPECT_EQ(Main->Description.Html().contains(ToQString(m_site.Url() + "/all/kelvane/")), status != 200);
        EXPECT_EQ(Awaited(Main->Updates.UpdaterStaticFind()), notice);
    }
}

TEST_F(DownloadSite, IsNotAskedWhenItIsUnsetUntrustedOrUnencrypted) {
    UpdateCheck unset("");
    EXPECT_EQ(Awaited(unset.UpdaterStaticFind()), "");
    // Plain http has to throw before a request goes out, which the empty list at the end confirms.
    EXPECT_ANY_THROW(Https::Get("http://" + m_site.Host(), 100, {}));
    Peers::Peer::TrustOnlyTheSystem();
    EXPECT_ANY_THROW(Https::Get(m_site.Url(), 100, {}));
    EXPECT_THAT(m_site.TakeRequests(), IsEmpty());
}

TEST_F(DownloadSite, DoesNotHoldUpTheEndWhenItIsSilent) {
    m_site.NeverAnswer();
    Start();
    // Once the request has reached the silent peer, closing is sure to meet a check that is still
    // under way.
    WaitUntil([&] { return !m_site.TakeRequests().empty(); });
    const QDeadlineTimer longBeforeAnyTimeOut(std::chrono::seconds(10));
    Run(Main->CloseWindow());
    Main.reset();
    EXPECT_FALSE(longBeforeAnyTimeOut.hasExpired());
    // The condition turns true at its fourth call.
    WaitUntil([turns = 0]() mutable { return ++turns > 3; });  // for the abandoned check to unwind
}

TEST(Form, ArrivesAsAStandardParserReadsItAndCountsAsSentWhenAnyAnswerComes) {
    const Peers::HttpsPeer site;
    // Noise holds arbitrary bytes, so any conversion or early end of the part would show in the
    // comparison.
    const std::string log(AsText(Builders::Noise(100'000, 1)));
    const auto send = [&](const std::string& content) -> std::string {
        // FormUnanswered is caught ahead of NetworkError, so it is told apart even if it is a kind
        // of NetworkError.
        try {
            Https::PostForm(site.Url() + "/logs", {{"logNum", "42"}, {"file", content, "file"}},
                            std::chrono::seconds(1), {});
            return "sent";
        } catch (const Https::FormUnanswered&) {
            return "sent, but unanswered";
        } catch (const NetworkError&) {
            return "failed";
        }
    };
    EXPECT_EQ(send(log), "sent");
    // The last word of a part is its file name, with a dash where the form gives none.
    EXPECT_THAT(site.TakeRequests(), ElementsAre("part logNum -", "part file file", "POST /logs"));
    EXPECT_EQ(site.FormPart("logNum"), "42");
    // Compared as a truth value, so a failure does not print 100,000 bytes of noise.
    EXPECT_TRUE(site.FormPart("file") == log);

    // Neither an error status nor a body of 3 MiB matters: an answer came, so the form was sent.
    site.AnswerWith(500, std::string(3 << 20, 'x'));
    EXPECT_EQ(send(log), "sent");
    site.HangUp();
    EXPECT_EQ(send(log), "sent, but unanswered");
    site.NeverAnswer();
    EXPECT_EQ(send(log), "sent, but unanswered");
    site.SayContinue(true);
    EXPECT_EQ(send(std::string(2 << 20, 'x')), "sent, but unanswered") << "an interim answer is none";
    site.SayContinue(false);
    // Closed before the server has read it, and larger than all that the connection holds on its way.
    site.RefuseForms();
    EXPECT_EQ(send(std::string(32 << 20, 'x')), "failed");
}

}  // namespace
