#include "KelvaneDataCore/Formats/ZipDecoders.h"

#include <algorithm>

#include "KelvaneDataCore/Formats/DecodingMemory.h"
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

ByteView HeaderReader::At(std::uint64_t position, std::size_t count, bool backwards) {
    if (count > BlockSize || count > Length() || position > Length() - count)
        throw FormatError("Its data is cut short.");
    if (position < m_start || position + count > m_start + m_filled) {
        m_start = backwards ? position + count - std::min<std::uint64_t>(position + count, BlockSize) : position;
        m_filled = static_cast<std::size_t>(std::min<std::uint64_t>(BlockSize, Length() - m_start));
        m_data.Seek(m_start);
        for (std::size_t got = 0; got < m_filled;) {
            const std::size_t read = m_data.Read(ByteSpan(m_block).subspan(got, m_filled - got));
            if (read == 0)
                throw FormatError("Its data is cut short.");
            got += read;
        }
    }
    return ByteView(m_block).subspan(static_cast<std::size_t>(position - m_start), count);
}

void RequireModestWindow(std::string_view kind, std::uint64_t bytes) {
    if (bytes <= DecodingMemory::MaxWindow)
        return;
    throw TooLargeToUnpackError("It needs a " + std::string(kind) + " of " + MemoryText(bytes) + ", more than the " +
                                MemoryText(DecodingMemory::MaxWindow) +
                                " that Kelvane gives one file's dictionary, window or model.");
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
