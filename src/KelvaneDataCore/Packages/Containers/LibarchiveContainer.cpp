#include "KelvaneDataCore/Packages/Containers/LibarchiveContainer.h"

#include <cerrno>
#include <clocale>
#include <functional>
#include <optional>

#include <archive.h>
#include <archive_entry.h>
#include <libdeflate.h>

#include "KelvaneDataCore/Formats/DecodingMemory.h"
#include "KelvaneDataCore/Foundation/Errors.h"

namespace KelvaneDataCore {
namespace {

/// libarchive gives names in the encoding of the thread's locale, and drops those that do not fit it.
class Utf8Locale {
public:
    Utf8Locale() {
        static const locale_t utf8 = ::newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
        m_previous = ::uselocale(utf8);
    }
    Utf8Locale(const Utf8Locale&) = delete;
    Utf8Locale& operator=(const Utf8Locale&) = delete;
    ~Utf8Locale() { ::uselocale(m_previous); }

private:
    locale_t m_previous;
};

class LibarchivePass : public SequentialContainer::Pass {
public:
    /// How the pass gets past the content of a file that is not read to its end.
    enum class Skip { ByLibarchive, ByUnpacking };

    /// With `memory`, that much of the memory shared by unpacking is held for as long as the pass lives.
    LibarchivePass(PackageFileStream content, const std::optional<RarHeaders>& rar, Skip skip,
                   std::optional<std::uint64_t> memory)
        : m_content(std::move(content)), m_unpacksThrough(skip == Skip::ByUnpacking) {
        if (!m_archive)
            throw std::bad_alloc();
        if (memory)
            m_reserved.emplace(*memory);
        if (rar) {
            m_checksums = rar->Checksums;
            (rar->IsVersion5 ? archive_read_support_format_rar5 : archive_read_support_format_rar)(m_archive.get());
        } else {
            archive_read_support_format_7zip(m_archive.get());
        }
        archive_read_set_callback_data(m_archive.get(), this);
        archive_read_set_read_callback(m_archive.get(), OnRead);
        archive_read_set_seek_callback(m_archive.get(), OnSeek);
        archive_read_set_skip_callback(m_archive.get(), OnSkip);
        if (archive_read_open1(m_archive.get()) != ARCHIVE_OK)
            Fail();
    }

    /// Moves to the next file; nothing after the last. A link is passed over, and named to `skippedLink` when that is
    /// given.
    std::optional<Container::Item> Advance(const std::function<void(const char* name)>& skippedLink = {},
                                           const std::function<void()>& checkpoint = {}) {
        const Utf8Locale locale;
        while (true) {
            if (m_unpacksThrough && m_entriesMet > 0)
                UnpackRest(checkpoint);
            archive_entry* entry = nullptr;
            const int status = archive_read_next_header(m_archive.get(), &entry);
            if (status == ARCHIVE_EOF)
                return std::nullopt;
            if (status != ARCHIVE_OK || !archive_entry_pathname(entry))
                Fail();
            m_current = archive_entry_pathname(entry);
            m_expectedChecksum = m_entriesMet < m_checksums.size() ? m_checksums[m_entriesMet] : std::nullopt;
            m_checksum = 0;
            ++m_entriesMet;
            const bool isLink = archive_entry_filetype(entry) == AE_IFLNK || archive_entry_hardlink(entry);
            if (archive_entry_filetype(entry) == AE_IFREG && !isLink)
                return {{archive_entry_pathname(entry), static_cast<std::uint64_t>(archive_entry_size(entry))}};
            if (isLink && skippedLink)
                skippedLink(archive_entry_pathname(entry));
        }
    }

    void NextFile(const std::function<void()>& checkpoint) override {
        if (!Advance({}, checkpoint))
            throw FormatError("The archive ends early.");
    }

    std::size_t Read(ByteSpan buffer) override {
        const la_ssize_t count = archive_read_data(m_archive.get(), buffer.data(), buffer.size());
        if (count < 0)
            FailInFile();
        // libarchive lets a RAR file that is stored without compression pass untested.
        if (m_expectedChecksum)
            m_checksum = libdeflate_crc32(m_checksum, buffer.data(), count);
        if (count == 0 && m_checksum != m_expectedChecksum.value_or(0))
            throw DamagedEntryError(m_current + ": Its checksum does not match.", m_current, true);
        return count;
    }

private:
    /// libarchive 3.6 passes over the first files of a 7z folder by counting their bytes, to drop that many once a
    /// later file is unpacked; when they add up to a whole multiple of 64 KiB, that file (or a link, whose target
    /// it reads at once) is refused as "Truncated 7-Zip file body". Unpacked here instead, in the same pass, they
    /// cost what that dropping would.
    void UnpackRest(const std::function<void()>& checkpoint) {
        const void* block = nullptr;
        std::size_t size = 0;
        la_int64_t offset = 0;
        int status = ARCHIVE_OK;
        while ((status = archive_read_data_block(m_archive.get(), &block, &size, &offset)) == ARCHIVE_OK) {
            if (checkpoint)
                checkpoint();
        }
        if (status != ARCHIVE_EOF)
            FailInFile();
    }

