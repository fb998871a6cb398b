#pragma once

#include <chrono>
#include <stop_token>
#include <string>
#include <vector>

#include "KelvaneData/Services/CurlSession.h"

/// Blocking requests, for a NetworkWorker to run. Failures are thrown.
namespace KelvaneData::Https {

/// The whole form went out, but no answer came: the server may have taken it all the same.
class FormUnanswered : public NetworkError {
public:
    using NetworkError::NetworkError;
};

struct FormPart {
    std::string Name;
    std::string Content;
    std::string FileName;  ///< empty for a plain field
};

/// The first `limit` bytes of a document's body. Anything but an answer with a success status is thrown.
std::string Get(const std::string& url, std::size_t limit, const std::stop_token& stop);

/// Sends the parts as multipart/form-data. Any answer counts as received, whatever its status. Once the whole form has
/// gone out, the answer has `answerWait` to begin; a failure after that is thrown as FormUnanswered.
void PostForm(const std::string& url, const std::vector<FormPart>& parts, std::chrono::seconds answerWait,
              const std::stop_token& stop);

}  // namespace KelvaneData::Https
