#pragma once

#include <optional>
#include <vector>

#include "KelvaneData/Services/CurlSession.h"
#include "KelvaneData/Services/FtpListing.h"
#include "KelvaneData/Services/SyncLogin.h"

namespace KelvaneData {

/// What went wrong with a request, told apart as far as the user can act on it.
enum class FtpFailure {
    Other,
    /// The server speaks only a newer TLS than the client allows.
    OnlyNewerTls,
    /// The server offers no TLS at all.
    NoTls,
    LoginRefused,
    CertificateUntrusted,
    /// The connection broke while the request was under way.
    ConnectionLost,
};

/// A file as the server tells of it.
struct RemoteFile {
    bool Exists = false;
    /// None where the server tells no size.
    std::optional<curl_off_t> Size;
};

/// A request that failed, with the command that it carried out and the path that the command named.
class FtpError : public NetworkError {
public:
    FtpError(CURLcode code, FtpFailure failure, std::string command, std::string path, const std::string& message)
        : NetworkError(code, message), Failure(failure), Command(std::move(command)), Path(std::move(path)) {}

    FtpFailure Failure;
    std::string Command;  ///< such as "STOR" or "RETR"
    std::string Path;
};

/// A listing of a folder longer than Kelvane reads, as a folder of very many files gives.
class ListingTooLongError : public std::runtime_error {
public:
    ListingTooLongError(std::string folder, std::size_t entries);

    std::string Folder;
    /// The entries in the part that was read, which the listing goes on beyond; 0 where not even one ended there.
    std::size_t Entries;
};

/// A connection to an FTP server with explicit TLS, on the data channel too. Its operations block; failures are thrown.
/// Paths are relative to the login's working folder, and a folder's ends in "/". A request that the server or the
/// connection fails throws FtpError.
class FtpClient {
public:
    /// Connects and logs in.
    FtpClient(SyncLogin login, std::stop_token stop);

    bool FolderExists(const std::string& folder);
    void CreateFolder(const std::string& folder);
    /// Deletes all that the folder holds, but for the names that `keep` agrees to.
    void EmptyFolder(const std::string& folder, const std::function<bool(const std::string&)>& keep = {},
                     int levelsLeft = 16);

    /// False when the server says that there is no such file.
    [[nodiscard]] bool Download(const std::string& path, const KelvaneDataCore::ByteSink& sink);
    /// Throws unless the server holds all of it afterwards, as far as the server tells.
    void Upload(const std::string& path, KelvaneDataCore::InputStream& content);
    /// False when the server refuses, as it does when there is no such file.
    bool DeleteFile(const std::string& folder, const std::string& name);
    /// False when the server refuses for good, as some do when `to` exists. The others replace it in one step.
    [[nodiscard]] bool Rename(const std::string& folder, const std::string& from, const std::string& to);
    /// The names of the files and folders in `folder`.
    std::vector<std::string> List(const std::string& folder);

    /// What the server tells of a file: by SIZE, or else by a listing of its folder that carries sizes.
    RemoteFile Find(const std::string& path);

private:
    /// How the folders are listed with the sizes of their files, from the best way that the server offers.
    enum class Listing { Mlsd, Long, NamesOnly };

    /// None when the server does not tell. One that knows SIZE refuses it for a missing file.
    std::optional<curl_off_t> SizeOf(const std::string& path);
    /// The files of the folder with their sizes, as far as the server tells them. Steps down to the next way of
    /// listing where the server does not know a command.
    ListedFiles ListWithSizes(const std::string& folder);
    void Connect();
    /// Whether the server would shake hands once a newer TLS is allowed. The login goes nowhere near that connection.
    bool SpeaksNewerTls();
    void NewRequest(const std::string& path);
    /// Carries out the request. A failure names it by `command` and `path`, for the log and for the user.
    void Perform(const std::string& command, const std::string& path, const KelvaneDataCore::ByteSink& sink,
                 KelvaneDataCore::InputStream* upload = nullptr);
    /// Changes into `folder` and sends the commands there.
    void Visit(const std::string& folder, const std::vector<std::string>& commands = {});

    SyncLogin m_login;
    CurlSession m_session;
    Listing m_listing = Listing::Mlsd;
};

}  // namespace KelvaneData
