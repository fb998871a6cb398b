#include "KelvaneDataCore/Formats/ZipDirectory.h"

#include <algorithm>
#include <array>
#include <limits>

#include "KelvaneDataCore/Formats/StreamHelpers.h"
#include "KelvaneDataCore/Foundation/Errors.h"

namespace KelvaneDataCore {
namespace {

using Corvel::IO::ByteReader;

constexpr std::size_t EndRecordSize = 22;
constexpr std::size_t MaxCommentSize = 0xFFFF;
constexpr std::size_t Zip64LocatorSize = 20;
constexpr std::size_t CentralHeaderSize = 46;
constexpr std::uint16_t Zip64ExtraField = 0x0001;
constexpr std::uint16_t Utf8Name = 1 << 11;

/// Where the central directory lies, from the end record and, in a ZIP64 archive, from its own end record.
struct DirectoryPlace {
    std::uint64_t Count;
    std::uint64_t Size;
    std::uint64_t Offset;
    std::uint64_t End;  ///< the directory must end before this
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

void ReadZip64End(const PackageFileStream& archive, ByteView locator, DirectoryPlace& place) {
    ByteReader reader(locator);
    if (!ReadSignature(reader, 0x07064b50))
        return;
    if (reader.ReadValue<std::uint32_t>() != 0)
        Refuse("Multi-disk zip archives not supported");
    const auto offset = reader.ReadValue<std::uint64_t>();
    constexpr std::size_t Zip64EndSize = 56;
    if (offset > place.End || Zip64EndSize > place.End - offset)
        Refuse("Zip archive inconsistent");
    const Bytes record = ReadAt(archive, offset, Zip64EndSize);
    ByteReader end(record);
    if (!ReadSignature(end, 0x06064b50))
        Refuse("Zip archive inconsistent");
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
}

DirectoryPlace FindDirectory(const PackageFileStream& archive) {
    const std::uint64_t tailStart =
        archive.Length() - std::min<std::uint64_t>(archive.Length(), EndRecordSize + MaxCommentSize + Zip64LocatorSize);
    const Bytes tail = ReadAt(archive, tailStart, archive.Length() - tailStart);
    // The last signature whose record and comment fit in the file; the comment itself may hold the signature.
    for (std::size_t at = tail.size() >= EndRecordSize ? tail.size() - EndRecordSize + 1 : 0; at-- > 0;) {
        ByteReader reader(ByteView(tail).subspan(at));
        if (!ReadSignature(reader, 0x06054b50))
            continue;
        const auto disk = reader.ReadValue<std::uint16_t>();
        const auto directoryDisk = reader.ReadValue<std::uint16_t>();
        const auto countOnDisk = reader.ReadValue<std::uint16_t>();
        DirectoryPlace place{.Count = reader.ReadValue<std::uint16_t>(),
                             .Size = reader.ReadValue<std::uint32_t>(),
                             .Offset = reader.ReadValue<std::uint32_t>(),
                             .End = tailStart + at};
        if (reader.ReadValue<std::uint16_t>() > reader.Remaining())
            continue;
        if (disk != 0 || directoryDisk != 0 || countOnDisk != place.Count)
            Refuse("Multi-disk zip archives not supported");
        if (at >= Zip64LocatorSize)
            ReadZip64End(archive, ByteView(tail).subspan(at - Zip64LocatorSize, Zip64LocatorSize), place);
        if (place.Offset > place.End || place.Size > place.End - place.Offset)
            Refuse("Zip archive inconsistent");
        return place;
    }
    Refuse("Not a zip archive");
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

ZipEntry ReadEntry(ByteReader& directory) {
    if (directory.Remaining() < CentralHeaderSize || !ReadSignature(directory, 0x02014b50))
        Refuse("Zip archive inconsistent");
    directory.Seek(directory.Position() + 4);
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
    directory.Seek(directory.Position() + 8);
    entry.HeaderOffset = directory.ReadValue<std::uint32_t>();
    if (std::size_t{nameSize} + extraSize + commentSize > directory.Remaining())
        Refuse("Zip archive inconsistent");
    const std::string_view name = AsText(directory.ReadBytes(nameSize));
    entry.FullName = (entry.Flags & Utf8Name) || IsUtf8(name) ? std::string(name) : FromCodePage437(name);
    ReadZip64Sizes(directory.ReadBytes(extraSize), entry);
    directory.ReadBytes(commentSize);
    return entry;
}

}  // namespace

std::vector<ZipEntry> ReadZipDirectory(const PackageFileStream& archive) {
    const DirectoryPlace place = FindDirectory(archive);
    const Bytes bytes = ReadAt(archive, place.Offset, place.Size);
    ByteReader directory(bytes);
    std::vector<ZipEntry> entries;
    entries.reserve(std::min<std::uint64_t>(place.Count, bytes.size() / CentralHeaderSize));
    for (std::size_t index = 0; index < place.Count; ++index)
        entries.push_back(ReadEntry(directory));
    return entries;
}

}  // namespace KelvaneDataCore
