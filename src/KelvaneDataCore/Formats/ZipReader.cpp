#include "KelvaneDataCore/Formats/ZipReader.h"

#include <algorithm>
#include <array>

#include <libdeflate.h>
#include <zlib.h>

#include "KelvaneDataCore/Formats/StreamHelpers.h"
#include "KelvaneDataCore/Formats/ZipDirectory.h"
#include "KelvaneDataCore/Formats/ZipMethods.h"
#include "KelvaneDataCore/Foundation/Errors.h"

namespace KelvaneDataCore {
namespace {

constexpr std::uint16_t Stored = 0;
constexpr std::uint16_t Deflated = 8;
constexpr std::uint16_t EncryptedFlag = 1;
constexpr std::uint16_t AesEncrypted = 99;
/// Deflate cannot shrink anything further than this.
constexpr std::uint64_t MaxDeflateRatio = 1032;

std::uint32_t Crc32(std::uint32_t crc, ByteView bytes) {
    return libdeflate_crc32(crc, bytes.data(), bytes.size());
}

/// Why `deflated` does not give exactly `content`, or null.
const char* Inflate(ByteView deflated, ByteSpan content) {
    const std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)> decompressor(
        libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
    if (!decompressor)
        throw std::bad_alloc();
    std::size_t size = 0;
    switch (libdeflate_deflate_decompress(decompressor.get(), deflated.data(), deflated.size(), content.data(),
                                          content.size(), &size)) {
        case LIBDEFLATE_SUCCESS: return size == content.size() ? nullptr : "Its size is not the one stated";
        case LIBDEFLATE_INSUFFICIENT_SPACE: return "Its size is not the one stated";
        default: return "Its data is damaged";
    }
}

}  // namespace

/// Gives exactly the entry's stated size or fails, and tests the checksum at the end.
class ZipReader::EntryStream : public InputStream {
public:
    EntryStream(const ZipReader& reader, const ZipEntry& entry)
        : m_data(reader.Data(entry)),
          m_name(reader.m_name + ": " + entry.FullName),
          m_entry(entry.FullName),
          m_deflated(entry.Method == Deflated),
          // An empty entry is not decompressed: liblzma fails on the empty LZMA data that Python writes for one.
          m_other(entry.Method != Stored && !m_deflated && entry.Size > 0 ? OpenOtherMethod(m_data, entry) : nullptr),
          m_remaining(entry.Size),
          m_crc(entry.Crc),
          m_ended(entry.Size == 0) {  // an empty entry is not inflated, as when it is read whole
        if (m_deflated && inflateInit2(&m_inflater, -MAX_WBITS) != Z_OK)
            throw std::bad_alloc();
    }
    EntryStream(const EntryStream&) = delete;
    EntryStream& operator=(const EntryStream&) = delete;
    ~EntryStream() override {
        if (m_deflated)
            inflateEnd(&m_inflater);
    }

    std::size_t Read(ByteSpan buffer) override {
        if (buffer.empty())
            return 0;
        const std::size_t count = m_deflated ? Inflate(buffer)
                                  : m_other  ? ReadOther(buffer)
                                  : m_ended  ? 0
                                             : m_data.Read(buffer);
        if (count > m_remaining || (count == 0 && m_remaining > 0))
            Fail("Its size is not the one stated");
        m_remaining -= count;
        m_computedCrc = Crc32(m_computedCrc, buffer.first(count));
        if (count == 0 && m_computedCrc != m_crc)
            Fail("Its checksum does not match", true);
        return count;
    }

private:
    std::size_t Inflate(ByteSpan buffer) {
        const ByteSpan wanted = buffer.first(std::min<std::size_t>(buffer.size(), 1 << 30));
        m_inflater.next_out = wanted.data();
        m_inflater.avail_out = static_cast<uInt>(wanted.size());
        while (m_inflater.avail_out == wanted.size() && !m_ended) {
            if (m_inflater.avail_in == 0) {
                m_inflater.next_in = m_input.data();
                m_inflater.avail_in = static_cast<uInt>(m_data.Read(m_input));
                if (m_inflater.avail_in == 0)
                    Fail("Its data is damaged");
            }
            const int result = inflate(&m_inflater, Z_NO_FLUSH);
            m_ended = result == Z_STREAM_END;
            if (result != Z_OK && !m_ended)
                Fail("Its data is damaged");
        }
        return wanted.size() - m_inflater.avail_out;
    }

