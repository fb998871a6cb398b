#include "KelvaneDataCore/Formats/ZipDirectory.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <unordered_set>

#include "KelvaneDataCore/Formats/StreamHelpers.h"
#include "KelvaneDataCore/Foundation/Errors.h"

namespace KelvaneDataCore {
namespace {

using Corvel::IO::ByteReader;

constexpr std::size_t EndRecordSize = 22;
constexpr std::size_t MaxCommentSize = 0xFFFF;
constexpr std::size_t Zip64LocatorSize = 20;
constexpr std::size_t CentralHeaderSize = 46;
constexpr std::size_t LocalHeaderSize = 30;
constexpr std::uint16_t Zip64ExtraField = 0x0001;
constexpr std::uint16_t Utf8Name = 1 << 11;
// An entry made on Unix keeps its file's mode in the upper half of its external attributes.
constexpr std::uint16_t UnixHost = 3;
constexpr std::uint32_t UnixFileType = 0170000;
constexpr std::uint32_t UnixLink = 0120000;

/// Where the central directory lies, from the end record and, in a ZIP64 archive, from its own end record.
struct DirectoryPlace {
    std::uint64_t Count;
    std::uint64_t Size;
    std::uint64_t Offset;  ///< in the file, with the bytes in front of the archive
    std::uint64_t End;     ///< the directory must end before this
    /// Bytes in front of the archive that its offsets do not count, such as a self-extractor's stub.
    std::uint64_t Shift = 0;
};

[[noreturn]] void Refuse(const std::string& reason) {
    throw FormatError(reason + ".");
}

bool ReadSignature(ByteReader& reader, std::uint32_t signature) {
    return reader.Remaining() >= 4 && reader.ReadValue<std::uint32_t>() == signature;
}

Bytes ReadAt(const PackageFileStream& archive, std::uint64_t offset, std::uint64_t length) {
    PackageFileStream window = archive.Window(offset, length);
    Bytes bytes(length);
    window.Read(bytes);
    return bytes;
}

bool HasSignatureAt(const PackageFileStream& archive, std::uint64_t offset, std::uint32_t signature) {
    if (offset > archive.Length() || archive.Length() - offset < 4)
        return false;
    const Bytes bytes = ReadAt(archive, offset, 4);
    ByteReader reader(bytes);
    return ReadSignature(reader, signature);
}

/// False when no ZIP64 locator precedes the end record. The locator's offset does not count bytes in front of the
/// archive either, so the record is also looked for right before the locator.
bool ReadZip64End(const PackageFileStream& archive, ByteView locator, std::uint64_t locatorOffset,
                  DirectoryPlace& place) {
    ByteReader reader(locator);
    if (!ReadSignature(reader, 0x07064b50))
        return false;
    if (reader.ReadValue<std::uint32_t>() != 0)
        Refuse("Multi-disk zip archives not supported");
    constexpr std::size_t Zip64EndSize = 56;
    std::uint64_t offset = reader.ReadValue<std::uint64_t>();
    if (!HasSignatureAt(archive, offset, 0x06064b50) && locatorOffset >= Zip64EndSize)
        offset = locatorOffset - Zip64EndSize;
    if (offset > locatorOffset || Zip64EndSize > locatorOffset - offset)
        Refuse("Its ZIP64 locator places the ZIP64 end record at " + std::to_string(offset) +
               ", after the locator itself");
    const Bytes record = ReadAt(archive, offset, Zip64EndSize);
    ByteReader end(record);
    if (!ReadSignature(end, 0x06064b50))
        Refuse("Its ZIP64 locator places the ZIP64 end record at " + std::to_string(offset) + ", where there is none");
    end.Seek(16);
    const auto disk = end.ReadValue<std::uint32_t>();
    const auto directoryDisk = end.ReadValue<std::uint32_t>();
    const auto countOnDisk = end.ReadValue<std::uint64_t>();
    place.Count = end.ReadValue<std::uint64_t>();
    if (disk != 0 || directoryDisk != 0 || countOnDisk != place.Count)
        Refuse("Multi-disk zip archives not supported");
    place.Size = end.ReadValue<std::uint64_t>();
    place.Offset = end.ReadValue<std::uint64_t>();
    place.End = offset;
    return true;
}

/// The directory that the end record at `at` in `tail` describes. Where the directory is not found at its stated
/// offset but right before the end record, the archive has bytes in front of it.
DirectoryPlace PlaceOf(const PackageFileStream& archive, ByteView tail, std::uint64_t tailStart, std::size_t at) {
    ByteReader reader(tail.subspan(at + 4));
    const auto disk = reader.ReadValue<std::uint16_t>();
    const auto directoryDisk = reader.ReadValue<std::uint16_t>();
    const auto countOnDisk = reader.ReadValue<std::uint16_t>();
    DirectoryPlace place{.Count = reader.ReadValue<std::uint16_t>(),
                         .Size = reader.ReadValue<std::uint32_t>(),
                         .Offset = reader.ReadValue<std::uint32_t>(),
                         .End = tailStart + at};
    // With ZIP64, the fields of the end record may all be left at their highest value.
    const bool zip64 =
        at >= Zip64LocatorSize && ReadZip64End(archive, tail.subspan(at - Zip64LocatorSize, Zip64LocatorSize),
                                               tailStart + at - Zip64LocatorSize, place);
    if (!zip64 && (disk != 0 || directoryDisk != 0 || countOnDisk != place.Count))
        Refuse("Multi-disk zip archives not supported");
    if (place.Offset > place.End || place.Size > place.End - place.Offset) {
        Refuse("Its end record places the directory of " + std::to_string(place.Size) + " bytes at " +
               std::to_string(place.Offset) + ", which runs past the end record at " + std::to_string(place.End));
    }
    if (place.Count == 0)
        return place;
    const std::uint64_t shift = place.End - place.Size - place.Offset;
    if (shift > 0 && !HasSignatureAt(archive, place.Offset, 0x02014b50)) {
        place.Offset += shift;
        place.Shift = shift;
    }
    if (!HasSignatureAt(archive, place.Offset, 0x02014b50)) {
        Refuse("Its end record places the directory of " + std::to_string(place.Count) + " entries at " +
               std::to_string(place.Offset) + ", where no directory record begins");
    }
    return place;
}

DirectoryPlace FindDirectory(const PackageFileStream& archive) {
    const std::uint64_t tailStart =
        archive.Length() - std::min<std::uint64_t>(archive.Length(), EndRecordSize + MaxCommentSize + Zip64LocatorSize);
    const Bytes tail = ReadAt(archive, tailStart, archive.Length() - tailStart);
    // Every signature whose record and comment fit in the file, the last first.
    std::vector<std::size_t> records;
    for (std::size_t at = tail.size() >= EndRecordSize ? tail.size() - EndRecordSize + 1 : 0; at-- > 0;) {
        ByteReader reader(ByteView(tail).subspan(at));
        if (!ReadSignature(reader, 0x06054b50))
            continue;
        reader.Seek(EndRecordSize - 2);
        if (reader.ReadValue<std::uint16_t>() <= reader.Remaining())
            records.push_back(at);
    }
    if (records.empty()) {
        // A zip begins with the header of its first file and ends with the record that says where its directory lies.
        Refuse(HasSignatureAt(archive, 0, 0x04034b50) ? "It is cut short: the end that lists its files is missing"
                                                      : "Not a zip archive");
    }
    // The comment of an archive may hold the end record of another. The earliest record whose comment ends the file
    // holds any later one in its comment, so it comes first; then those followed by other bytes, the last first.
    const auto endsTheFile = [&](std::size_t at) {
        ByteReader commentSize(ByteView(tail).subspan(at + EndRecordSize - 2));
        return at + EndRecordSize + commentSize.ReadValue<std::uint16_t>() == tail.size();
    };
    const auto followed = std::ranges::stable_partition(records, endsTheFile);
    std::reverse(records.begin(), followed.begin());
    std::optional<FormatError> firstRefusal;
    for (const std::size_t at : records) {
        try {
            return PlaceOf(archive, tail, tailStart, at);
        } catch (const FormatError& refusal) {
            if (!firstRefusal)
                firstRefusal = refusal;
        }
    }
    throw *firstRefusal;
}

/// The values that the 32-bit fields leave to the ZIP64 field, which holds only those, in this order.
void ReadZip64Sizes(ByteView extra, ZipEntry& entry) {
    constexpr std::uint32_t InZip64 = std::numeric_limits<std::uint32_t>::max();
    std::array<std::uint64_t*, 3> wanted{&entry.Size, &entry.CompressedSize, &entry.HeaderOffset};
    const auto given = std::ranges::remove_if(wanted, [](const std::uint64_t* value) { return *value != InZip64; });
    if (given.begin() == wanted.begin())
        return;
    for (ByteReader fields(extra); fields.Remaining() >= 4;) {
        const auto id = fields.ReadValue<std::uint16_t>();
        const auto size = fields.ReadValue<std::uint16_t>();
        if (size > fields.Remaining())
            break;
        ByteReader field(fields.ReadBytes(size));
        if (id != Zip64ExtraField)
            continue;
        for (auto value = wanted.begin(); value != given.begin(); ++value) {
            if (field.Remaining() < sizeof(std::uint64_t))
                Refuse(entry.FullName + ": Its ZIP64 field is damaged");
            **value = field.ReadValue<std::uint64_t>();
        }
        return;
    }
    Refuse(entry.FullName + ": Its ZIP64 field is missing");
}

bool IsUtf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t length = lead < 0x80 ? 1 : lead >> 5 == 6 ? 2 : lead >> 4 == 14 ? 3 : lead >> 3 == 30 ? 4 : 0;
        if (length == 0 || length > text.size() - at)
            return false;
        for (std::size_t next = 1; next < length; ++next) {
            if ((static_cast<unsigned char>(text[at + next]) & 0xC0) != 0x80)
                return false;
        }
        at += length;
    }
    return true;
}

