/*
 * Finds each occurrence of a byte pattern by repeated memmem calls.
 */
#include "KelvaneDataCore/Foundation/Bytes.h"

#include <cstring>

namespace KelvaneDataCore {

std::vector<std::size_t> SearchAll(ByteView bytes, ByteView pattern) {
    std::vector<std::size_t> offsets;
    // Resuming one byte after the last match's start finds overlaps: "aa" in "aaaa" gives 0, 1 and
    // 2.
    for (std::size_t from = 0; !pattern.empty() && from < bytes.size(); from = offsets.back() + 1) {
        const void* found = ::memmem(bytes.data() + from, bytes.size() - from, pattern.data(), pattern.size());
        if (!found)
            break;
        offsets.push_back(static_cast<const std::uint8_t*>(found) - bytes.data());
    }
    return offsets;
}

}  // namespace KelvaneDataCore
