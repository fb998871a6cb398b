#include "KelvaneDataCore/Formats/ZipHandle.h"

#include <algorithm>
#include <array>
#include <exception>
#include <utility>

#include <zip.h>

#include "KelvaneDataCore/Foundation/Errors.h"

namespace KelvaneDataCore {

/// Answers libzip's requests. An exception cannot pass through C, so it is kept until libzip has returned.
class ZipHandle::Source {
public:
    Source(std::optional<PackageFileStream> input, FileReplacement* output)
        : m_input(std::move(input)), m_output(output) {
        zip_error_init(&m_error);
    }

    static zip_int64_t Callback(void* self, void* data, zip_uint64_t length, zip_source_cmd_t command) {
        auto& source = *static_cast<Source*>(self);
        try {
            return source.Answer(command, ByteSpan(static_cast<std::uint8_t*>(data), length));
        } catch (...) {
            source.m_failure = std::current_exception();
            zip_error_set(&source.m_error, ZIP_ER_INTERNAL, 0);
            return -1;
        }
    }

    void RethrowFailure() {
        if (m_failure)
            std::rethrow_exception(std::exchange(m_failure, nullptr));
    }

    /// libzip writes nothing for an archive that did not change or that has no entries.
    void CompleteOutput(bool hasEntries) {
        constexpr std::array<std::uint8_t, 22> EmptyArchive{'P', 'K', 5, 6};
        if (!hasEntries) {
            m_output->Append(EmptyArchive);
        } else if (m_output->Content().Size() == 0) {
            m_input->Seek(0);
            m_output->Append(*m_input);
        }
    }

private:
    zip_int64_t Answer(zip_source_cmd_t command, ByteSpan data) {
        switch (command) {
            case ZIP_SOURCE_SUPPORTS: return m_output ? ZIP_SOURCE_SUPPORTS_WRITABLE : ZIP_SOURCE_SUPPORTS_SEEKABLE;
            case ZIP_SOURCE_ERROR: return zip_error_to_data(&m_error, data.data(), data.size());
            case ZIP_SOURCE_STAT: return Stat(*reinterpret_cast<zip_stat_t*>(data.data()));
            case ZIP_SOURCE_READ: return m_input ? static_cast<zip_int64_t>(Read(data)) : 0;
            case ZIP_SOURCE_TELL: return m_input ? static_cast<zip_int64_t>(m_input->Position()) : 0;
            case ZIP_SOURCE_SEEK: return m_input ? SeekInput(data) : 0;
            case ZIP_SOURCE_WRITE: return Write(data);
            case ZIP_SOURCE_TELL_WRITE: return static_cast<zip_int64_t>(m_writePosition);
            case ZIP_SOURCE_SEEK_WRITE: return Seek(m_writePosition, m_output->Content().Size(), data);
            default: return 0;  // opening, committing and cleaning up are the owner's business
        }
    }

    /// libzip reads the central directory a few bytes at a time, which would take a call to the system each.
    std::size_t Read(ByteSpan data) {
        constexpr std::size_t ReadAhead = 64 << 10;
        if (data.size() >= ReadAhead)
            return m_input->Read(data);
        const std::uint64_t position = m_input->Position();
        if (position < m_readAheadStart || position + data.size() > m_readAheadStart + m_readAhead.size()) {
            m_readAhead.resize(ReadAhead);
            m_readAhead.resize(m_input->Read(m_readAhead));
            m_readAheadStart = position;
        }
        const ByteView held = ByteView(m_readAhead).subspan(position - m_readAheadStart);
        const std::size_t count = std::min(data.size(), held.size());
        std::ranges::copy(held.first(count), data.begin());
        m_input->Seek(position + count);
        return count;
    }

    zip_int64_t Stat(zip_stat_t& stat) const {
        zip_stat_init(&stat);
        stat.size = m_input ? m_input->Length() : 0;
        stat.valid = ZIP_STAT_SIZE;
        return sizeof stat;
    }

    zip_int64_t Seek(std::uint64_t& position, std::uint64_t length, ByteSpan request) {
        const zip_int64_t target =
            zip_source_seek_compute_offset(position, length, request.data(), request.size(), &m_error);
        if (target < 0)
            return -1;
        position = target;
        return 0;
    }

    zip_int64_t SeekInput(ByteSpan request) {
        std::uint64_t position = m_input->Position();
        const zip_int64_t result = Seek(position, m_input->Length(), request);
        m_input->Seek(position);
        return result;
    }

    zip_int64_t Write(ByteView data) {
        m_output->Content().Write(m_writePosition, data);
        m_writePosition += data.size();
        return static_cast<zip_int64_t>(data.size());
    }

    std::optional<PackageFileStream> m_input;
    FileReplacement* m_output;
    std::uint64_t m_writePosition = 0;
    Bytes m_readAhead;
    std::uint64_t m_readAheadStart = 0;
    zip_error_t m_error{};
    std::exception_ptr m_failure;
};

ZipHandle::ZipHandle(std::optional<PackageFileStream> input, FileReplacement* output, std::string name)
    : m_name(std::move(name)) {
    // libzip would take an empty file for an empty archive.
    if (input && input->Length() == 0)
        throw FormatError(m_name + ": The file is empty.");
    const int flags = !input ? ZIP_TRUNCATE : output ? 0 : ZIP_RDONLY;
    m_source = std::make_unique<Source>(std::move(input), output);

    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_function_create(Source::Callback, m_source.get(), &error);
    m_archive = source ? zip_open_from_source(source, flags, &error) : nullptr;
    if (!m_archive) {
        const std::string reason = zip_error_strerror(&error);
        zip_error_fini(&error);
        zip_source_free(source);
        Fail(reason.c_str());
    }
}

ZipHandle::~ZipHandle() {
    zip_discard(m_archive);
}

void ZipHandle::Close() {
    bool hasEntries = false;
    for (zip_int64_t index = 0; !hasEntries && index < zip_get_num_entries(m_archive, 0); ++index)
        hasEntries = zip_get_name(m_archive, index, 0) != nullptr;
    if (zip_close(m_archive) != 0)
        Fail();
    m_archive = nullptr;
    m_source->CompleteOutput(hasEntries);
}

void ZipHandle::Fail(const char* reason) const {
    m_source->RethrowFailure();
    throw FormatError(m_name + ": " + (reason ? reason : zip_strerror(m_archive)) + ".");
}

}  // namespace KelvaneDataCore