/// Names that are not marked as UTF-8 and are not valid UTF-8 were written in the code page of DOS.
std::string FromCodePage437(std::string_view name) {
    static constexpr std::array<char16_t, 128> Upper{
        u'Ç', u'ü', u'é', u'â', u'ä', u'à', u'å', u'ç', u'ê', u'ë', u'è', u'ï', u'î', u'ì', u'Ä', u'Å',
        u'É', u'æ', u'Æ', u'ô', u'ö', u'ò', u'û', u'ù', u'ÿ', u'Ö', u'Ü', u'¢', u'£', u'¥', u'₧', u'ƒ',
        u'á', u'í', u'ó', u'ú', u'ñ', u'Ñ', u'ª', u'º', u'¿', u'⌐', u'¬', u'½', u'¼', u'¡', u'«', u'»',
        u'░', u'▒', u'▓', u'│', u'┤', u'╡', u'╢', u'╖', u'╕', u'╣', u'║', u'╗', u'╝', u'╜', u'╛', u'┐',
        u'└', u'┴', u'┬', u'├', u'─', u'┼', u'╞', u'╟', u'╚', u'╔', u'╩', u'╦', u'╠', u'═', u'╬', u'╧',
        u'╨', u'╤', u'╥', u'╙', u'╘', u'╒', u'╓', u'╫', u'╪', u'┘', u'┌', u'█', u'▄', u'▌', u'▐', u'▀',
        u'α', u'ß', u'Γ', u'π', u'Σ', u'σ', u'µ', u'τ', u'Φ', u'Θ', u'Ω', u'δ', u'∞', u'φ', u'ε', u'∩',
        u'≡', u'±', u'≥', u'≤', u'⌠', u'⌡', u'÷', u'≈', u'°', u'∙', u'·', u'√', u'ⁿ', u'²', u'■', u'\u00A0'};
    std::string text;
    for (const char byte : name) {
        const auto code = static_cast<unsigned char>(byte);
        const char16_t point = code < 0x80 ? code : Upper[code - 0x80];
        if (point < 0x80) {
            text += static_cast<char>(point);
        } else if (point < 0x800) {
            text += static_cast<char>(0xC0 | point >> 6);
            text += static_cast<char>(0x80 | (point & 0x3F));
        } else {
            text += static_cast<char>(0xE0 | point >> 12);
            text += static_cast<char>(0x80 | (point >> 6 & 0x3F));
            text += static_cast<char>(0x80 | (point & 0x3F));
        }
    }
    return text;
}

