/*
 * Writes zip archives byte by byte and reshapes finished ones into less usual forms. ZipOf lays
 * out local headers with their data, then the central directory, then the end record. The
 * functions that patch an archive find its end record by its fixed size at the tail, so they need
 * one without a comment.
 */
#include "Builders/ZipForms.h"

#include <algorithm>
#include <cstring>

#include "Builders/Files.h"
#include "Builders/PackageBuilder.h"
#include "KelvaneDataCore/Formats/Crc.h"
#include "KelvaneDataCore/Formats/StreamHelpers.h"

using namespace KelvaneDataCore;

namespace Builders {
namespace {

/// The end record of an archive without a comment.
ByteSpan EndRecord(Bytes& zip) {
    // The span points into the caller's buffer: writing through it changes the archive, and it
    // must not be used after an insertion.
    return ByteSpan(zip).last(22);
}

}  // namespace

Bytes ZipOf(const std::vector<RawZipEntry>& entries) {
    ByteWriter zip;
    ByteWriter directory;
    for (const RawZipEntry& entry : entries) {
        // Taken before the local header is written, because the central record must point at that
        // header. With a 1-byte name and 5 bytes of data, the first entry takes 30 + 1 + 5 bytes,
        // so the second has offset 36.
        const auto offset = static_cast<std::uint32_t>(zip.Position());
        // Both records share a run of fields, so one loop body writes them: the local one straight
        // into the archive, the central one into a buffer that is appended after the last file.
        for (const bool central : {false, true}) {
            ByteWriter& record = central ? directory : zip;
            record.WriteValue<std::uint32_t>(central ? 0x02014b50 : 0x04034b50);
            if (central)
                record.WriteValue<std::uint16_t>(63);
            record.WriteValue<std::uint16_t>(63);
            record.WriteValue<std::uint16_t>(0);
            record.WriteValue<std::uint16_t>(entry.Method);
            record.WriteValue<std::uint32_t>(0);  // time and date
            record.WriteValue<std::uint32_t>(CRC32::Hash(entry.Content));
            record.WriteValue<std::uint32_t>(static_cast<std::uint32_t>(entry.Data.size()));
            record.WriteValue<std::uint32_t>(static_cast<std::uint32_t>(entry.Content.size()));
            record.WriteValue<std::uint16_t>(static_cast<std::uint16_t>(entry.Name.size()));
            record.WriteValue<std::uint16_t>(0);
            if (central) {
                for (int field = 0; field < 3; ++field)  // comment size, disk, internal attributes
                    record.WriteValue<std::uint16_t>(0);
                record.WriteValue<std::uint32_t>(0);
                record.WriteValue<std::uint32_t>(offset);
            }
            record.WriteBytes(AsBytes(entry.Name));
        }
        zip.WriteBytes(entry.Data);
    }
    // Must be read before the directory is appended, or it would point past it.
    const auto directoryStart = static_cast<std::uint32_t>(zip.Position());
    zip.WriteBytes(directory.View());
    zip.WriteValue<std::uint32_t>(0x06054b50);
    zip.WriteValue<std::uint32_t>(0);
    // The count appears twice: entries on this disk and entries in total.
    zip.WriteValue<std::uint16_t>(static_cast<std::uint16_t>(entries.size()));
    zip.WriteValue<std::uint16_t>(static_cast<std::uint16_t>(entries.size()));
    zip.WriteValue<std::uint32_t>(static_cast<std::uint32_t>(directory.Position()));
    zip.WriteValue<std::uint32_t>(directoryStart);
    zip.WriteValue<std::uint16_t>(0);
    return zip.Take();
}

Bytes WithStub(const Bytes& zip) {
    // An entry recorded at offset 0 now lies 5000 bytes into the result.
    Bytes stub = Noise(5000, 7);
    stub.insert(stub.end(), zip.begin(), zip.end());
    return stub;
}

Bytes WithArchiveInComment(Bytes zip) {
    const Bytes other = PackageBuilder("").File("other.txt", "other").WrittenBy("zip -q ../out.bin other.txt");
    const auto size = static_cast<std::uint16_t>(other.size());
    // The comment length is the last two bytes of the record, at offset 20. It has to be patched
    // before the insertion below, after which the last 22 bytes belong to the other archive.
    std::memcpy(EndRecord(zip).subspan(20).data(), &size, sizeof size);
    zip.insert(zip.end(), other.begin(), other.end());
    return zip;
}

Bytes WithEndRecordLeftOpen(Bytes zip) {
    // Covers bytes 4 to 19, from the disk numbers to the directory offset; the signature and the
    // comment length survive.
    std::ranges::fill(EndRecord(zip).subspan(4, 16), 0xFF);
    return zip;
}

std::string ZippedByPythonAs(const std::vector<std::pair<std::string, std::string>>& namesAndFiles) {
    std::string command =
        "/usr/bin/python3 -c \"import sys, zipfile; z = zipfile.ZipFile('../out.bin', 'w', zipfile.ZIP_DEFLATED); "
        "[z.writestr(n, open(f, 'rb').read()) for n, f in zip(sys.argv[1::2], sys.argv[2::2])]; z.close()\"";
    // Names and files alternate, matching the two strides over sys.argv. The single quotes keep
    // spaces intact, so neither may contain a single quote.
    for (const auto& [name, file] : namesAndFiles)
        command += " '" + name + "' '" + file + "'";
    return command;
}

}  // namespace Builders
