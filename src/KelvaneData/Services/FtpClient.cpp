#include "KelvaneData/Services/FtpClient.h"

#include <QUrl>
#include <algorithm>
#include <limits>

#include <openssl/ssl.h>

#include "KelvaneData/QtText.h"
#include "KelvaneDataCore/Foundation/ContainedPath.h"
#include "KelvaneDataCore/Foundation/Text.h"

using namespace KelvaneDataCore;

namespace KelvaneData {
namespace {

constexpr int ConnectAttempts = 3;
constexpr std::size_t MaxListingSize = 1 << 20;
constexpr long FileUnavailable = 550;

bool MayPass(CURLcode failure) {
    return failure == CURLE_COULDNT_CONNECT || failure == CURLE_OPERATION_TIMEDOUT || failure == CURLE_RECV_ERROR ||
           failure == CURLE_SEND_ERROR || failure == CURLE_GOT_NOTHING;
}

bool IsFileUnavailable(long status) {
    return status == FileUnavailable;
}

/// Servers differ in the reply with which they refuse to rename onto a taken name (550, 553, ...), but each of them
/// is one that tells not to try again as it is.
bool IsPermanentRefusal(long status) {
    return status >= 500 && status < 600;
}

/// A server that does not know a command, or does not carry it out, says so with one of these.
bool IsUnknownCommand(long status) {
    return status == 500 || status == 501 || status == 502 || status == 504;
}

/// False when the server answered `request` with a refusal that `isRefusal` accepts. Any other failure says nothing
/// about its files.
bool IsGranted(const CurlSession& session, const std::function<void()>& request,
               bool (*isRefusal)(long status) = IsFileUnavailable) {
    try {
        request();
        return true;
    } catch (const NetworkError& error) {
        const bool refused = error.Code == CURLE_REMOTE_ACCESS_DENIED || error.Code == CURLE_REMOTE_FILE_NOT_FOUND ||
                             error.Code == CURLE_QUOTE_ERROR || error.Code == CURLE_FTP_COULDNT_RETR_FILE;
        if (!refused || !isRefusal(session.Status()))
            throw;
        return false;
    }
}

/// Collects the listing of `folder` into `text`, and throws rather than let it grow beyond MaxListingSize.
ByteSink CollectListing(std::string& text, const std::string& folder) {
    return [&text, &folder](ByteView portion) {
        if (text.size() + portion.size() <= MaxListingSize) {
            text += AsText(portion);
            return;
        }
        const std::string_view read = AsText(portion).substr(0, MaxListingSize - text.size());
        const auto lines = std::ranges::count(text, '\n') + std::ranges::count(read, '\n');
        throw ListingTooLongError(folder, static_cast<std::size_t>(lines));
    };
}

/// A reply of 421 tells that the server closes the connection, and one of 426 that it broke off the transfer.
FtpFailure FailureOf(CURLcode code, long status) {
    switch (code) {
        case CURLE_LOGIN_DENIED: return FtpFailure::LoginRefused;
        case CURLE_PEER_FAILED_VERIFICATION: return FtpFailure::CertificateUntrusted;
        case CURLE_SEND_ERROR:
        case CURLE_RECV_ERROR:
        case CURLE_GOT_NOTHING:
        case CURLE_PARTIAL_FILE: return FtpFailure::ConnectionLost;
        default: return status == 421 || status == 426 ? FtpFailure::ConnectionLost : FtpFailure::Other;
    }
}

/// The server shows its certificate only once it has agreed on the version. The handshake ends there, so that nothing,
/// not even the login, travels over that connection.
int OnServerCertificate(X509_STORE_CTX*, void* agreed) {
    *static_cast<bool*>(agreed) = true;
    return 0;
}

CURLcode OnNewTlsContext(CURL*, void* context, void* agreed) {
    SSL_CTX_set_cert_verify_callback(static_cast<SSL_CTX*>(context), OnServerCertificate, agreed);
    return CURLE_OK;
}

}  // namespace

ListingTooLongError::ListingTooLongError(std::string folder, std::size_t entries)
    : std::runtime_error("The server's listing of " + (folder.empty() ? std::string("the login's folder") : folder) +
                         " is longer than the " + std::to_string(MaxListingSize >> 20) + " MiB that Kelvane reads" +
                         (entries > 0 ? ": it names more than " + std::to_string(entries) + " entries." : ".")),
      Folder(std::move(folder)),
      Entries(entries) {}

FtpClient::FtpClient(SyncLogin login, std::stop_token stop) : m_login(std::move(login)), m_session(std::move(stop)) {
    m_login.Host = std::string(Trim(m_login.Host));
    if (m_login.Host.empty() || m_login.Host.find_first_of("/\\@?#") != std::string::npos)
        throw FormatError("Can't connect to FTP. The host must be a name or an address, with \":port\" at most.");
    Connect();
}

bool FtpClient::FolderExists(const std::string& folder) {
    return IsGranted(m_session, [&] { Visit(folder); });
}

void FtpClient::CreateFolder(const std::string& folder) {
    Visit("", {"MKD " + folder.substr(0, folder.size() - 1)});
}

void FtpClient::EmptyFolder(const std::string& folder, const std::function<bool(const std::string&)>& keep,
                            int levelsLeft) {
    if (levelsLeft == 0)
        throw FormatError("The folders on the server are nested too deeply.");
    for (const std::string& name : List(folder)) {
        if ((keep && keep(name)) || DeleteFile(folder, name))
            continue;
        EmptyFolder(folder + name + '/', {}, levelsLeft - 1);
        Visit(folder, {"RMD " + name});
    }
}

bool FtpClient::Download(const std::string& path, const ByteSink& sink) {
    NewRequest(path);
    return IsGranted(m_session, [&] { Perform("RETR", path, sink); });
}

void FtpClient::Upload(const std::string& path, InputStream& content) {
    NewRequest(path);
    Perform(
        "STOR", path, [](ByteView) {}, &content);
    curl_off_t sent = 0;
    curl_easy_getinfo(m_session.Request(), CURLINFO_SIZE_UPLOAD_T, &sent);
    // A file ends where its data channel does, so a server may take a file that was cut short for a whole one.
    if (const std::optional<curl_off_t> stored = Find(path).Size; stored && *stored != sent)
        throw NetworkError(CURLE_UPLOAD_FAILED, "The server stored only part of " + path + ".");
}

bool FtpClient::DeleteFile(const std::string& folder, const std::string& name) {
    return IsGranted(m_session, [&] { Visit(folder, {"DELE " + name}); });
}

bool FtpClient::Rename(const std::string& folder, const std::string& from, const std::string& to) {
    return IsGranted(
        m_session,
        [&] {
            Visit(folder, {"RNFR " + from, "RNTO " + to});
        },
        IsPermanentRefusal);
}

RemoteFile FtpClient::Find(const std::string& path) {
    std::optional<curl_off_t> size;
    if (!IsGranted(m_session, [&] { size = SizeOf(path); }))
        return {};
    if (size)
        return {true, size};
    // A server that does not tell sizes may not tell a missing file either, but its folder's listing does.
    const std::size_t nameStart = path.rfind('/') + 1;
    const std::string name = path.substr(nameStart);
    const ListedFiles files = ListWithSizes(path.substr(0, nameStart));
    if (const auto listed = files.find(name); listed != files.end()) {
        // A size beyond what a transfer can count is told by no real file.
        const std::optional<std::uint64_t> told = listed->second;
        if (told && *told <= static_cast<std::uint64_t>(std::numeric_limits<curl_off_t>::max()))
            return {true, static_cast<curl_off_t>(*told)};
        return {true, std::nullopt};
    }
    // Where the listing is of a form that cannot be read, only the names tell what the folder holds.
    if (m_listing != Listing::Mlsd && std::ranges::count(List(path.substr(0, nameStart)), name) > 0)
        return {true, std::nullopt};
    return {};
}

std::optional<curl_off_t> FtpClient::SizeOf(const std::string& path) {
    NewRequest(path);
    m_session.Set(CURLOPT_NOBODY, 1L);
    Perform("SIZE", path, [](ByteView) {});
    curl_off_t size = -1;
    curl_easy_getinfo(m_session.Request(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &size);
    return size < 0 ? std::nullopt : std::optional(size);
}

ListedFiles FtpClient::ListWithSizes(const std::string& folder) {
    for (;;) {
        const char* command = m_listing == Listing::Mlsd ? "MLSD" : m_listing == Listing::Long ? "LIST" : nullptr;
        if (!command)
            return {};
        std::string listing;
        NewRequest(folder);
        m_session.Set(CURLOPT_CUSTOMREQUEST, command);
        bool known = true;
        // A folder that is missing, or empty where a server refuses to list an empty one, holds no files.
        IsGranted(m_session, [&] {
            known = IsGranted(
                m_session, [&] { Perform(command, folder, CollectListing(listing, folder)); }, IsUnknownCommand);
        });
        if (known)
            return m_listing == Listing::Mlsd ? ParseMlsdListing(listing) : ParseLongListing(listing);
        m_listing = m_listing == Listing::Mlsd ? Listing::Long : Listing::NamesOnly;
    }
}

void FtpClient::Connect() {
    for (int attempt = 1;; ++attempt) {
        try {
            NewRequest("");
            m_session.Set(CURLOPT_NOBODY, 1L);
            return Perform("", "", [](ByteView) {});
        } catch (const FtpError& error) {
            // A server's own words about a refused login could repeat the password.
            if (error.Failure == FtpFailure::LoginRefused)
                throw FtpError(error.Code, error.Failure, "PASS", "", "Can't authenticate to FTP.");
            if (error.Code == CURLE_USE_SSL_FAILED)
                throw FtpError(error.Code, FtpFailure::NoTls, "AUTH", "",
                               std::string("Can't connect to FTP. The server offers no TLS. ") + error.what());
            if (error.Code == CURLE_SSL_CONNECT_ERROR && SpeaksNewerTls())
                throw FtpError(
                    error.Code, FtpFailure::OnlyNewerTls, "AUTH", "",
                    std::string("Can't connect to FTP. The server offers only a newer TLS than 1.2. ") + error.what());
            if (attempt == ConnectAttempts || !MayPass(error.Code))
                throw FtpError(error.Code, error.Failure, error.Command, error.Path,
                               std::string("Can't connect to FTP. ") + error.what());
        }
    }
}

bool FtpClient::SpeaksNewerTls() {
    bool agreed = false;
    try {
        NewRequest("");
        m_session.Set(CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_3));
        m_session.Set(CURLOPT_SSL_CTX_FUNCTION, OnNewTlsContext);
        m_session.Set(CURLOPT_SSL_CTX_DATA, &agreed);
        m_session.Set(CURLOPT_SSL_SESSIONID_CACHE, 0L);  // a resumed session would show no certificate
        m_session.Set(CURLOPT_NOBODY, 1L);
        m_session.Perform([](ByteView) {});
    } catch (const NetworkError&) {
        // as it must, once the server has agreed
    }
    return agreed;
}

void FtpClient::NewRequest(const std::string& path) {
    m_session.NewRequest("ftp://" + m_login.Host + '/' + QUrl::toPercentEncoding(ToQString(path), "/").toStdString(),
                         "ftp");
    m_session.Set(CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    m_session.Set(CURLOPT_FTPSSLAUTH, static_cast<long>(CURLFTPAUTH_TLS));
    // libcurl closes an upload's data channel without reading the tickets that a TLS 1.3 server sends after the
    // handshake. The reset that follows can cost the server the end of the file. TLS 1.2 sends nothing after it.
    m_session.Set(CURLOPT_SSLVERSION, CURL_SSLVERSION_TLSv1_2 | static_cast<long>(CURL_SSLVERSION_MAX_TLSv1_2));
    m_session.Set(CURLOPT_HTTPPROXYTUNNEL, 1L);  // a proxy would otherwise be handed the login to use by itself
    m_session.Set(CURLOPT_USERNAME, m_login.User.c_str());
    m_session.Set(CURLOPT_PASSWORD, m_login.Password.c_str());
}

void FtpClient::Perform(const std::string& command, const std::string& path, const ByteSink& sink,
                        InputStream* upload) {
    try {
        m_session.Perform(sink, upload);
    } catch (const NetworkError& error) {
        const FtpFailure failure = FailureOf(error.Code, m_session.Status());
        const std::string request = path.empty() ? command : command + ' ' + path;
        std::string message = request.empty() ? error.what() : request + ": " + error.what();
        if (failure == FtpFailure::ConnectionLost)
            message = "The connection was lost at " + message;
        throw FtpError(error.Code, failure, command, path, message);
    }
}

void FtpClient::Visit(const std::string& folder, const std::vector<std::string>& commands) {
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> list(nullptr, curl_slist_free_all);
    for (const std::string& command : commands) {
        curl_slist* longer = curl_slist_append(list.get(), command.c_str());
        if (!longer)
            throw std::bad_alloc();
        static_cast<void>(list.release());
        list.reset(longer);
    }
    NewRequest(folder);
    m_session.Set(CURLOPT_NOBODY, 1L);
    m_session.Set(CURLOPT_POSTQUOTE, list.get());
    // Named for the log by the first command, with its argument in the folder.
    const std::string first = commands.empty() ? "CWD" : commands.front();
    const std::size_t space = std::min(first.find(' '), first.size());
    Perform(first.substr(0, space), folder + first.substr(std::min(space + 1, first.size())), [](ByteView) {});
}

std::vector<std::string> FtpClient::List(const std::string& folder) {
    std::string listing;
    NewRequest(folder);
    m_session.Set(CURLOPT_DIRLISTONLY, 1L);
    // Some servers refuse to list an empty folder.
    IsGranted(m_session, [&] { Perform("NLST", folder, CollectListing(listing, folder)); });
    std::vector<std::string> names = Split(ReplaceAll(listing, "\r", "\n"), '\n');
    std::erase_if(names, std::not_fn(ContainedPath::IsFileName));
    return names;
}

}  // namespace KelvaneData
