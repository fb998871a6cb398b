#include "KelvaneData/Services/Https.h"

#include "KelvaneData/Services/CurlSession.h"

namespace KelvaneData::Https {
namespace {

constexpr std::size_t MaxAnswerSize = 1 << 20;
constexpr long RequestSeconds = 120;

std::string Send(CurlSession& session, const std::string& url) {
    std::string answer;
    session.Set(CURLOPT_TIMEOUT, RequestSeconds);
    session.Perform(CollectInto(answer, MaxAnswerSize));
    if (session.Status() / 100 != 2)
        throw NetworkError(CURLE_HTTP_RETURNED_ERROR, url + " answered " + std::to_string(session.Status()) + ".");
    return answer;
}

}  // namespace

std::string Get(const std::string& url, const std::stop_token& stop) {
    CurlSession session(stop);
    session.NewRequest(url, "https");
    session.Set(CURLOPT_FOLLOWLOCATION, 1L);
    session.Set(CURLOPT_MAXREDIRS, 10L);
    return Send(session, url);
}

void PostForm(const std::string& url, const std::vector<FormPart>& parts, const std::stop_token& stop) {
    CurlSession session(stop);
    session.NewRequest(url, "https");
    const std::unique_ptr<curl_mime, decltype(&curl_mime_free)> form(curl_mime_init(session.Request()), curl_mime_free);
    for (const FormPart& part : parts) {
        curl_mimepart* field = curl_mime_addpart(form.get());
        curl_mime_name(field, part.Name.c_str());
        curl_mime_data(field, part.Content.data(), part.Content.size());
        if (!part.FileName.empty())
            curl_mime_filename(field, part.FileName.c_str());
    }
    session.Set(CURLOPT_MIMEPOST, form.get());
    Send(session, url);
}

}  // namespace KelvaneData::Https
