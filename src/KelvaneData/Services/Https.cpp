#include "KelvaneData/Services/Https.h"

#include "KelvaneData/Services/CurlSession.h"

using namespace KelvaneDataCore;

namespace KelvaneData::Https {
namespace {

constexpr long RequestSeconds = 120;

}  // namespace

std::string Get(const std::string& url, std::size_t limit, const std::stop_token& stop) {
    CurlSession session(stop);
    session.NewRequest(url, "https");
    session.Set(CURLOPT_FOLLOWLOCATION, 1L);
    session.Set(CURLOPT_MAXREDIRS, 10L);
    session.Set(CURLOPT_TIMEOUT, RequestSeconds);
    std::string answer;
    struct Enough {};
    try {
        session.Perform([&](ByteView portion) {
            answer += AsText(portion.first(std::min(portion.size(), limit - answer.size())));
            if (answer.size() == limit)
                throw Enough();
        });
    } catch (const Enough&) {
        // The rest is not waited for.
    }
    if (session.Status() / 100 != 2)
        throw NetworkError(CURLE_HTTP_RETURNED_ERROR, url + " answered " + std::to_string(session.Status()) + ".");
    return answer;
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
    session.Set(CURLOPT_TIMEOUT, RequestSeconds);
    // Whatever the server answers, it has the whole form by then.
    session.Perform([](ByteView) {});
}

}  // namespace KelvaneData::Https
