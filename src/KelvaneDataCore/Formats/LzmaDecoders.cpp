// LZMA and XZ entries, which liblzma unpacks.
#include <algorithm>
#include <array>
#include <optional>

#include <lzma.h>

#include "KelvaneDataCore/Formats/DecodingMemory.h"
#include "KelvaneDataCore/Formats/StreamHelpers.h"
#include "KelvaneDataCore/Formats/ZipDecoders.h"
#include "KelvaneDataCore/Formats/ZipReader.h"
#include "KelvaneDataCore/Foundation/Errors.h"

namespace KelvaneDataCore {
namespace {

/// One liblzma stream over the entry's data.
class LzmaStream : public InputStream {
public:
    explicit LzmaStream(PackageFileStream data) : m_input(std::move(data)) {}
    LzmaStream(const LzmaStream&) = delete;
    LzmaStream& operator=(const LzmaStream&) = delete;
    ~LzmaStream() override { lzma_end(&m_stream); }

    std::size_t Read(ByteSpan buffer) override {
        if (!m_reserved)
            Start();
        m_stream.next_out = buffer.data();
        m_stream.avail_out = buffer.size();
        while (m_stream.avail_out == buffer.size() && !m_ended) {
            const ByteView input = m_input.Available();
            m_stream.next_in = input.data();
            m_stream.avail_in = input.size();
            const lzma_ret result = lzma_code(&m_stream, input.empty() ? LZMA_FINISH : LZMA_RUN);
            m_input.Consume(input.size() - m_stream.avail_in);
            m_ended = result == LZMA_STREAM_END;
            if (result != LZMA_OK && !m_ended)
                Refuse(result);
        }
        return buffer.size() - m_stream.avail_out;
    }

protected:
    /// Reads what the decoder needs to know, then reserves its memory and sets it up.
    virtual void Start() = 0;
    [[noreturn]] virtual void Refuse(lzma_ret result) const { throw FormatError(ErrorText(result)); }

    static const char* ErrorText(lzma_ret result) {
        return result == LZMA_MEM_ERROR ? "There is not enough memory to unpack it." : "Its data is damaged.";
    }

    CompressedInput m_input;
    lzma_stream m_stream = LZMA_STREAM_INIT;
    std::optional<DecodingMemory::Reservation> m_reserved;
    bool m_ended = false;
};

/// A raw LZMA stream, which may end with a marker. The dictionary is never made larger than the content, which is
/// all it can ever hold, nor larger than one file is given; the data of an honest stream never reaches further back
/// than that, and any that does is refused by liblzma, which never reads outside the dictionary it was given.
class LzmaEntry : public LzmaStream {
public:
    using Properties = std::array<std::uint8_t, 5>;

    /// Without `properties`, they are read from the start of the data as zip writes them: after a version and their
    /// size.
    LzmaEntry(PackageFileStream data, std::uint64_t size, std::optional<Properties> properties = {})
        : LzmaStream(std::move(data)), m_size(size), m_properties(properties) {}

private:
    void Start() override {
        if (!m_properties) {
            std::array<std::uint8_t, 4> header{};  // a version, then the size of the properties
            m_input.Take(header);
            if (header[2] != std::tuple_size_v<Properties> || header[3] != 0)
                throw FormatError("Its LZMA header is damaged.");
            m_input.Take(m_properties.emplace());
        }
        Corvel::IO::ByteReader fields(*m_properties);
        lzma_options_lzma options{};
        const auto properties = fields.ReadValue<std::uint8_t>();
        options.lc = properties % 9;
        options.lp = properties / 9 % 5;
        options.pb = properties / 45;
        if (options.pb > LZMA_PB_MAX || options.lc + options.lp > LZMA_LCLP_MAX)
            throw FormatError("Its LZMA properties are damaged.");
        m_statedDictionary = fields.ReadValue<std::uint32_t>();
        options.dict_size = static_cast<std::uint32_t>(std::max<std::uint64_t>(
            LZMA_DICT_SIZE_MIN, std::min({std::uint64_t{m_statedDictionary}, m_size, DecodingMemory::MaxWindow})));
        options.ext_flags = LZMA_LZMA1EXT_ALLOW_EOPM;
        options.ext_size_low = static_cast<std::uint32_t>(m_size);
        options.ext_size_high = static_cast<std::uint32_t>(m_size >> 32);
        const std::array<lzma_filter, 2> filters{{{LZMA_FILTER_LZMA1EXT, &options}, {LZMA_VLI_UNKNOWN, nullptr}}};
        m_window = options.dict_size;
        m_reserved.emplace(lzma_raw_decoder_memusage(filters.data()));
        if (const lzma_ret result = lzma_raw_decoder(&m_stream, filters.data()); result != LZMA_OK)
            throw FormatError(ErrorText(result));
    }

