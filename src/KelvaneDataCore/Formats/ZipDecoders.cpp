#include "KelvaneDataCore/Formats/ZipDecoders.h"

#include <algorithm>

#include "KelvaneDataCore/Foundation/Errors.h"

namespace KelvaneDataCore {

ByteView CompressedInput::Available() {
    if (m_start == m_end) {
        m_start = 0;
        m_end = m_data.Read(m_block);
    }
    return ByteView(m_block).subspan(m_start, m_end - m_start);
}

void CompressedInput::Take(ByteSpan header) {
    for (std::size_t got = 0; got < header.size();) {
        const ByteView input = Available();
        if (input.empty())
            throw FormatError("Its header is cut short.");
        const std::size_t count = std::min(input.size(), header.size() - got);
        std::ranges::copy(input.first(count), header.begin() + static_cast<std::ptrdiff_t>(got));
        Consume(count);
        got += count;
    }
}

std::string MemoryText(std::uint64_t bytes) {
    constexpr std::uint64_t KiB = 1 << 10;
    const std::uint64_t unit = bytes >= (KiB << 20) ? KiB << 20 : bytes >= (KiB << 10) ? KiB << 10 : KiB;
    const std::uint64_t tenths = (bytes * 10 + unit / 2) / unit;
    return std::to_string(tenths / 10) + (tenths % 10 ? "." + std::to_string(tenths % 10) : "") +
           (unit == KiB         ? " KiB"
            : unit == KiB << 10 ? " MiB"
                                : " GiB");
}

}  // namespace KelvaneDataCore
