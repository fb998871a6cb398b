/*
 * Overwrites the 64-bit size that a zip archive states for one entry, in its local header and
 * again in its central directory record, and leaves the entry's data untouched.
 */
#include "Support/ZipEdits.h"

#include <cstring>

#include "KelvaneDataCore/Foundation/Bytes.h"

using namespace KelvaneDataCore;

namespace TestSupport {

Bytes StatingSize(Bytes zip, const std::string& name, std::uint64_t size) {
    const auto read16 = [&](std::size_t at) { return std::uint16_t(zip[at] | zip[at + 1] << 8); };
    const std::string_view text = AsText(zip);
    struct Header {
        const char* Signature;
        std::size_t NameLength, Name;
    };
    for (const auto& [signature, nameLengthAt, nameAt] : {Header{"PK\3\4", 26, 30}, Header{"PK\1\2", 28, 46}}) {
        std::size_t header = text.find(signature);
        while (text.substr(header + nameAt, name.size()) != name)
            header = text.find(signature, header + 1);
        std::size_t extra = header + nameAt + read16(header + nameLengthAt);
        // An extra field is a two-byte id, a two-byte length and that many bytes; id 1 is ZIP64,
        // whose first eight bytes state the unpacked size.
        while (read16(extra) != 1)
            extra += 4 + read16(extra + 2);
        std::memcpy(&zip[extra + 4], &size, sizeof size);
    }
    return zip;
}

}  // namespace TestSupport
