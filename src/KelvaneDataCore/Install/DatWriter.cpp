#include "KelvaneDataCore/Install/DatWriter.h"

#include "KelvaneDataCore/Game/ArchiveBackup.h"

namespace KelvaneDataCore {

DatWriter::DatWriter(const std::filesystem::path& path) : m_dat(File::OpenReadWrite(path)), m_end(m_dat.Size()) {}

void DatWriter::CutTo(std::uint64_t length) {
    m_dat.Truncate(length);
    m_end = length;
}

std::uint64_t DatWriter::Reserve(std::uint64_t length) {
    const std::uint64_t offset = Align(m_end, DatAlignment);
    m_end = offset + length;
    return offset;
}

void DatWriter::Write(std::uint64_t offset, ByteView bytes) {
    m_dat.Write(offset, bytes);
    // The disk works while we unpack, instead of starting only at the final flush.
    constexpr std::uint64_t FlushInterval = 16 << 20;
    const std::uint64_t before = m_written.fetch_add(bytes.size());
    if (before / FlushInterval != (before + bytes.size()) / FlushInterval)
        m_dat.StartFlush();
}

std::uint64_t DatWriter::Append(ByteView bytes) {
    const std::uint64_t offset = Reserve(bytes.size());
    Write(offset, bytes);
    return offset;
}

void DatWriter::Extend(ByteView bytes) {
    Write(m_end, bytes);
    m_end += bytes.size();
}

}  // namespace KelvaneDataCore
