#pragma once

#include <stop_token>
#include <string>
#include <vector>

/// Blocking requests, for a NetworkWorker to run. Anything but an answer with a success status is thrown.
namespace KelvaneData::Https {

struct FormPart {
    std::string Name;
    std::string Content;
    std::string FileName;  ///< empty for a plain field
};

/// The body of a short text document.
std::string Get(const std::string& url, const std::stop_token& stop);

/// Sends the parts as multipart/form-data.
void PostForm(const std::string& url, const std::vector<FormPart>& parts, const std::stop_token& stop);

}  // namespace KelvaneData::Https
