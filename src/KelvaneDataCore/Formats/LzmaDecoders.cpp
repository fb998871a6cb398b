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
            throw TooLargeToUnpackError("It needs a dictionary of " + MemoryText(needed) + ", more than the " +
                                        MemoryText(DecodingMemory::MaxWindow) + " that Kelvane gives one file.");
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

/// Any number of XZ streams one after another, with their own limit on the memory they take.
class XzEntry : public LzmaStream {
public:
    XzEntry(PackageFileStream data, std::uint64_t size) : LzmaStream(std::move(data)), m_size(size) {}

private:
    static constexpr std::uint64_t MemoryLimit = DecodingMemory::MaxWindow + DecodingMemory::MaxOverhead;

    void Start() override {
        // The dictionary is allocated as the header says, within the limit, and filled only as far as the content.
        m_reserved.emplace(std::min(m_size, DecodingMemory::MaxWindow) + DecodingMemory::MaxOverhead);
        if (const lzma_ret result = lzma_stream_decoder(&m_stream, MemoryLimit, LZMA_CONCATENATED); result != LZMA_OK)
            throw FormatError(ErrorText(result));
    }

    [[noreturn]] void Refuse(lzma_ret result) const override {
        if (result == LZMA_MEMLIMIT_ERROR) {
            throw TooLargeToUnpackError("It needs " + MemoryText(lzma_memusage(&m_stream)) +
                                        " to unpack, more than the " + MemoryText(MemoryLimit) +
                                        " that Kelvane gives one file.");
        }
        LzmaStream::Refuse(result);
    }

    std::uint64_t m_size;
};

}  // namespace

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
    return std::make_unique<XzEntry>(std::move(data), entry.Size);
}

}  // namespace KelvaneDataCore