    /// Data that reaches further back than a window cut down from what its header asks for needed all of that.
    [[noreturn]] void Refuse(lzma_ret result) const override {
        const std::uint64_t needed = std::min<std::uint64_t>(m_statedDictionary, m_size);
        if (result == LZMA_DATA_ERROR && needed > m_window && m_stream.total_out > m_window) {
            RequireModestWindow("dictionary", needed);
        }
        LzmaStream::Refuse(result);
    }

    std::uint64_t m_size;
    std::optional<Properties> m_properties;
    std::uint32_t m_statedDictionary = 0;
    std::uint64_t m_window = 0;
};

/// A raw LZMA2 stream, its dictionary cut down as an LZMA entry's is.
class Lzma2Entry : public LzmaStream {
public:
    Lzma2Entry(PackageFileStream data, std::uint8_t properties, std::uint64_t size)
        : LzmaStream(std::move(data)), m_properties(properties), m_size(size) {}

private:
    void Start() override {
        lzma_options_lzma options{};
        options.dict_size = static_cast<std::uint32_t>(std::max<std::uint64_t>(
            LZMA_DICT_SIZE_MIN, std::min({Lzma2Dictionary(m_properties), m_size, DecodingMemory::MaxWindow})));
        const std::array<lzma_filter, 2> filters{{{LZMA_FILTER_LZMA2, &options}, {LZMA_VLI_UNKNOWN, nullptr}}};
        m_reserved.emplace(lzma_raw_decoder_memusage(filters.data()));
        if (const lzma_ret result = lzma_raw_decoder(&m_stream, filters.data()); result != LZMA_OK)
            throw FormatError(ErrorText(result));
    }

    std::uint8_t m_properties;
    std::uint64_t m_size;
};

/// Any number of XZ streams one after another. Their blocks are weighed by their headers before any is unpacked, as at
/// load; liblzma's own limit on the memory they take stays, for whatever the headers could not tell.
class XzEntry : public LzmaStream {
public:
    XzEntry(const PackageFileStream& data, std::uint64_t size) : LzmaStream(data), m_data(data), m_size(size) {}

private:
    static constexpr std::uint64_t MemoryLimit = DecodingMemory::MaxWindow + DecodingMemory::MaxOverhead;

    void Start() override {
        WeighXz(m_data);
        // The dictionary is allocated as the header says, within the limit, and filled only as far as the content.
        m_reserved.emplace(std::min(m_size, DecodingMemory::MaxWindow) + DecodingMemory::MaxOverhead);
        if (const lzma_ret result = lzma_stream_decoder(&m_stream, MemoryLimit, LZMA_CONCATENATED); result != LZMA_OK)
            throw FormatError(ErrorText(result));
    }

    [[noreturn]] void Refuse(lzma_ret result) const override {
        if (result == LZMA_MEMLIMIT_ERROR) {
            throw TooLargeToUnpackError("It needs " + MemoryText(lzma_memusage(&m_stream)) +
                                        " to unpack, more than the " + MemoryText(MemoryLimit) +
                                        " that Kelvane gives one file's dictionary and tables together.");
        }
        LzmaStream::Refuse(result);
    }

    PackageFileStream m_data;
    std::uint64_t m_size;
};

constexpr std::size_t XzHeaderSize = LZMA_STREAM_HEADER_SIZE;

std::uint64_t Padded(std::uint64_t size) {
    return (size + 3) & ~std::uint64_t{3};
}

/// One of the numbers of an XZ index, seven bits a byte, the lowest first.
std::uint64_t ReadVli(HeaderReader& reader, std::uint64_t& position, std::uint64_t end) {
    std::uint64_t number = 0;
    for (unsigned shift = 0; shift < 63; shift += 7) {
        if (position >= end)
            break;
        const std::uint8_t byte = reader.At(position++, 1)[0];
        number |= std::uint64_t{byte & 0x7Fu} << shift;
        if (!(byte & 0x80))
            return number;
    }
    throw FormatError("Its XZ index is damaged.");
}

/// The sizes of a stream's blocks, as its index lists them.
class XzIndex {
public:
    XzIndex(HeaderReader& reader, std::uint64_t start, std::uint64_t end)
        : m_reader(reader), m_position(start), m_end(end) {
        if (m_reader.At(m_position++, 1)[0] != 0)
            throw FormatError("Its XZ index is damaged.");
        m_remaining = ReadVli(m_reader, m_position, m_end);
    }

