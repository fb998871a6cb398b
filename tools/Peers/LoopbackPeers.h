#pragma once

#include <QProcess>
#include <string>
#include <vector>

#include "Builders/TempFolder.h"

namespace Peers {

/// A real server on loopback, with a certificate of its own. From its start this process, and each that it starts
/// afterwards, trusts that certificate through SSL_CERT_FILE.
class Peer {
public:
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;
    ~Peer();

    /// "127.0.0.1:<port>"
    const std::string& Host() const { return m_host; }
    std::filesystem::path Certificate() const { return m_folder / "certificate.pem"; }
    static void TrustOnlyTheSystem();
    void TrustAgain() const;

    /// What it was asked since the last call, a line each.
    std::vector<std::string> TakeRequests() const;

protected:
    Peer(const QString& kind, const QStringList& arguments);

    /// Steers the server, which reads the setting at any moment and so must find it whole.
    void Set(const std::string& setting, const std::string& value) const;

    Builders::TempFolder m_folder;

private:
    QProcess m_process;
    std::string m_host;
    /// The server goes on appending to its record while it is read, so the record is never cut back.
    mutable std::size_t m_requestsTaken = 0;
};

/// Its requests read "GET /path" or "POST /path"; before the latter comes a "part <name> <file name or ->" for each
/// part.
class HttpsPeer : public Peer {
public:
    HttpsPeer() : Peer("https", {}) {}

    std::string Url() const { return "https://" + Host(); }

    /// Until told otherwise it answers 200 with an empty body.
    void AnswerWith(int status, const std::string& body = {}) const;
    void NeverAnswer() const { AnswerWith(0); }
    /// Closes the connection without an answer.
    void HangUp() const { AnswerWith(-1); }
    /// Closes the connection at a form's headers, before it has read the form.
    void RefuseForms() const { AnswerWith(-2); }
    /// Answers "100 Continue" to a client that asks whether to send its large form.
    void SayContinue(bool sayIt) const { Set("continue", sayIt ? "1" : ""); }

    /// A part of the last form, as Python's MIME parser read it.
    std::string FormPart(const std::string& name) const;
};

/// It insists on TLS for both channels. Its requests are the FTP commands.
class FtpPeer : public Peer {
public:
    static constexpr const char* User = "player";
    static constexpr const char* Password = "s3cret p@ss:word";

    FtpPeer() : Peer("ftp", {User, Password}) {}

    /// The login's working folder.
    std::filesystem::path Home() const { return m_folder / "home"; }

    /// Drops the connection once the beginning of a large file with that name has been sent.
    void CutDownloadsOf(const std::string& fileName) const;
    /// Keeps only the first half of an upload whose name begins so, and says that all of it has arrived.
    void ShortenUploadsOf(const std::string& fileName) const;
    /// Drops the connection instead of carrying out the `count`-th such command from now on; no command drops none.
    /// With a reply, such as 421, it says so first.
    void DropAt(const std::string& command, int count, int reply = 0) const;
    void NeverAnswer(const std::string& command) const;
    /// Answers these commands as ones that it does not know; without any it knows all.
    void DoNotKnow(const std::vector<std::string>& commands) const;
    /// Offers only TLS 1.3 to the connections that come from now on.
    void OfferOnlyNewerTls(bool onlyNewer) const;
    /// Answers AUTH as a command that it does not know, as a server without TLS does.
    void OfferNoTls(bool none) const;
    /// Refuses to rename a file onto one that exists, as some servers do, with that reply.
    void RenameOntoFreeNamesOnly(bool onlyThose, int refusal = 550) const;
};

}  // namespace Peers
