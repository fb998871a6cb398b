#include "KelvaneDataCore/Formats/ZipReader.h"

#include <algorithm>
#include <mutex>

#include <libdeflate.h>
#include <zip.h>

#include "KelvaneDataCore/Formats/Crc.h"
#include "KelvaneDataCore/Formats/ZipHandle.h"

namespace KelvaneDataCore {
namespace {

/// Deflate cannot shrink anything further than this.
constexpr std::uint64_t MaxDeflateRatio = 1032;

zip_stat_t Stat(const ZipHandle& handle, std::size_t index) {
    zip_stat_t stat;
    if (zip_stat_index(handle.Get(), index, 0, &stat) != 0)
        handle.Fail();
    return stat;
}

bool Inflate(ByteView deflated, ByteSpan content) {
    const std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)> decompressor(
        libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
    if (!decompressor)
        throw std::bad_alloc();
    return libdeflate_deflate_decompress(decompressor.get(), deflated.data(), deflated.size(), content.data(),
                                         content.size(), nullptr) == LIBDEFLATE_SUCCESS;
}

}  // namespace

/// A libzip handle serves one reader at a time, so there are as many as were ever needed at once.
class ZipReader::HandlePool : public std::enable_shared_from_this<HandlePool> {
public:
    HandlePool(PackageFileStream stream, std::string name) : m_stream(std::move(stream)), m_name(std::move(name)) {}

    std::uint64_t ArchiveLength() const { return m_stream.Length(); }

    /// The handle returns to the pool with its last owner.
    std::shared_ptr<ZipHandle> Borrow() {
        std::unique_ptr<ZipHandle> handle = TakeIdle();
        if (!handle)
            handle = std::make_unique<ZipHandle>(m_stream, nullptr, m_name);
        return {handle.release(), [pool = shared_from_this()](ZipHandle* returned) {
                    const std::scoped_lock lock(pool->m_lock);
                    pool->m_idle.emplace_back(returned);
                }};
    }

private:
    std::unique_ptr<ZipHandle> TakeIdle() {
        const std::scoped_lock lock(m_lock);
        if (m_idle.empty())
            return nullptr;
        std::unique_ptr<ZipHandle> handle = std::move(m_idle.back());
        m_idle.pop_back();
        return handle;
    }

    const PackageFileStream m_stream;
    const std::string m_name;
    std::mutex m_lock;
    std::vector<std::unique_ptr<ZipHandle>> m_idle;
};

class ZipReader::EntryStream : public InputStream {
public:
    /// Gives exactly `size` bytes or fails.
    EntryStream(std::shared_ptr<ZipHandle> handle, const ZipEntry& entry, std::uint64_t size, zip_flags_t flags)
        : m_handle(std::move(handle)),
          m_name(entry.FullName),
          m_remaining(size),
          m_file(zip_fopen_index(m_handle->Get(), entry.Index, flags), zip_fclose) {
        if (!m_file)
            Fail(zip_strerror(m_handle->Get()));
    }

    std::size_t Read(ByteSpan buffer) override {
        const zip_int64_t count = zip_fread(m_file.get(), buffer.data(), buffer.size());
        if (count < 0)
            Fail(zip_file_strerror(m_file.get()));
        // libzip lets a deflated entry be longer or shorter than it claims.
        if (static_cast<std::uint64_t>(count) > m_remaining || (count == 0 && m_remaining > 0))
            Fail("Its size is not the one stated");
        m_remaining -= count;
        return count;
    }

    [[noreturn]] void Fail(const std::string& reason) const { m_handle->Fail((m_name + ": " + reason).c_str()); }

private:
    std::shared_ptr<ZipHandle> m_handle;
    std::string m_name;
    std::uint64_t m_remaining;
    std::unique_ptr<zip_file_t, decltype(&zip_fclose)> m_file;
};

ZipReader::ZipReader(const std::filesystem::path& path) : ZipReader(PackageFileStream(path), path.string()) {}

ZipReader::ZipReader(const PackageFileStream& stream, std::string name)
    : m_handles(std::make_shared<HandlePool>(stream, std::move(name))) {
    const auto handle = m_handles->Borrow();
    const auto count = static_cast<std::size_t>(zip_get_num_entries(handle->Get(), 0));
    m_entries.reserve(count);
    for (std::size_t index = 0; index < count; ++index) {
        const zip_stat_t stat = Stat(*handle, index);
        m_entries.push_back({index, stat.name, stat.size, stat.mtime});
    }
}

const ZipEntry* ZipReader::Find(std::string_view fullName) const {
    const auto found = std::ranges::find(m_entries, fullName, &ZipEntry::FullName);
    return found == m_entries.end() ? nullptr : &*found;
}

Bytes ZipReader::Read(const ZipEntry& entry, std::uint64_t limit) const {
    const auto handle = m_handles->Borrow();
    const zip_stat_t stat = Stat(*handle, entry.Index);
    // libdeflate is several times as fast as the zlib inside libzip, but needs the entry in one piece.
    const bool inflateHere = stat.comp_method == ZIP_CM_DEFLATE && stat.size > 0 && stat.comp_size > 0;
    EntryStream stream(handle, entry, inflateHere ? stat.comp_size : stat.size, inflateHere ? ZIP_FL_COMPRESSED : 0);
    if (stat.size > limit)
        stream.Fail("It is larger than the " + std::to_string(limit) + " bytes allowed");
    if (!inflateHere)
        return stream.ReadToEnd(limit);

    if (stat.comp_size > m_handles->ArchiveLength() || stat.size / MaxDeflateRatio > stat.comp_size)
        stream.Fail("Its size is impossible");
    Bytes deflated(stat.comp_size);
    deflated.resize(stream.Read(deflated));
    Bytes content(stat.size);
    if (!Inflate(deflated, content) || CRC32::Hash(content) != stat.crc)
        stream.Fail("Its data is damaged");
    return content;
}

std::unique_ptr<InputStream> ZipReader::Open(const ZipEntry& entry) const {
    return std::make_unique<EntryStream>(m_handles->Borrow(), entry, entry.Size, 0);
}

}  // namespace KelvaneDataCore
