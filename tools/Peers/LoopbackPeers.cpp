#include "Peers/LoopbackPeers.h"

#include "Builders/Files.h"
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
    qputenv("SSL_CERT_FILE", Certificate().c_str());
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

std::vector<std::string> Peer::TakeRequests() const {
    std::vector<std::string> lines = KelvaneDataCore::Split(ReadText(m_folder / "requests"), '\n');
    lines.pop_back();
    if (!lines.empty())
        WriteFile(m_folder / "requests", "");
    return lines;
}

void HttpsPeer::AnswerWith(int status, const std::string& body) const {
    WriteFile(m_folder / "status", std::to_string(status));
    WriteFile(m_folder / "body", body);
}

std::string HttpsPeer::FormPart(const std::string& name) const {
    return ReadText(m_folder / ("part-" + name));
}

void FtpPeer::CutDownloadsOf(const std::string& fileName) const {
    WriteFile(m_folder / "cut", fileName);
}

void FtpPeer::NeverAnswer(const std::string& command) const {
    WriteFile(m_folder / "ignored", command);
}

}  // namespace Peers