/// An entry of the directory, with its name as the archive spells it.
struct DirectoryEntry {
    ZipEntry Entry;
    ByteView Name;
};

/// The entry numbered `number` of the `count` that the end record states.
DirectoryEntry ReadEntry(ByteReader& directory, std::uint64_t number, std::uint64_t count) {
    const std::string which =
        "Entry " + std::to_string(number) + " of the " + std::to_string(count) + " entries that its end record states";
    if (directory.Remaining() < CentralHeaderSize)
        Refuse(which + " lies past the end of the directory");
    if (!ReadSignature(directory, 0x02014b50))
        Refuse(which + " is not a directory record");
    const auto madeBy = directory.ReadValue<std::uint16_t>();
    directory.Seek(directory.Position() + 2);
    ZipEntry entry{};
    entry.Flags = directory.ReadValue<std::uint16_t>();
    entry.Method = directory.ReadValue<std::uint16_t>();
    directory.Seek(directory.Position() + 4);
    entry.Crc = directory.ReadValue<std::uint32_t>();
    entry.CompressedSize = directory.ReadValue<std::uint32_t>();
    entry.Size = directory.ReadValue<std::uint32_t>();
    const auto nameSize = directory.ReadValue<std::uint16_t>();
    const auto extraSize = directory.ReadValue<std::uint16_t>();
    const auto commentSize = directory.ReadValue<std::uint16_t>();
    directory.Seek(directory.Position() + 4);
    const auto attributes = directory.ReadValue<std::uint32_t>();
    entry.IsLink = madeBy >> 8 == UnixHost && (attributes >> 16 & UnixFileType) == UnixLink;
    entry.HeaderOffset = directory.ReadValue<std::uint32_t>();
    if (std::size_t{nameSize} + extraSize + commentSize > directory.Remaining())
        Refuse(which + " has a name, extra field and comment that run past the end of the directory");
    const ByteView name = directory.ReadBytes(nameSize);
    entry.FullName =
        (entry.Flags & Utf8Name) || IsUtf8(AsText(name)) ? std::string(AsText(name)) : FromCodePage437(AsText(name));
    ReadZip64Sizes(directory.ReadBytes(extraSize), entry);
    directory.ReadBytes(commentSize);
    return {std::move(entry), name};
}

