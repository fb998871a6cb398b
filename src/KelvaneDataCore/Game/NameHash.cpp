/*
 * Normalises game paths and turns them into archive hashes, with CRC32 for VT2 and CRC64 for the
 * others.
 */
#include "KelvaneDataCore/Game/NameHash.h"

#include <algorithm>

#include "KelvaneDataCore/Formats/Crc.h"
#include "KelvaneDataCore/Foundation/Text.h"

namespace KelvaneDataCore {

std::string ToGamePath(std::string_view path) {
    std::string gamePath = ToLower(path);
    std::ranges::replace(gamePath, '/', '\\');
    return gamePath;
}

std::uint64_t FileNameToHash(std::string_view path, GameType type) {
    const std::string gamePath = ToGamePath(path);
    if (gamePath.find("__unknown") != std::string::npos) {
        // The name up to its first dot is read as hexadecimal: "__unknown\1f.bin" gives 31. A name
        // that is not a hexadecimal number gives 0.
        const std::string fileName = gamePath.substr(gamePath.rfind('\\') + 1);
        return TryParseNumber<std::uint64_t>(fileName.substr(0, fileName.find('.')), 16).value_or(0);
    }
    return type == GameType::VT2 ? CRC32::Hash(gamePath) : CRC64::Hash(gamePath);
}

}  // namespace KelvaneDataCore