    std::size_t ReadOther(ByteSpan buffer) {
        try {
            return m_other->Read(buffer);
        } catch (const TooLargeToUnpackError& error) {
            throw TooLargeToUnpackError(m_name + ": " + error.what());
        } catch (const FormatError&) {
            Fail("Its data is damaged");
        }
    }

    std::string Description() const override { return m_name; }

    [[noreturn]] void Fail(const std::string& reason, bool checksumWrong = false) const {
        throw DamagedEntryError(m_name + ": " + reason + ".", m_entry, checksumWrong);
    }

    PackageFileStream m_data;
    std::string m_name;
    std::string m_entry;
    bool m_deflated;
    std::unique_ptr<InputStream> m_other;  ///< for a method that another library reads
    std::uint64_t m_remaining;
    std::uint32_t m_crc;
    std::uint32_t m_computedCrc = 0;
    bool m_ended;
    z_stream m_inflater{};
    std::array<std::uint8_t, 64 << 10> m_input;
};

ZipReader::ZipReader(const std::filesystem::path& path) : ZipReader(PackageFileStream(path), path.string()) {}

ZipReader::ZipReader(const PackageFileStream& stream, std::string name) : m_stream(stream), m_name(std::move(name)) {
    if (m_stream.Length() == 0)
        throw FormatError(m_name + ": The file is empty.");
    m_entries = NamingFile(m_name, [&] { return ReadZipDirectory(m_stream); });
}

const ZipEntry* ZipReader::Find(std::string_view fullName) const {
    const auto found = std::ranges::find(m_entries, fullName, &ZipEntry::FullName);
    return found == m_entries.end() ? nullptr : &*found;
}

void ZipReader::RequireReadable(const ZipEntry& entry) const {
    if ((entry.Flags & EncryptedFlag) || entry.Method == AesEncrypted)
        throw UnreadableEntryError(Describe(entry, "It is encrypted"), "");
    if (entry.Method != Stored && entry.Method != Deflated && !IsOtherReadMethod(entry.Method)) {
        const std::string method = ZipMethodName(entry.Method);
        throw UnreadableEntryError(Describe(entry, "It is compressed with " + method + ", which Kelvane does not read"),
                                   method);
    }
}

void ZipReader::RequireModestMemory(const ZipEntry& entry) const {
    if (!IsOtherReadMethod(entry.Method) || entry.Size == 0)
        return;
    const PackageFileStream data = Data(entry);
    NamingFile(m_name + ": " + entry.FullName, [&] { WeighOtherMethod(data, entry); });
}

PackageFileStream ZipReader::Data(const ZipEntry& entry) const {
    RequireReadable(entry);
    if (entry.Method == Stored && entry.CompressedSize != entry.Size)
        Fail(entry, "Its size is not the one stated");
    if (entry.Method == Deflated && entry.Size / MaxDeflateRatio > entry.CompressedSize)
        Fail(entry, "Its size is impossible");
    return m_stream.Window(entry.DataOffset, entry.CompressedSize);
}

Bytes ZipReader::Read(const ZipEntry& entry, std::uint64_t limit) const {
    PackageFileStream data = Data(entry);
    if (entry.Size > limit)
        throw FormatError(Describe(entry, "It is larger than the " + std::to_string(limit) + " bytes allowed"));
    if (entry.Method != Stored && entry.Method != Deflated)
        return Open(entry)->ReadToEnd(entry.Size);
    Bytes content(entry.Size);
    if (entry.Method == Stored) {
        data.Read(content);
    } else if (entry.Size > 0) {
        // libdeflate is several times as fast as zlib, but needs the entry in one piece.
        Bytes deflated(entry.CompressedSize);
        data.Read(deflated);
        if (const char* problem = Inflate(deflated, content))
            Fail(entry, problem);
    }
    if (Crc32(0, content) != entry.Crc)
        Fail(entry, "Its checksum does not match", true);
    return content;
}

std::unique_ptr<InputStream> ZipReader::Open(const ZipEntry& entry) const {
    return std::make_unique<EntryStream>(*this, entry);
}

std::string ZipReader::Describe(const ZipEntry& entry, const std::string& reason) const {
    return m_name + ": " + entry.FullName + ": " + reason + ".";
}

void ZipReader::Fail(const ZipEntry& entry, const std::string& reason, bool checksumWrong) const {
    throw DamagedEntryError(Describe(entry, reason), entry.FullName, checksumWrong);
}

}  // namespace KelvaneDataCore