void RefuseDuplicates(const std::vector<DirectoryEntry>& entries) {
    std::unordered_set<std::string_view> names;
    names.reserve(entries.size());
    for (const DirectoryEntry& entry : entries) {
        if (!names.insert(entry.Entry.FullName).second)
            throw DuplicateEntryError("Two entries are named " + entry.Entry.FullName + ".", entry.Entry.FullName);
    }
}

/// Finds where each entry's data starts. A local header that names another file than the directory does would have
/// a reader that goes by the local headers install other files.
void ReadLocalHeaders(const PackageFileStream& archive, const DirectoryPlace& place,
                      std::vector<DirectoryEntry>& entries) {
    PackageFileStream local = archive;
    Bytes header;
    for (auto& [entry, name] : entries) {
        if (entry.HeaderOffset >= place.Offset - place.Shift)
            Refuse(entry.FullName + ": Its data overlaps the directory");
        entry.HeaderOffset += place.Shift;
        header.resize(LocalHeaderSize + name.size());
        local.Seek(entry.HeaderOffset);
        ByteReader fields(ByteView(header).first(local.Read(header)));
        if (fields.Remaining() < header.size() || fields.ReadValue<std::uint32_t>() != 0x04034b50)
            Refuse(entry.FullName + ": Its local header is damaged");
        fields.Seek(26);
        const auto nameSize = fields.ReadValue<std::uint16_t>();
        const auto extraSize = fields.ReadValue<std::uint16_t>();
        if (nameSize != name.size() || !std::ranges::equal(fields.ReadBytes(nameSize), name))
            Refuse(entry.FullName + ": Its local header names another file");
        entry.DataOffset = entry.HeaderOffset + LocalHeaderSize + nameSize + extraSize;
    }
}

/// A few hundred bytes of archive must not stand for gigabytes: each entry's data lies apart from the others' and
/// before the directory.
void RefuseOverlaps(const DirectoryPlace& place, const std::vector<DirectoryEntry>& entries) {
    std::vector<const ZipEntry*> byOffset;
    byOffset.reserve(entries.size());
    for (const DirectoryEntry& entry : entries)
        byOffset.push_back(&entry.Entry);
    std::ranges::sort(byOffset, {}, &ZipEntry::HeaderOffset);
    for (std::size_t index = 0; index < byOffset.size(); ++index) {
        const ZipEntry& entry = *byOffset[index];
        const ZipEntry* next = index + 1 < byOffset.size() ? byOffset[index + 1] : nullptr;
        const std::uint64_t limit = next ? next->HeaderOffset : place.Offset;
        if (entry.DataOffset > limit || entry.CompressedSize > limit - entry.DataOffset)
            Refuse(entry.FullName + ": Its data overlaps " + (next ? "that of " + next->FullName : "the directory"));
    }
}

}  // namespace

std::vector<ZipEntry> ReadZipDirectory(const PackageFileStream& archive) {
    const DirectoryPlace place = FindDirectory(archive);
    const Bytes bytes = ReadAt(archive, place.Offset, place.Size);
    ByteReader directory(bytes);
    std::vector<DirectoryEntry> read;
    read.reserve(std::min<std::uint64_t>(place.Count, bytes.size() / CentralHeaderSize));
    for (std::size_t index = 0; index < place.Count; ++index)
        read.push_back(ReadEntry(directory, index + 1, place.Count));
    RefuseDuplicates(read);
    ReadLocalHeaders(archive, place, read);
    RefuseOverlaps(place, read);

    std::vector<ZipEntry> entries;
    entries.reserve(read.size());
    for (DirectoryEntry& entry : read)
        entries.push_back(std::move(entry.Entry));
    return entries;
}

}  // namespace KelvaneDataCore
