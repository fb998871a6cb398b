/*
 * Walks a RAR archive from block to block without unpacking anything, to learn its version,
 * whether it is solid and the checksums of its files. `RarHeaders::Read` picks the block reader by
 * the signature. That reader fills the shared `RarHeaders` and returns the distance to the next
 * block, packed data included, or nothing where the walk has to stop.
 */
#include "KelvaneDataCore/Packages/Containers/RarHeaders.h"

#include "KelvaneDataCore/Formats/StreamHelpers.h"
#include "KelvaneDataCore/Foundation/Errors.h"

using namespace std::string_view_literals;

namespace KelvaneDataCore {
namespace {

// The `sv` suffix keeps the zero byte at the end, so the sizes are 7 and 8, which is also where
// the first block starts.
constexpr std::string_view Rar4Signature = "Rar!\x1A\x07\x00"sv;
constexpr std::string_view Rar5Signature = "Rar!\x1A\x07\x01\x00"sv;

/// How far it is from the start of a block to the next; nothing after the last one that can be read.
using BlockLength = std::optional<std::uint64_t>;

BlockLength ReadRar4Block(ByteReader reader, RarHeaders& headers) {
    enum Type : std::uint8_t { Main = 0x73, File = 0x74, End = 0x7B };
    enum Flag : std::uint16_t { Solid = 0x08, EncryptedHeaders = 0x80, Large = 0x100, HasData = 0x8000 };

    reader.Seek(2);
    const auto type = reader.ReadValue<std::uint8_t>();
    const auto flags = reader.ReadValue<std::uint16_t>();
    std::uint64_t length = reader.ReadValue<std::uint16_t>();
    if (type == Main)
        headers.IsSolid = flags & Solid;
    // A main block with this flag has already set `IsSolid`; the headers after it are encrypted
    // and cannot be walked.
    if (type == End || (type == Main && flags & EncryptedHeaders))
        return std::nullopt;
    if (type == File || flags & HasData)
        length += reader.ReadValue<std::uint32_t>();
    if (type == File) {
        reader.Seek(16);
        headers.Checksums.emplace_back(reader.ReadValue<std::uint32_t>());
        reader.Seek(32);
        // The high half of the packed size: a 1 here adds 4 GiB to the low half added above.
        length += flags & Large ? std::uint64_t{reader.ReadValue<std::uint32_t>()} << 32 : 0;
    }
    return length;
}

/// Seven bits to a byte, the lowest first.
std::uint64_t ReadNumber(ByteReader& reader) {
    // The bytes 0x96 0x01 give 22 + (1 << 7) = 150. A number whose tenth byte still announces
    // another is refused.
    std::uint64_t number = 0;
    for (int shift = 0; shift < 64; shift += 7) {
        const std::uint64_t byte = reader.ReadValue<std::uint8_t>();
        number |= (byte & 0x7F) << shift;
        if (byte < 0x80)
            return number;
    }
    throw FormatError("A header is damaged.");
}

std::optional<std::uint32_t> ReadRar5Checksum(ByteReader& reader) {
    enum Flag { HasTime = 2, HasChecksum = 4 };
    const std::uint64_t flags = ReadNumber(reader);
    ReadNumber(reader);  // size
    ReadNumber(reader);  // attributes
    reader.ReadBytes(flags & HasTime ? 4 : 0);
    return flags & HasChecksum ? std::optional(reader.ReadValue<std::uint32_t>()) : std::nullopt;
}

BlockLength ReadRar5Block(ByteReader reader, RarHeaders& headers) {
    enum Type { Main = 1, File = 2, EncryptedHeaders = 4, End = 5 };
    enum Flag { HasExtra = 1, HasData = 2, Solid = 4 };

    reader.Seek(4);
    std::uint64_t length = ReadNumber(reader);
    // The size counts from the end of its own field, so the position is added before anything else
    // is read: a 13 in the single byte at 4 gives 5 + 13 = 18.
    length += reader.Position();
    const std::uint64_t type = ReadNumber(reader);
    const std::uint64_t flags = ReadNumber(reader);
    if (type == End || type == EncryptedHeaders)
        return std::nullopt;
    // The header's size already covers the extra area; its length is read only to reach the fields
    // behind it.
    if (flags & HasExtra)
        ReadNumber(reader);
    if (flags & HasData)
        length += ReadNumber(reader);
    // `Solid` is a bit of the main block's own number, not of `flags`, where 4 means something
    // else.
    if (type == Main)
        headers.IsSolid = ReadNumber(reader) & Solid;
    // A file without a checksum still adds an empty element, which keeps the list in step with the
    // file blocks.
    if (type == File)
        headers.Checksums.push_back(ReadRar5Checksum(reader));
    return length;
}

/// Enough of a block for all the fields read here.
Bytes Peek(const PackageFileStream& content, std::uint64_t position) {
    Bytes start(std::min<std::uint64_t>(128, content.Length() - position));
    content.Window(position, start.size()).Read(start);
    return start;
}

}  // namespace

RarHeaders RarHeaders::Read(const PackageFileStream& content) {
    const Bytes start = Peek(content, 0);
    RarHeaders headers{.IsVersion5 = AsText(start).starts_with(Rar5Signature)};
    if (!headers.IsVersion5 && !AsText(start).starts_with(Rar4Signature))
        throw FormatError("It is not a RAR archive.");

    std::uint64_t position = (headers.IsVersion5 ? Rar5Signature : Rar4Signature).size();
    while (position < content.Length()) {
        const Bytes block = Peek(content, position);
        const BlockLength length = (headers.IsVersion5 ? ReadRar5Block : ReadRar4Block)(ByteReader(block), headers);
        if (!length)
            break;
        // A length of zero would hold the loop in place forever. The subtraction cannot wrap, as
        // `position` is below the length here.
        if (*length == 0 || *length > content.Length() - position)
            throw FormatError("The archive is damaged or cut short.");
        position += *length;
    }
    return headers;
}

}  // namespace KelvaneDataCore
