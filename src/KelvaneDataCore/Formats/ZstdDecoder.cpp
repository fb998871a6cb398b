// Zstandard entries.
#include <algorithm>
#include <array>
#include <optional>

#include <zstd.h>
#include <zstd_errors.h>

#include "KelvaneDataCore/Formats/DecodingMemory.h"
#include "KelvaneDataCore/Formats/ZipDecoders.h"
#include "KelvaneDataCore/Formats/ZipReader.h"
#include "KelvaneDataCore/Foundation/Errors.h"

namespace KelvaneDataCore {
namespace {

constexpr std::uint32_t FrameMagic = 0xFD2F'B528;
constexpr std::uint32_t SkippableMagic = 0x184D'2A50;  ///< with any value in its lowest four bits

// Goes from the last byte to the first, so the bytes 28 B5 2F FD give 0xFD2FB528.
template <class Number>
Number Little(ByteView bytes) {
    Number value = 0;
    for (std::size_t index = bytes.size(); index-- > 0;)
        value = static_cast<Number>(value << 8 | bytes[index]);
    return value;
}

/// The frame whose header begins at `position`, weighed; where it ends.
std::uint64_t WeighFrame(HeaderReader& reader, std::uint64_t position) {
    // Only headers are read and the contents of blocks are skipped, so weighing a frame needs no
    // window. The descriptor follows the four magic bytes.
    const std::uint8_t descriptor = reader.At(position + 4, 1)[0];
    const bool singleSegment = descriptor & 0x20;
    const std::size_t dictionaryIdSize = std::array<std::size_t, 4>{0, 1, 2, 4}[descriptor & 3];
    // The top two bits choose the width of the content size. For 0 the field is absent, except in
    // a single-segment frame, where it takes one byte.
    const std::size_t contentSizeSize = std::array<std::size_t, 4>{singleSegment ? 1u : 0u, 2, 4, 8}[descriptor >> 6];
    if (descriptor & 0x08)
        throw FormatError("Its Zstandard frame header is damaged.");
    position += 5;
    if (singleSegment) {
        // The window is the whole content, which the header states.
        const ByteView stated = reader.At(position + dictionaryIdSize, contentSizeSize);
        // The two-byte form counts from 256, so a stored 16 means 272 bytes.
        RequireModestWindow("window", Little<std::uint64_t>(stated) + (contentSizeSize == 2 ? 256 : 0));
    } else {
        const std::uint8_t window = reader.At(position, 1)[0];
        // The upper five bits are an exponent and the lower three add eighths of the base: 0x80
        // gives 64 MiB, and 0x81 gives 64 + 8 = 72 MiB.
        const std::uint64_t base = std::uint64_t{1} << (10 + (window >> 3));
        RequireModestWindow("window", base + base / 8 * (window & 7));
        ++position;
    }
    position += dictionaryIdSize + contentSizeSize;
    for (bool last = false; !last;) {
        const auto header = Little<std::uint32_t>(reader.At(position, 3));
        last = header & 1;
        const unsigned type = header >> 1 & 3;
        if (type == 3)
            throw FormatError("Its Zstandard data is damaged.");
        // A block of type 1 stores a single byte to be repeated, whatever its size says. The
        // header 0x000323 is a last block of type 1 and size 100, so the position moves by 4, not
        // by 103.
        position += 3 + (type == 1 ? 1 : header >> 3);
    }
    return position + (descriptor & 0x04 ? 4 : 0);
}

/// Any number of frames one after another, each with a window of at most what one file is given.
class ZstdEntry : public InputStream {
public:
    ZstdEntry(const PackageFileStream& data, std::uint64_t size) : m_data(data), m_input(data), m_size(size) {}

    std::size_t Read(ByteSpan buffer) override {
        if (!m_context)
            Start();
        ZSTD_outBuffer output{buffer.data(), buffer.size(), 0};
        // A call may use up input without giving output, as it does for a skippable frame.
        // Returning 0 then would look like the end of the data, so the loop goes on.
        while (output.pos == 0) {
            const ByteView available = m_input.Available();
            if (available.empty()) {
                if (m_inFrame)
                    throw FormatError("Its data is cut short.");
                return 0;
            }
            ZSTD_inBuffer input{available.data(), available.size(), 0};
            const std::size_t result = ZSTD_decompressStream(m_context.get(), &output, &input);
            m_input.Consume(input.pos);
            if (ZSTD_isError(result))
                Refuse(result);
            // zstd returns 0 once a frame is decoded and flushed completely. The input may end
            // there, but not within a frame.
            m_inFrame = result != 0;
        }
        return output.pos;
    }

private:
    static constexpr int MaxWindowLog = 26;
    static_assert(std::uint64_t{1} << MaxWindowLog == DecodingMemory::MaxWindow);

    void Start() {
        // The headers of all frames are checked before memory is reserved or a context made. This
        // waits for the first Read, which a null m_context marks.
        WeighZstd(m_data);
        // The window is filled only as far as the content goes.
        m_reserved.emplace(std::min(m_size, DecodingMemory::MaxWindow) + DecodingMemory::MaxOverhead);
        m_context.reset(ZSTD_createDCtx());
        if (!m_context || ZSTD_isError(ZSTD_DCtx_setParameter(m_context.get(), ZSTD_d_windowLogMax, MaxWindowLog)))
            throw std::bad_alloc();
    }

    [[noreturn]] void Refuse(std::size_t result) const {
        if (ZSTD_getErrorCode(result) == ZSTD_error_frameParameter_windowTooLarge) {
            throw TooLargeToUnpackError("It needs a window of more than the " + MemoryText(DecodingMemory::MaxWindow) +
                                        " that Kelvane gives one file's dictionary, window or model.");
        }
        if (ZSTD_getErrorCode(result) == ZSTD_error_memory_allocation)
            throw std::bad_alloc();
        throw FormatError("Its data is damaged.");
    }

    PackageFileStream m_data;
    CompressedInput m_input;
    std::uint64_t m_size;
    std::optional<DecodingMemory::Reservation> m_reserved;
    // Declared after m_reserved and so destroyed before it: the context's memory is freed while
    // the reservation still stands.
    std::unique_ptr<ZSTD_DCtx, decltype(&ZSTD_freeDCtx)> m_context{nullptr, ZSTD_freeDCtx};
    bool m_inFrame = false;
};

}  // namespace

void WeighZstd(const PackageFileStream& data) {
    HeaderReader reader(data);
    std::uint64_t position = 0;
    while (position < reader.Length()) {
        // A skippable frame is its magic, a four-byte length and that many bytes. The length is
        // widened to 64 bits so that adding 8 cannot wrap around.
        const auto magic = Little<std::uint32_t>(reader.At(position, 4));
        if ((magic & ~0xFu) == SkippableMagic)
            position += 8 + std::uint64_t{Little<std::uint32_t>(reader.At(position + 4, 4))};
        else if (magic == FrameMagic)
            position = WeighFrame(reader, position);
        else
            throw FormatError("Its data is not Zstandard data.");
    }
    // The last block's content is skipped unread, so data cut off inside it shows only as a
    // position beyond the end.
    if (position == 0 || position > reader.Length())
        throw FormatError("Its data is cut short.");
}

std::unique_ptr<InputStream> OpenZstd(PackageFileStream data, const ZipEntry& entry) {
    return std::make_unique<ZstdEntry>(data, entry.Size);
}

}  // namespace KelvaneDataCore
