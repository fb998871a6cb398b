#pragma once

#include <memory>
#include <stop_token>
#include <string>

#include <curl/curl.h>

#include "KelvaneData/Services/StoppableSockets.h"
#include "KelvaneDataCore/Foundation/InputStream.h"

namespace KelvaneData {

class NetworkError : public std::runtime_error {
public:
    NetworkError(CURLcode code, const std::string& message) : std::runtime_error(message), Code(code) {}

    CURLcode Code;
};

/// Requests that run one after the other and share their connection. Each has time-outs, checks the server's
/// certificate against the system's roots (or those in SSL_CERT_FILE), and ends at once when a stop is requested.
class CurlSession {
public:
    explicit CurlSession(std::stop_token stop);

    /// Forgets the last request's options. `protocol` is the only one allowed, in redirects too.
    void NewRequest(const std::string& url, const char* protocol);

    template <class Value>
    void Set(CURLoption option, Value value) {
        Check(curl_easy_setopt(m_request.get(), option, value));
    }

    /// Hands the answer to `sink` and sends what `upload` holds. Throws NetworkError, or what those two threw.
    void Perform(const KelvaneDataCore::ByteSink& sink, KelvaneDataCore::InputStream* upload = nullptr);

    CURL* Request() const { return m_request.get(); }
    /// The server's last status code.
    long Status() const;

private:
    CURLcode RunToEnd();
    void Check(CURLcode result) const;

    std::stop_token m_stop;
    StoppableSockets m_sockets;
    char m_errorText[CURL_ERROR_SIZE] = {};
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> m_connections;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> m_request;
};

/// A sink that collects into `text` and throws rather than let it grow beyond `limit` bytes.
KelvaneDataCore::ByteSink CollectInto(std::string& text, std::size_t limit);

}  // namespace KelvaneData
