#include "KelvaneData/Workflow/FailureTexts.h"

#include <algorithm>

#include "KelvaneData/Localisation/Languages.h"

namespace KelvaneData {

QString UnreadMethodText(const std::string& method) {
    const bool unnamed = std::ranges::all_of(method, [](char c) { return c >= '0' && c <= '9'; });
    return Languages::GetString(unnamed ? TextId::FailureUnknownMethod : TextId::FailureUnreadMethod,
                                {{"method", ToQString(method)}});
}

}  // namespace KelvaneData
