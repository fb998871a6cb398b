#pragma once

#include <QString>
#include <string>

namespace KelvaneData {

/// "it is compressed with LZMA, which Kelvane does not read"; for a method without a name, with its number.
QString UnreadMethodText(const std::string& method);

}  // namespace KelvaneData
