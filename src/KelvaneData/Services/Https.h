#pragma once

#include <stop_token>
#include <string>
#include <vector>

/// Blocking requests, for a NetworkWorker to run. Failures are thrown.
namespace KelvaneData::Https {

struct FormPart {
    std::string Name;
    std::string Content;
    std::string FileName;  ///< empty for a plain field
};

/// The first `limit` bytes of a document's body. Anything but an answer with a success status is thrown.
std::string Get(const std::string& url, std::size_t limit, const std::stop_token& stop);

/// Sends the parts as multipart/form-data. Any answer counts as received, whatever its status.
void PostForm(const std::string& url, const std::vector<FormPart>& parts, const std::stop_token& stop);

}  // namespace KelvaneData::Https
