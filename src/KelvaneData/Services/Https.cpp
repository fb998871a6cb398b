#include "KelvaneData/Services/Https.h"

#include <optional>
#include <string_view>

#include "KelvaneData/Services/CurlSession.h"

using namespace KelvaneDataCore;

namespace KelvaneData::Https {
namespace {

using Clock = std::chrono::steady_clock;

constexpr long RequestSeconds = 120;
/// As long as the form is on its way, it may stand still this long.
constexpr auto SendingSilence = std::chrono::seconds(30);

/// Where a form stands. The server may take a while over what it was sent, so the time that its answer is given is
/// counted from the end of the form, not from the last byte that moved.
struct FormProgress {
    std::chrono::seconds AnswerWait;
    Clock::time_point LastMove = Clock::now();
    curl_off_t Moved = 0;
    std::optional<Clock::time_point> SentAt;
    bool Answered = false;
};

int OnProgress(FormProgress* form, curl_off_t, curl_off_t received, curl_off_t total, curl_off_t sent) {
    const Clock::time_point now = Clock::now();
    if (received + sent != form->Moved) {
        form->Moved = received + sent;
        form->LastMove = now;
    }
    if (!form->SentAt && total > 0 && sent == total)
        form->SentAt = now;
    if (form->SentAt && !form->Answered)
        return now - *form->SentAt > form->AnswerWait ? 1 : 0;
    return now - form->LastMove > SendingSilence ? 1 : 0;
}

/// An interim answer, such as "100 Continue" to a large form, is not the answer yet.
std::size_t OnAnswerLine(const char* line, std::size_t, std::size_t count, FormProgress* form) {
    const std::string_view text(line, count);
    if (const std::size_t space = text.find(' '); text.starts_with("HTTP/") && space != std::string_view::npos)
        form->Answered = form->Answered || text.substr(space + 1, 1) != "1";
    return count;
}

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

void PostForm(const std::string& url, const std::vector<FormPart>& parts, std::chrono::seconds answerWait,
              const std::stop_token& stop) {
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
    FormProgress progress{answerWait};
    session.Set(CURLOPT_LOW_SPEED_TIME, 0L);  // the progress keeps the time instead
    session.Set(CURLOPT_NOPROGRESS, 0L);
    session.Set(CURLOPT_XFERINFOFUNCTION, OnProgress);
    session.Set(CURLOPT_XFERINFODATA, &progress);
    session.Set(CURLOPT_HEADERFUNCTION, OnAnswerLine);
    session.Set(CURLOPT_HEADERDATA, &progress);
    try {
        session.Perform([](ByteView) {});
    } catch (const NetworkError& error) {
        // Whatever the server answers, it has the whole form by then.
        if (progress.Answered)
            return;
        if (progress.SentAt && !stop.stop_requested())
            throw FormUnanswered(error.Code,
                                 "The whole form was sent, but no answer came: " + std::string(error.what()));
        throw;
    }
}

}  // namespace KelvaneData::Https
