#pragma once

#include <QString>
#include <string>

namespace KelvaneDataCore {
struct LoadFailure;
}

namespace KelvaneData {

/// "it is compressed with LZMA, which Kelvane does not read"; for a method without a name, with its number.
QString UnreadMethodText(const std::string& method);

/// "g03.zzz is damaged (its checksum does not match)", for a file of a package.
QString DamagedEntryText(const std::string& entry, bool checksumWrong);

/// Why a package file was left out of the list, in the player's language: "its data is damaged", "it holds e.txt
/// twice". The log has the reason in detail.
QString LoadFailureText(const KelvaneDataCore::LoadFailure& failure);

}  // namespace KelvaneData
