/*
 * Builds reading a whole stream on the virtual Read: CopyTo calls it until it returns 0, and
 * ReadToEnd is a CopyTo whose sink collects the portions.
 */
#include "KelvaneDataCore/Foundation/InputStream.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "KelvaneDataCore/Foundation/Errors.h"

namespace KelvaneDataCore {

void InputStream::CopyTo(const ByteSink& sink) {
    // Left uninitialised: most streams are far shorter than the buffer.
    const auto buffer = std::make_unique_for_overwrite<std::array<std::uint8_t, 1 << 20>>();
    // The buffer is used again for each portion, so a sink must copy what it wants to keep.
    while (const std::size_t count = Read(*buffer))
        sink(ByteView(*buffer).first(count));
}

Bytes InputStream::ReadToEnd(std::uint64_t limit) {
    Bytes bytes;
    CopyTo([&](ByteView portion) {
        // `bytes` never grows past the limit, so the subtraction cannot wrap: with a limit of 10
        // and 8 bytes held, a portion of 3 is refused before it is added.
        if (portion.size() > limit - bytes.size()) {
            const std::string name = Description();
            throw FormatError((name.empty() ? "" : name + ": ") + "The data is larger than the " +
                              std::to_string(limit) + " bytes allowed.");
        }
        bytes.insert(bytes.end(), portion.begin(), portion.end());
    });
    return bytes;
}

std::size_t MemoryStream::Read(ByteSpan buffer) {
    const std::size_t count = std::min(buffer.size(), m_bytes.size() - m_position);
    std::ranges::copy(ByteView(m_bytes).subspan(m_position, count), buffer.begin());
    m_position += count;
    return count;
}

}  // namespace KelvaneDataCore