    [[noreturn]] void Fail() const { throw FormatError(Reason()); }

    /// For damage met while unpacking the current file.
    [[noreturn]] void FailInFile() const {
        const std::string reason = Reason();
        const bool checksumWrong = reason.find("CRC") != std::string::npos;
        throw DamagedEntryError(m_current + ": " + (checksumWrong ? "Its checksum does not match." : reason), m_current,
                                checksumWrong);
    }

    std::string Reason() const {
        const char* reason = archive_error_string(m_archive.get());
        return reason ? reason : "The archive is damaged.";
    }

    static la_ssize_t OnRead(archive* handle, void* self, const void** block) {
        auto& pass = *static_cast<LibarchivePass*>(self);
        try {
            *block = pass.m_block.data();
            return static_cast<la_ssize_t>(pass.m_content.Read(pass.m_block));
        } catch (const std::exception& error) {
            archive_set_error(handle, EIO, "%s", error.what());
            return ARCHIVE_FATAL;
        }
    }

    static la_int64_t OnSeek(archive*, void* self, la_int64_t offset, int whence) {
        PackageFileStream& content = static_cast<LibarchivePass*>(self)->m_content;
        const std::uint64_t origin = whence == SEEK_END   ? content.Length()
                                     : whence == SEEK_CUR ? content.Position()
                                                          : 0;
        content.Seek(origin + offset);
        return static_cast<la_int64_t>(content.Position());
    }

    static la_int64_t OnSkip(archive* handle, void* self, la_int64_t count) {
        const la_int64_t start = OnSeek(handle, self, 0, SEEK_CUR);
        return OnSeek(handle, self, count, SEEK_CUR) - start;
    }

    std::optional<DecodingMemory::Reservation> m_reserved;  ///< first, so that it outlives what it stands for
    PackageFileStream m_content;
    bool m_unpacksThrough;
    std::span<const std::optional<std::uint32_t>> m_checksums;
    std::size_t m_entriesMet = 0;
    std::string m_current;  ///< the file it stands on
    std::optional<std::uint32_t> m_expectedChecksum;
    std::uint32_t m_checksum = 0;
    Bytes m_block = Bytes(64 << 10);
    std::unique_ptr<archive, decltype(&archive_read_free)> m_archive{archive_read_new(), archive_read_free};
};

}  // namespace

LibarchiveContainer::LibarchiveContainer(PackageFileStream content, std::string name, std::optional<RarHeaders> rar,
                                         std::optional<std::uint64_t> memory)
    : SequentialContainer(name), m_content(std::move(content)), m_rar(std::move(rar)), m_memory(memory) {
    std::vector<Item> items;
    std::vector<std::string> links;
    const auto list = [&](LibarchivePass::Skip skip) {
        items.clear();
        links.clear();
        LibarchivePass listing(m_content, m_rar, skip, m_memory);
        while (auto item = listing.Advance([&](const char* link) { links.emplace_back(link); }))
            items.push_back(std::move(*item));
    };
    try {
        list(LibarchivePass::Skip::ByLibarchive);  // which unpacks nothing but the targets of links
    } catch (const FormatError&) {
        // A link's target may be refused as a file after those that libarchive counted over is. Damage fails again.
        if (m_rar)
            throw;
        list(LibarchivePass::Skip::ByUnpacking);
    }
    for (std::string& link : links)
        AddLink(std::move(link));
    for (Item& item : items)
        AddItem(std::move(item.FullName), item.Size);
}

std::unique_ptr<SequentialContainer::Pass> LibarchiveContainer::StartPass() {
    const auto skip = m_rar ? LibarchivePass::Skip::ByLibarchive : LibarchivePass::Skip::ByUnpacking;
    return std::make_unique<LibarchivePass>(m_content, m_rar, skip, m_memory);
}

}  // namespace KelvaneDataCore
