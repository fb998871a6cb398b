/*
 * Runs a Python server as a child process and steers it through files in a shared temporary
 * folder: each setting is a file that is replaced whole, and the requests come back in a record
 * that is only read here. The constructor blocks until the server has printed its port, then
 * points this process's environment at its certificate.
 */
#include "Peers/LoopbackPeers.h"

#include "Builders/Files.h"
#include "KelvaneDataCore/Foundation/DurableFile.h"
#include "KelvaneDataCore/Foundation/Text.h"

using namespace Builders;

namespace Peers {

Peer::Peer(const QString& kind, const QStringList& arguments) {
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start("/usr/bin/python3", QStringList{PEER_SCRIPT, kind, m_folder.Path().c_str()} + arguments);
    while (!m_process.canReadLine()) {
        if (!m_process.waitForReadyRead())
            throw std::runtime_error("The " + kind.toStdString() + " server did not start.");
    }
    m_host = "127.0.0.1:" + m_process.readLine().trimmed().toStdString();
    TrustAgain();
    // Keeps clients that heed this variable from sending loopback requests through a proxy.
    qputenv("no_proxy", "127.0.0.1");
}

Peer::~Peer() {
    TrustOnlyTheSystem();
    m_process.kill();
    m_process.waitForFinished();
}

void Peer::TrustOnlyTheSystem() {
    qunsetenv("SSL_CERT_FILE");
}

void Peer::TrustAgain() const {
    qputenv("SSL_CERT_FILE", Certificate().c_str());
}

std::vector<std::string> Peer::TakeRequests() const {
    const std::string record = ReadText(m_folder / "requests");
    const std::size_t end = record.rfind('\n') + 1;  // a line that is still being written waits for the next call
    // For "A\nBC\nD" the last newline is at 4, so end is 5: "A" and "BC" are returned and "D"
    // waits. Without a newline, npos + 1 wraps to 0 and nothing is returned.
    if (end <= m_requestsTaken)
        return {};
    std::vector<std::string> lines =
        KelvaneDataCore::Split(std::string_view(record).substr(m_requestsTaken, end - m_requestsTaken - 1), '\n');
    m_requestsTaken = end;
    return lines;
}

void Peer::Set(const std::string& setting, const std::string& value) const {
    KelvaneDataCore::ReplaceFile(m_folder / setting, KelvaneDataCore::AsBytes(value));
}

void HttpsPeer::AnswerWith(int status, const std::string& body) const {
    Set("status", std::to_string(status));
    Set("body", body);
}

std::string HttpsPeer::FormPart(const std::string& name) const {
    return ReadText(m_folder / ("part-" + name));
}

void FtpPeer::CutDownloadsOf(const std::string& fileName) const {
    Set("cut", fileName);
}

void FtpPeer::ShortenUploadsOf(const std::string& fileName) const {
    Set("shortened", fileName);
}

// The first call, DropAt("STOR", 2, 421), writes "1 STOR 2 421"; without a reply the last number
// is left out. An empty command clears the setting.
void FtpPeer::DropAt(const std::string& command, int count, int reply) const {
    static int serial = 0;  // so that the server counts afresh even where the setting repeats
    Set("drop", command.empty() ? ""
                                : std::to_string(++serial) + ' ' + command + ' ' + std::to_string(count) +
                                      (reply ? ' ' + std::to_string(reply) : std::string()));
}

void FtpPeer::RenameOntoFreeNamesOnly(bool onlyThose, int refusal) const {
    Set("renames", onlyThose ? std::to_string(refusal) : "");
}

void FtpPeer::NeverAnswer(const std::string& command) const {
    Set("ignored", command);
}

void FtpPeer::DoNotKnow(const std::vector<std::string>& commands) const {
    Set("unknown", KelvaneDataCore::Join(commands, " "));
}

// Shares the "tls" setting with OfferNoTls(), so the later call of the two wins, and false in
// either clears both.
void FtpPeer::OfferOnlyNewerTls(bool onlyNewer) const {
    Set("tls", onlyNewer ? "1.3" : "");
}

void FtpPeer::OfferNoTls(bool none) const {
    Set("tls", none ? "none" : "");
}

}  // namespace Peers
