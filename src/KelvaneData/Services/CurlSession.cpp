/*
 * Drives one reusable libcurl request through a connection pool, so that it can be stopped from
 * another thread. A caller starts with NewRequest, adds its own options with Set, and then calls
 * Perform, which returns after the transfer has ended. Errors from libcurl become NetworkError,
 * while those of the sink or the upload come out of Perform unchanged.
 */
#include "KelvaneData/Services/CurlSession.h"

#include <cstdlib>

#include "KelvaneDataCore/Foundation/Errors.h"

using namespace KelvaneDataCore;

namespace KelvaneData {
namespace {

constexpr long ConnectSeconds = 15;
constexpr long SilenceSeconds = 30;

/// Exceptions must not pass through libcurl, so they wait here.
struct Transfer {
    // A reference is enough, as Perform keeps the whole struct on its stack until the transfer is
    // over.
    const ByteSink& Sink;
    InputStream* Upload;
    std::exception_ptr Error;
};

std::size_t OnReceived(std::uint8_t* bytes, std::size_t, std::size_t count, Transfer* transfer) try {
    transfer->Sink({bytes, count});
    return count;
} catch (...) {
    transfer->Error = std::current_exception();
    return CURL_WRITEFUNC_ERROR;
}

std::size_t OnReadyToSend(std::uint8_t* buffer, std::size_t, std::size_t count, Transfer* transfer) try {
    // A result of 0 tells libcurl that the upload is complete.
    return transfer->Upload->Read({buffer, count});
} catch (...) {
    transfer->Error = std::current_exception();
    return CURL_READFUNC_ABORT;
}

curl_socket_t OnOpenSocket(StoppableSockets* sockets, curlsocktype, const curl_sockaddr* address) {
    return sockets->Open(address->family, address->socktype, address->protocol);
}

int OnCloseSocket(StoppableSockets* sockets, curl_socket_t socket) {
    return sockets->Close(socket);
}

CURLM* NewConnectionPool() {
    // A static local is initialised once even when several threads arrive together, and here
    // before the first pool is made.
    [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    return curl_multi_init();
}

}  // namespace

// The members' order matters: they are destroyed in reverse, so m_sockets outlives the pool, whose
// clean-up still closes connections through it.
CurlSession::CurlSession(std::stop_token stop)
    : m_stop(std::move(stop)),
      m_sockets(m_stop),
      m_connections(NewConnectionPool(), curl_multi_cleanup),
      m_request(curl_easy_init(), curl_easy_cleanup) {
    if (!m_connections || !m_request)
        Check(CURLE_FAILED_INIT);
}

void CurlSession::NewRequest(const std::string& url, const char* protocol) {
    // Clears the options but not the pool's open connections, which the next request can use
    // again.
    curl_easy_reset(m_request.get());
    // Otherwise Check could report the text of an earlier failure.
    m_errorText[0] = 0;
    Set(CURLOPT_ERRORBUFFER, m_errorText);
    Set(CURLOPT_URL, url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, protocol);
    Set(CURLOPT_REDIR_PROTOCOLS_STR, protocol);
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_QUICK_EXIT, 1L);  // or a stop would wait for a slow name server
    Set(CURLOPT_CONNECTTIMEOUT, ConnectSeconds);
    Set(CURLOPT_SERVER_RESPONSE_TIMEOUT, SilenceSeconds);
    // Fewer than 1 byte per second for 30 seconds counts as silence and ends the transfer.
    Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    Set(CURLOPT_LOW_SPEED_TIME, SilenceSeconds);
    // In a few places, such as an FTP goodbye, libcurl waits by itself and can only be reached through its sockets.
    Set(CURLOPT_OPENSOCKETFUNCTION, OnOpenSocket);
    Set(CURLOPT_OPENSOCKETDATA, &m_sockets);
    Set(CURLOPT_CLOSESOCKETFUNCTION, OnCloseSocket);
    Set(CURLOPT_CLOSESOCKETDATA, &m_sockets);
    // An empty variable counts as unset.
    if (const char* roots = std::getenv("SSL_CERT_FILE"); roots && *roots)
        Set(CURLOPT_CAINFO, roots);
}

void CurlSession::Perform(const ByteSink& sink, InputStream* upload) {
    Transfer transfer{sink, upload};
    Set(CURLOPT_WRITEFUNCTION, OnReceived);
    Set(CURLOPT_WRITEDATA, &transfer);
    if (upload) {
        Set(CURLOPT_UPLOAD, 1L);
        Set(CURLOPT_READFUNCTION, OnReadyToSend);
        Set(CURLOPT_READDATA, &transfer);
    }
    curl_multi_add_handle(m_connections.get(), m_request.get());
    const CURLcode result = RunToEnd();
    // Comes before anything is thrown, so that the request is out of the pool and can be used
    // again.
    curl_multi_remove_handle(m_connections.get(), m_request.get());
    // Goes first, since `result` would only tell that a callback gave up, not why.
    if (transfer.Error)
        std::rethrow_exception(transfer.Error);
    Check(result);
}

long CurlSession::Status() const {
    long status = 0;
    curl_easy_getinfo(m_request.get(), CURLINFO_RESPONSE_CODE, &status);
    return status;
}

CURLcode CurlSession::RunToEnd() {
    CURLM* pool = m_connections.get();
    // curl_multi_wakeup may be called from any thread. The callback's destructor waits for a call
    // in progress, so the pool is not used after this method returns.
    const std::stop_callback wakeUp(m_stop, [pool] { curl_multi_wakeup(pool); });
    int remaining = 0;
    while (!m_stop.stop_requested() && curl_multi_perform(pool, &remaining) == CURLM_OK) {
        // The pool holds a single request, so the first message is its result. `remaining` only
        // receives counts that nobody reads.
        if (const CURLMsg* done = curl_multi_info_read(pool, &remaining))
            return done->data.result;
        curl_multi_poll(pool, nullptr, 0, 100, nullptr);
    }
    // Stands for a stop as well as for a failure of the pool itself.
    return CURLE_ABORTED_BY_CALLBACK;
}

void CurlSession::Check(CURLcode result) const {
    if (result != CURLE_OK)
        throw NetworkError(result, *m_errorText ? m_errorText : curl_easy_strerror(result));
}

ByteSink CollectInto(std::string& text, std::size_t limit) {
    return [&text, limit](ByteView portion) {
        // Checked before adding: with a limit of 10 and 8 bytes held, a portion of 3 throws and
        // leaves the 8. `text` is held by reference and must outlive the sink.
        if (text.size() + portion.size() > limit)
            throw FormatError("The server's answer is too long.");
        text += AsText(portion);
    };
}

}  // namespace KelvaneData
