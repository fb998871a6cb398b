#pragma once

#include <optional>
#include <vector>

#include "KelvaneData/Services/CurlSession.h"
#include "KelvaneData/Services/SyncLogin.h"

namespace KelvaneData {

/// A connection to an FTP server with explicit TLS, on the data channel too. Its operations block; failures are thrown.
/// Paths are relative to the login's working folder, and a folder's ends in "/".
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

    /// None when the server does not tell.
    std::optional<curl_off_t> Size(const std::string& path);

private:
    void Connect();
    void NewRequest(const std::string& path);
    /// Changes into `folder` and sends the commands there.
    void Visit(const std::string& folder, const std::vector<std::string>& commands = {});

    SyncLogin m_login;
    CurlSession m_session;
};

}  // namespace KelvaneData
