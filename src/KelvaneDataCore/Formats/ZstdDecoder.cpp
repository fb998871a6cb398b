// Zstandard entries.
#include <algorithm>
#include <optional>

#include <zstd.h>
#include <zstd_errors.h>

#include "KelvaneDataCore/Formats/DecodingMemory.h"
#include "KelvaneDataCore/Formats/ZipDecoders.h"
#include "KelvaneDataCore/Formats/ZipReader.h"
#include "KelvaneDataCore/Foundation/Errors.h"

namespace KelvaneDataCore {
namespace {

/// Any number of frames one after another, each with a window of at most what one file is given.
class ZstdEntry : public InputStream {
public:
    ZstdEntry(PackageFileStream data, std::uint64_t size) : m_input(std::move(data)), m_size(size) {}

    std::size_t Read(ByteSpan buffer) override {
        if (!m_context)
            Start();
        ZSTD_outBuffer output{buffer.data(), buffer.size(), 0};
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
            m_inFrame = result != 0;
        }
        return output.pos;
    }

private:
    static constexpr int MaxWindowLog = 26;
    static_assert(std::uint64_t{1} << MaxWindowLog == DecodingMemory::MaxWindow);

    void Start() {
        // The window is filled only as far as the content goes.
        m_reserved.emplace(std::min(m_size, DecodingMemory::MaxWindow) + DecodingMemory::MaxOverhead);
        m_context.reset(ZSTD_createDCtx());
        if (!m_context || ZSTD_isError(ZSTD_DCtx_setParameter(m_context.get(), ZSTD_d_windowLogMax, MaxWindowLog)))
            throw std::bad_alloc();
    }

    [[noreturn]] void Refuse(std::size_t result) const {
        if (ZSTD_getErrorCode(result) == ZSTD_error_frameParameter_windowTooLarge) {
            throw TooLargeToUnpackError("It needs a window of more than " + MemoryText(DecodingMemory::MaxWindow) +
                                        ", which is all that Kelvane gives one file.");
        }
        if (ZSTD_getErrorCode(result) == ZSTD_error_memory_allocation)
            throw std::bad_alloc();
        throw FormatError("Its data is damaged.");
    }

    CompressedInput m_input;
    std::uint64_t m_size;
    std::optional<DecodingMemory::Reservation> m_reserved;
    std::unique_ptr<ZSTD_DCtx, decltype(&ZSTD_freeDCtx)> m_context{nullptr, ZSTD_freeDCtx};
    bool m_inFrame = false;
};

}  // namespace

std::unique_ptr<InputStream> OpenZstd(PackageFileStream data, const ZipEntry& entry) {
    return std::make_unique<ZstdEntry>(std::move(data), entry.Size);
}

}  // namespace KelvaneDataCore
