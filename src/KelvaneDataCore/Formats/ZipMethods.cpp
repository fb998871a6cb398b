#include "KelvaneDataCore/Formats/ZipMethods.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <optional>
#include <utility>

#include <archive.h>
#include <archive_entry.h>

#include "KelvaneDataCore/Formats/DecodingMemory.h"
#include "KelvaneDataCore/Formats/ZipDecoders.h"
#include "KelvaneDataCore/Formats/ZipReader.h"
#include "KelvaneDataCore/Foundation/Errors.h"

namespace KelvaneDataCore {
namespace {

constexpr std::array<std::pair<std::uint16_t, const char*>, 20> MethodNames{{
    {0, "Store"},  {1, "Shrink"},  {2, "Reduce"},     {3, "Reduce"},    {4, "Reduce"},
    {5, "Reduce"}, {6, "Implode"}, {8, "Deflate"},    {9, "Deflate64"}, {10, "PKWARE DCL Implode"},
    {12, "BZip2"}, {14, "LZMA"},   {18, "IBM TERSE"}, {19, "IBM LZ77"}, {93, "Zstandard"},
    {94, "MP3"},   {95, "XZ"},     {96, "JPEG"},      {97, "WavPack"},  {98, "PPMd"},
}};

using Opener = std::unique_ptr<InputStream> (*)(PackageFileStream, const ZipEntry&);
constexpr std::array<std::pair<std::uint16_t, Opener>, 5> OtherReadMethods{{
    {12, OpenBzip2},
    {14, OpenLzma},
    {93, OpenZstd},
    {95, OpenXz},
    {98, OpenPpmd},
}};

template <class Number>
void Append(Bytes& bytes, Number value) {
    const auto at = bytes.size();
    bytes.resize(at + sizeof value);
    std::memcpy(bytes.data() + at, &value, sizeof value);
}

/// A local header for the entry alone, so that libarchive's streaming zip reader unpacks its data as it follows.
Bytes LocalHeader(const ZipEntry& entry) {
    constexpr std::uint32_t InZip64 = std::numeric_limits<std::uint32_t>::max();
    const bool zip64 = entry.Size >= InZip64 || entry.CompressedSize >= InZip64;
    Bytes header;
    Append<std::uint32_t>(header, 0x04034b50);
    Append<std::uint16_t>(header, 63);
    Append<std::uint16_t>(header, 0);
    Append<std::uint16_t>(header, entry.Method);
    Append<std::uint32_t>(header, 0);  // time and date
    Append<std::uint32_t>(header, entry.Crc);
    Append<std::uint32_t>(header, zip64 ? InZip64 : static_cast<std::uint32_t>(entry.CompressedSize));
    Append<std::uint32_t>(header, zip64 ? InZip64 : static_cast<std::uint32_t>(entry.Size));
    Append<std::uint16_t>(header, 1);
    Append<std::uint16_t>(header, zip64 ? 20 : 0);
    header.push_back('x');
    if (zip64) {
        Append<std::uint16_t>(header, 1);
        Append<std::uint16_t>(header, 16);
        Append<std::uint64_t>(header, entry.Size);
        Append<std::uint64_t>(header, entry.CompressedSize);
    }
    return header;
}

/// PPMd, which only libarchive reads. Its model takes all the memory its header names, from the first byte on, and
/// cannot be cut down without unpacking something else: a model larger than one file is given is refused.
class PpmdStream : public InputStream {
public:
    PpmdStream(PackageFileStream data, const ZipEntry& entry) : m_data(std::move(data)), m_header(LocalHeader(entry)) {}

    std::size_t Read(ByteSpan buffer) override {
        if (!m_reserved)
            Start();
        const la_ssize_t count = archive_read_data(m_archive.get(), buffer.data(), buffer.size());
        if (count < 0)
            Fail();
        return static_cast<std::size_t>(count);
    }

private:
    void Start() {
        const Bytes parameters = m_data.Window(0, 2).ReadToEnd(2);
        const std::uint64_t model = ((parameters[0] >> 4 | (parameters[1] & 0x0F) << 4) + std::uint64_t{1}) << 20;
        if (model > DecodingMemory::MaxWindow) {
            throw TooLargeToUnpackError("It needs a model of " + MemoryText(model) + ", more than the " +
                                        MemoryText(DecodingMemory::MaxWindow) + " that Kelvane gives one file.");
        }
        m_reserved.emplace(model + (1 << 20));
        if (!m_archive)
            throw std::bad_alloc();
        archive_read_support_format_zip_streamable(m_archive.get());
        archive_read_set_callback_data(m_archive.get(), this);
        archive_read_set_read_callback(m_archive.get(), OnRead);
        archive_entry* header = nullptr;
        if (archive_read_open1(m_archive.get()) != ARCHIVE_OK ||
            archive_read_next_header(m_archive.get(), &header) != ARCHIVE_OK)
            Fail();
    }

    [[noreturn]] void Fail() const {
        const char* reason = archive_error_string(m_archive.get());
        throw FormatError(reason ? reason : "The data is damaged.");
    }

    static la_ssize_t OnRead(archive* handle, void* self, const void** block) {
        auto& stream = *static_cast<PpmdStream*>(self);
        if (!stream.m_headerGiven) {
            stream.m_headerGiven = true;
            *block = stream.m_header.data();
            return static_cast<la_ssize_t>(stream.m_header.size());
        }
        try {
            *block = stream.m_block.data();
            return static_cast<la_ssize_t>(stream.m_data.Read(stream.m_block));
        } catch (const std::exception& error) {
            archive_set_error(handle, EIO, "%s", error.what());
            return ARCHIVE_FATAL;
        }
    }

    PackageFileStream m_data;
    Bytes m_header;
    bool m_headerGiven = false;
    Bytes m_block = Bytes(64 << 10);
    std::optional<DecodingMemory::Reservation> m_reserved;
    std::unique_ptr<archive, decltype(&archive_read_free)> m_archive{archive_read_new(), archive_read_free};
};

}  // namespace

std::string ZipMethodName(std::uint16_t method) {
    const auto* known = std::ranges::find(MethodNames, method, &std::pair<std::uint16_t, const char*>::first);
    return known != MethodNames.end() ? known->second : std::to_string(method);
}

bool IsOtherReadMethod(std::uint16_t method) {
    return std::ranges::find(OtherReadMethods, method, &std::pair<std::uint16_t, Opener>::first) !=
           OtherReadMethods.end();
}

std::unique_ptr<InputStream> OpenOtherMethod(PackageFileStream data, const ZipEntry& entry) {
    const auto* method = std::ranges::find(OtherReadMethods, entry.Method, &std::pair<std::uint16_t, Opener>::first);
    if (method == OtherReadMethods.end())
        throw std::logic_error(ZipMethodName(entry.Method) + " is not read here.");
    return method->second(std::move(data), entry);
}

std::unique_ptr<InputStream> OpenPpmd(PackageFileStream data, const ZipEntry& entry) {
    return std::make_unique<PpmdStream>(std::move(data), entry);
}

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
