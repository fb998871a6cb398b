// BZip2 entries.
#include <optional>

#include <bzlib.h>

#include "KelvaneDataCore/Formats/DecodingMemory.h"
#include "KelvaneDataCore/Formats/ZipDecoders.h"
#include "KelvaneDataCore/Foundation/Errors.h"

namespace KelvaneDataCore {
namespace {

/// Any number of streams one after another, as parallel compressors write them. Whatever a header says, a stream
/// takes at most the memory of its largest block size.
class Bzip2Entry : public InputStream {
public:
    explicit Bzip2Entry(PackageFileStream data) : m_input(std::move(data)) {}
    Bzip2Entry(const Bzip2Entry&) = delete;
    Bzip2Entry& operator=(const Bzip2Entry&) = delete;
    ~Bzip2Entry() override { End(); }

    std::size_t Read(ByteSpan buffer) override {
        if (!m_reserved)
            m_reserved.emplace(MemoryOfLargestBlocks);
        m_stream.next_out = reinterpret_cast<char*>(buffer.data());
        m_stream.avail_out = static_cast<unsigned>(std::min<std::size_t>(buffer.size(), 1 << 30));
        const unsigned wanted = m_stream.avail_out;
        while (m_stream.avail_out == wanted) {
            if (!m_started) {
                if (m_input.AtEnd())
                    break;
                if (BZ2_bzDecompressInit(&m_stream, 0, 0) != BZ_OK)
                    throw std::bad_alloc();
                m_started = true;
            }
            const ByteView input = m_input.Available();
            if (input.empty())
                throw FormatError("Its data is cut short.");
            m_stream.next_in = const_cast<char*>(reinterpret_cast<const char*>(input.data()));
            m_stream.avail_in = static_cast<unsigned>(input.size());
            const int result = BZ2_bzDecompress(&m_stream);
            m_input.Consume(input.size() - m_stream.avail_in);
            if (result == BZ_MEM_ERROR)
                throw std::bad_alloc();
            if (result != BZ_OK && result != BZ_STREAM_END)
                throw FormatError("Its data is damaged.");
            if (result == BZ_STREAM_END)
                End();
            m_anyStream = true;
        }
        if (!m_anyStream)
            throw FormatError("Its data is cut short.");
        return wanted - m_stream.avail_out;
    }

private:
    /// What libbz2 allocates for blocks of 900 kB, the largest there are, and its tables.
    static constexpr std::uint64_t MemoryOfLargestBlocks = 4 << 20;

    void End() {
        if (m_started)
            BZ2_bzDecompressEnd(&m_stream);
        m_started = false;
    }

    CompressedInput m_input;
    std::optional<DecodingMemory::Reservation> m_reserved;
    bz_stream m_stream{};
    bool m_started = false;
    bool m_anyStream = false;
};

}  // namespace

std::unique_ptr<InputStream> OpenBzip2(PackageFileStream data, const ZipEntry&) {
    return std::make_unique<Bzip2Entry>(std::move(data));
}

}  // namespace KelvaneDataCore
