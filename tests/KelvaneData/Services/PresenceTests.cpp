/*
 * Plays the server side of a local socket in a temporary runtime folder and compares the frames
 * that the presence client sends with expected text. A test calls Listen before the client
 * connects, Accept once it should have connected, and then NextFrame for each frame in turn.
 * XDG_RUNTIME_DIR belongs to the whole process, so the fixture redirects it for one test and sets
 * it again at the end. What leaves no frame, such as a failed connection, is read from the
 * captured log.
 */
#include <QLocalServer>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QtEndian>

#include "Builders/DataFile.h"
#include "KelvaneData/Workflow/WorkflowTest.h"
#include "KelvaneDataCore/Foundation/Logging.h"
#include "Support/CapturedLog.h"

using namespace std::chrono_literals;
using namespace KelvaneData;
using namespace KelvaneDataCore;
using namespace TestSupport;
using ControllerDriver::WaitUntil;
using testing::HasSubstr;
using testing::Not;

namespace {

/// Stands in for the Discord client.
class Presence : public WorkflowTest {
protected:
    Presence() { qputenv("XDG_RUNTIME_DIR", m_runtime.path().toUtf8()); }
    // Members are initialised before the constructor's body runs, so m_realRuntime still holds the
    // value from before the redirection.
    ~Presence() override { qputenv("XDG_RUNTIME_DIR", m_realRuntime); }

    // The subfolder is made for every name, since a socket cannot be created in a folder that is
    // missing. A failing ASSERT here ends only this method, not the test that called it.
    void Listen(const QString& name) {
        QDir(m_runtime.path()).mkdir("snap.discord");
        ASSERT_TRUE(m_server.listen(m_runtime.filePath(name)));
    }

    // The socket belongs to m_server, so m_client is never deleted here. Another call waits for
    // the next connection and lets m_client point to that one.
    void Accept() {
        WaitUntil([&] { return m_server.hasPendingConnections(); });
        m_client = m_server.nextPendingConnection();
    }

    /// "<opcode> <payload>"
    std::string NextFrame() {
        // The head is two little-endian 32-bit numbers, the opcode and the payload's length. The
        // handshake expected below has 40 bytes, so its head is 00 00 00 00 28 00 00 00 and the
        // result starts with "0 ".
        const QByteArray head = Read(8);
        return std::to_string(qFromLittleEndian<quint32>(head.data())) + ' ' +
               Read(qFromLittleEndian<qint32>(head.data() + 4)).toStdString();
    }

    void WaitForLog(const std::string& text) const {
        WaitUntil([&] { return m_log.Text().find(text) != std::string::npos; });
    }

    const Sites m_sites{.CommunitySite = "https://community.example", .DiscordClientId = "123456789012345678"};
    // The client runs inside the test's own process, so its frames carry this process id.
    const std::string m_pid = std::to_string(QCoreApplication::applicationPid());
    const CapturedLog m_log;
    QLocalSocket* m_client = nullptr;

private:
    // A frame may arrive in pieces; waiting for the full size keeps a short read from shifting the
    // frames after it.
    QByteArray Read(qint64 size) {
        WaitUntil([&] { return m_client->bytesAvailable() >= size; });
        return m_client->read(size);
    }

