// PPMd entries, which libarchive unpacks.
#include <array>
#include <cstring>
#include <limits>
#include <optional>

#include <archive.h>
#include <archive_entry.h>

#include "KelvaneDataCore/Formats/DecodingMemory.h"
#include "KelvaneDataCore/Formats/ZipDecoders.h"
#include "KelvaneDataCore/Formats/ZipReader.h"
#include "KelvaneDataCore/Foundation/Errors.h"

namespace KelvaneDataCore {
namespace {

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
        m_reserved.emplace(WeighPpmd(m_data) + (1 << 20));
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

std::uint64_t WeighPpmd(const PackageFileStream& data) {
    HeaderReader reader(data);
    const auto parameters = reader.At(0, 2);
    const std::uint64_t model = ((parameters[0] >> 4 | (parameters[1] & 0x0F) << 4) + std::uint64_t{1}) << 20;
    RequireModestWindow("model", model);
    return model;
}

std::unique_ptr<InputStream> OpenPpmd(PackageFileStream data, const ZipEntry& entry) {
    return std::make_unique<PpmdStream>(std::move(data), entry);
}

}  // namespace KelvaneDataCore