    /// The size in the stream of the next block, with its padding; nothing after the last.
    std::optional<std::uint64_t> Next() {
        if (m_remaining == 0)
            return std::nullopt;
        --m_remaining;
        const std::uint64_t unpadded = ReadVli(m_reader, m_position, m_end);
        ReadVli(m_reader, m_position, m_end);  // its size unpacked
        if (unpadded == 0 || unpadded > LZMA_VLI_MAX)
            throw FormatError("Its XZ index is damaged.");
        return Padded(unpadded);
    }

private:
    HeaderReader& m_reader;
    std::uint64_t m_position;
    std::uint64_t m_end;
    std::uint64_t m_remaining = 0;
};

/// The filters of the block whose header begins at `position`, weighed.
void WeighXzBlock(HeaderReader& reader, std::uint64_t position, lzma_check check) {
    std::array<lzma_filter, LZMA_FILTERS_MAX + 1> filters{};
    lzma_block block{};
    block.version = 1;
    block.check = check;
    block.filters = filters.data();
    block.header_size = lzma_block_header_size_decode(reader.At(position, 1)[0]);
    if (reader.At(position, 1)[0] == 0 ||
        lzma_block_header_decode(&block, nullptr, reader.At(position, block.header_size).data()) != LZMA_OK)
        throw FormatError("Its XZ block header is damaged.");
    const std::unique_ptr<lzma_filter, void (*)(lzma_filter*)> owned(
        filters.data(), [](lzma_filter* all) { lzma_filters_free(all, nullptr); });
    for (const lzma_filter& filter : filters) {
        if (filter.id == LZMA_FILTER_LZMA2 || filter.id == LZMA_FILTER_LZMA1 || filter.id == LZMA_FILTER_LZMA1EXT)
            RequireModestWindow("dictionary", static_cast<const lzma_options_lzma*>(filter.options)->dict_size);
    }
}

/// The stream that ends at `end`, from its footer back to its header; where it begins.
std::uint64_t WeighXzStream(HeaderReader& reader, std::uint64_t end) {
    lzma_stream_flags footer{};
    if (end < 2 * XzHeaderSize ||
        lzma_stream_footer_decode(&footer, reader.At(end - XzHeaderSize, XzHeaderSize, true).data()) != LZMA_OK)
        throw FormatError("Its XZ stream footer is damaged.");
    const std::uint64_t indexEnd = end - XzHeaderSize;
    if (footer.backward_size > indexEnd - XzHeaderSize)
        throw FormatError("Its XZ index is damaged.");
    const std::uint64_t indexStart = indexEnd - footer.backward_size;

    std::uint64_t blocks = 0;
    XzIndex sizes(reader, indexStart, indexEnd);
    while (const std::optional<std::uint64_t> size = sizes.Next()) {
        blocks += *size;
        if (blocks > indexStart - XzHeaderSize)
            throw FormatError("Its XZ index is damaged.");
    }
    const std::uint64_t start = indexStart - blocks - XzHeaderSize;
    lzma_stream_flags header{};
    if (lzma_stream_header_decode(&header, reader.At(start, XzHeaderSize).data()) != LZMA_OK ||
        lzma_stream_flags_compare(&header, &footer) != LZMA_OK)
        throw FormatError("Its XZ stream header is damaged.");

    std::uint64_t block = start + XzHeaderSize;
    XzIndex again(reader, indexStart, indexEnd);
    while (const std::optional<std::uint64_t> size = again.Next()) {
        WeighXzBlock(reader, block, header.check);
        block += *size;
    }
    return start;
}

}  // namespace

void WeighXz(const PackageFileStream& data) {
    HeaderReader reader(data);
    // From the end back, as only the index at the end of a stream says where its blocks lie; streams may be followed
    // by padding, four zero bytes at a time.
    if (reader.Length() == 0)
        throw FormatError("Its data is cut short.");
    for (std::uint64_t end = reader.Length(); end > 0;) {
        if (end % 4 != 0)
            throw FormatError("Its XZ data is damaged.");
        const ByteView last = reader.At(end - 4, 4, true);
        if (!std::ranges::all_of(last, [](std::uint8_t byte) { return byte == 0; }))
            end = WeighXzStream(reader, end);
        else if ((end -= 4) == 0)
            throw FormatError("Its XZ data is damaged.");
    }
}

std::unique_ptr<InputStream> OpenLzma(PackageFileStream data, const ZipEntry& entry) {
    return std::make_unique<LzmaEntry>(std::move(data), entry.Size);
}

std::unique_ptr<InputStream> OpenRawLzma(PackageFileStream data, ByteView properties, std::uint64_t size) {
    LzmaEntry::Properties given{};
    if (properties.size() != given.size())
        throw FormatError("Its LZMA properties are damaged.");
    std::ranges::copy(properties, given.begin());
    return std::make_unique<LzmaEntry>(std::move(data), size, given);
}

std::unique_ptr<InputStream> OpenRawLzma2(PackageFileStream data, std::uint8_t properties, std::uint64_t size) {
    return std::make_unique<Lzma2Entry>(std::move(data), properties, size);
}

std::uint64_t Lzma2Dictionary(std::uint8_t properties) {
    if (properties > 40)
        throw FormatError("Its LZMA2 properties are damaged.");
    return properties == 40 ? 0xFFFF'FFFF : (std::uint64_t{2} | (properties & 1)) << (properties / 2 + 11);
}

std::unique_ptr<InputStream> OpenXz(PackageFileStream data, const ZipEntry& entry) {
    return std::make_unique<XzEntry>(data, entry.Size);
}

}  // namespace KelvaneDataCore