    const QByteArray m_realRuntime = qgetenv("XDG_RUNTIME_DIR");
    QTemporaryDir m_runtime;  // a socket's path must be short
    // Declared after m_runtime and so destroyed first: the socket is closed before its folder is
    // removed.
    QLocalServer m_server;
};

TEST_F(Presence, FindsTheSandboxedClientTellsItTheGameAndComesBackAfterABreak) {
    Listen("snap.discord/discord-ipc-1");
    DiscordOwnRPC presence(m_sites, 5ms);
    // Set before Connect, the state has to be in the first activity already, with its quotes
    // escaped for JSON.
    presence.SetState("Say \"hi\"");
    presence.Connect(GameType::VTOK);
    Accept();
    EXPECT_EQ(NextFrame(), R"(0 {"v":1,"client_id":"123456789012345678"})");
    // The start time differs in every run, so its ten digits are replaced before the comparison.
    EXPECT_EQ(
        ToQString(NextFrame()).replace(QRegularExpression(R"("start":\d{10})"), "START").toStdString(),
        R"(1 {"cmd":"SET_ACTIVITY","args":{"pid":)" + m_pid +
            R"(,"activity":{"details":"Game: Vantrel Okarun","state":"Say \"hi\"",)"
            R"("timestamps":{START},"assets":{"large_image":"vtokkv",)"
            R"json("large_text":"Kelvane v20240330-1400 (Linux) for Vantrel Okarun"},)json"
            R"("buttons":[{"label":"Visit the community site","url":"https://community.example"}]}},"nonce":"0"})");

    // Emptied before the break, the state must be missing as a key from the activity that follows
    // the new handshake, whose nonce must have moved on from "0".
    presence.SetState("");
    m_client->abort();
    Accept();
    EXPECT_THAT(NextFrame(), testing::StartsWith("0 "));
    EXPECT_THAT(NextFrame(), Not(testing::AnyOf(HasSubstr(R"("nonce":"0")"), HasSubstr("state"))));
    presence.Disconnect();
    EXPECT_THAT(m_log.Text(), HasSubstr("Discord-RPC: Disconnected."));
}

TEST_F(Presence, FollowsTheWindowAndItsSetting) {
    Listen("discord-ipc-0");
    Start();
    Builders::WriteDataFile(Sample.BaseDir, {{"DiscordClientId", "1"}});
    WriteSettings("<ZipPairs/><EnableDiscordPresence>false</EnableDiscordPresence>");
    Start();
    // The log is captured from the beginning of the test, so this one check covers both starts.
    EXPECT_THAT(m_log.Text(), Not(HasSubstr("Discord"))) << "neither without a client id nor against the setting";

    WriteSettings();
    Start();
    Accept();
    NextFrame();
    EXPECT_EQ(Main->DiscordTimer.interval(), 5000);
    Main->Presence.SetState("busy");
    // Activities sent before the new state may still be waiting in the socket, so frames are read
    // until one carries it.
    while (NextFrame().find(R"("state":"busy")") == std::string::npos) {
    }
    while (NextFrame().find("state") != std::string::npos) {
    }  // until the timer clears it
    Run(Main->CloseWindow());
    EXPECT_FALSE(Main->DiscordTimer.isActive());
    std::string frame;
    // Activities still on their way (opcode 1) are passed over; the first other frame has to be
    // the closing one, opcode 2.
    do
        frame = NextFrame();
    while (frame.starts_with("1 "));
    EXPECT_EQ(frame, R"(2 {"cmd":"DISPATCH","args":{"pid":)" + m_pid + R"(,"close_reason":""}})");
}

TEST_F(Presence, GivesUpWithoutAClientAndIsNeverWaitedFor) {
    // If Disconnect sat out the remaining wait, this test would hang for a day.
    DiscordOwnRPC patient(m_sites, 24h);
    patient.Connect(GameType::VT5);
    WaitForLog("Wait 10sec");
    patient.Disconnect();
    DiscordOwnRPC neverStarted(m_sites);
    neverStarted.Disconnect();
    const std::string failure = "Discord-RPC: " + std::string(ExceptionNote) + "There was no connection";
    // One failure comes from patient, which found no server, and one from neverStarted, which was
    // not connected at all.
    EXPECT_EQ(ToQString(m_log.Text()).count(ToQString(failure)), 2);
    EXPECT_THAT(m_log.Text(), Not(HasSubstr("Disconnected.")));

    DiscordOwnRPC hasty(m_sites, 0ms);
    hasty.Connect(GameType::VT5);
    WaitForLog("Limit for tries exceeded.");
    // The first 20 lines are patient's single round before its wait; hasty adds 11 rounds of 20,
    // which makes 240.
    EXPECT_EQ(ToQString(m_log.Text()).count("Cannot connect to pipe"), 20 + 11 * 20);
}

}  // namespace
