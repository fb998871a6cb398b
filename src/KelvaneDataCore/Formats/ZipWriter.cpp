/*
 * Registers additions and removals with libzip and has the resulting archive written into a file
 * replacement, which then takes the target's place. An added entry is only noted at first: its
 * bytes are read when Commit closes the handle, so buffers and files have to last until then.
 */
#include "KelvaneDataCore/Formats/ZipWriter.h"

#include <zip.h>

namespace fs = std::filesystem;

namespace KelvaneDataCore {
namespace {

void AddEntry(const ZipHandle& handle, const std::string& name, zip_source_t* source, const ZipEntryOptions& options) {
    zip_t* archive = handle.Get();
    const zip_int64_t index =
        source ? zip_file_add(archive, name.c_str(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_GUESS) : -1;
    // libzip owns the source only once zip_file_add succeeds, so after a failure it is freed here.
    if (index < 0) {
        zip_source_free(source);
        handle.Fail();
    }
    constexpr zip_uint32_t UsualLevel = 6;
    if (zip_set_file_compression(archive, index, options.Compress ? ZIP_CM_DEFLATE : ZIP_CM_STORE, UsualLevel) != 0 ||
        zip_file_set_mtime(archive, index, options.LastWriteTime.value_or(std::time(nullptr)), 0) != 0)
        handle.Fail();
}

}  // namespace

ZipWriter::ZipWriter(const fs::path& target) : m_output(target), m_handle(std::nullopt, &m_output, target.string()) {}

ZipWriter::ZipWriter(const fs::path& target, const PackageFileStream& original)
    : m_output(target), m_handle(original, &m_output, original.Path().string()) {}

void ZipWriter::Add(const std::string& name, Bytes content, const ZipEntryOptions& options) {
    // With 0 as its last argument zip_source_buffer neither copies nor frees the bytes. m_contents
    // keeps them, and being declared before m_handle it is also destroyed after it.
    const Bytes& kept = m_contents.emplace_back(std::move(content));
    AddEntry(m_handle, name, zip_source_buffer(m_handle.Get(), kept.data(), kept.size(), 0), options);
}

void ZipWriter::AddFile(const std::string& name, const fs::path& file, const ZipEntryOptions& options) {
    AddEntry(m_handle, name, zip_source_file(m_handle.Get(), file.c_str(), 0, -1), options);
}

void ZipWriter::Remove(const std::string& name) {
    const zip_int64_t index = zip_name_locate(m_handle.Get(), name.c_str(), 0);
    if (index >= 0 && zip_delete(m_handle.Get(), index) != 0)
        m_handle.Fail();
}

void ZipWriter::Commit() {
    // The archive has to be complete before its file is renamed over the target.
    m_handle.Close();
    m_output.Commit();
}

}  // namespace KelvaneDataCore
