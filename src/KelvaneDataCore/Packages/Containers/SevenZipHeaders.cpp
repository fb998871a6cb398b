#include "KelvaneDataCore/Packages/Containers/SevenZipHeaders.h"

#include <algorithm>
#include <array>
#include <functional>
#include <optional>

#include "KelvaneDataCore/Formats/DecodingMemory.h"
#include "KelvaneDataCore/Formats/StreamHelpers.h"
#include "KelvaneDataCore/Formats/ZipDecoders.h"
#include "KelvaneDataCore/Foundation/Errors.h"
#include "KelvaneDataCore/Packages/PackageArchive.h"

using namespace std::string_view_literals;

namespace KelvaneDataCore {
namespace {

using Corvel::IO::ByteReader;

constexpr std::string_view Signature = "7z\xBC\xAF\x27\x1C"sv;
constexpr std::size_t StartHeaderSize = 32;

enum Property : std::uint8_t {
    End = 0,
    Header = 1,
    ArchiveProperties = 2,
    AdditionalStreamsInfo = 3,
    MainStreamsInfo = 4,
    PackInfo = 6,
    UnpackInfo = 7,
    SubStreamsInfo = 8,
    Size = 9,
    Crc = 10,
    Folder = 11,
    CodersUnpackSize = 12,
    EncodedHeader = 23,
};

constexpr std::uint64_t Copy = 0x00;
constexpr std::uint64_t Lzma = 0x030101;
constexpr std::uint64_t Lzma2 = 0x21;
constexpr std::uint64_t Ppmd = 0x030401;
constexpr std::uint64_t Bzip2 = 0x040202;
constexpr std::uint64_t Deflate = 0x040108;
constexpr std::uint64_t Aes = 0x06F10701;
constexpr std::uint64_t Bcj = 0x03030103;
constexpr std::uint64_t Bcj2 = 0x0303011B;
/// The other filters for programs and tables that libarchive knows: PowerPC, IA-64, ARM, ARM Thumb, SPARC, Delta.
constexpr std::array OtherFilters{std::uint64_t{0x03030205}, std::uint64_t{0x03030401}, std::uint64_t{0x03030501},
                                  std::uint64_t{0x03030701}, std::uint64_t{0x03030805}, std::uint64_t{0x03}};

/// libarchive's buffers and the coders' tables, besides their dictionaries.
constexpr std::uint64_t ReaderOverhead = 1 << 20;

/// The first byte says in its leading ones how many bytes follow, the lowest first; its other bits are the highest.
std::uint64_t ReadNumber(ByteReader& reader) {
    const auto first = reader.ReadValue<std::uint8_t>();
    std::uint64_t number = 0;
    for (int index = 0; index < 8; ++index) {
        const std::uint8_t mask = 0x80 >> index;
        if (!(first & mask))
            return number | std::uint64_t{first & (mask - 1u)} << (8 * index);
        number |= std::uint64_t{reader.ReadValue<std::uint8_t>()} << (8 * index);
    }
    return number;
}

/// A count of items that each take at least a byte, which the header must still hold.
std::size_t ReadCount(ByteReader& reader) {
    const std::uint64_t count = ReadNumber(reader);
    if (count > reader.Remaining())
        throw FormatError("Its header is damaged.");
    return static_cast<std::size_t>(count);
}

struct Coder {
    std::uint64_t Id = 0;
    ByteView Properties;
};

struct FolderInfo {
    std::vector<Coder> Coders;
    std::vector<std::uint64_t> BoundInputs;  ///< the inputs that other coders' outputs feed, by number
    std::uint64_t Size = 0;                  ///< of its largest stream, unpacked
};

struct StreamsInfo {
    std::uint64_t PackPosition = 0;
    std::vector<std::uint64_t> PackSizes;
    std::vector<FolderInfo> Folders;
};

void SkipDigests(ByteReader& reader, std::size_t count) {
    std::size_t defined = count;
    if (reader.ReadValue<std::uint8_t>() == 0) {
        const ByteView bits = reader.ReadBytes((count + 7) / 8);
        defined = 0;
        for (std::size_t index = 0; index < count; ++index)
            defined += bits[index / 8] >> (7 - index % 8) & 1;
    }
    reader.ReadBytes(4 * std::uint64_t{defined});
}

FolderInfo ReadFolder(ByteReader& reader, std::uint64_t& outputs) {
    FolderInfo folder;
    std::uint64_t inputs = 0;
    outputs = 0;
    for (std::size_t coders = ReadCount(reader); coders > 0; --coders) {
        const auto flags = reader.ReadValue<std::uint8_t>();
        if (flags & 0x80)
            throw FormatError("Its header names alternative coders.");
        Coder coder;
        for (const std::uint8_t byte : reader.ReadBytes(flags & 0x0F))
            coder.Id = coder.Id << 8 | byte;
        const bool complex = flags & 0x10;
        inputs += complex ? ReadNumber(reader) : 1;
        outputs += complex ? ReadNumber(reader) : 1;
        if (flags & 0x20)
            coder.Properties = reader.ReadBytes(ReadCount(reader));
        folder.Coders.push_back(coder);
    }
    if (outputs == 0 || outputs > reader.Remaining() || inputs > reader.Remaining())
        throw FormatError("Its header is damaged.");
    for (std::uint64_t pair = 0; pair + 1 < outputs; ++pair) {
        folder.BoundInputs.push_back(ReadNumber(reader));
        ReadNumber(reader);
    }
    if (const std::uint64_t packed = inputs - std::min(inputs, outputs - 1); packed > 1) {
        for (std::uint64_t stream = 0; stream < packed; ++stream)
            ReadNumber(reader);
    }
    return folder;
}

/// Up to the sizes of its folders; what the files are made of is of no concern here.
StreamsInfo ReadStreamsInfo(ByteReader& reader) {
    StreamsInfo info;
    for (std::uint64_t id = ReadNumber(reader); id != End && id != SubStreamsInfo; id = ReadNumber(reader)) {
        if (id == PackInfo) {
            info.PackPosition = ReadNumber(reader);
            const std::size_t count = ReadCount(reader);
            for (std::uint64_t part = ReadNumber(reader); part != End; part = ReadNumber(reader)) {
                if (part == Size) {
                    for (std::size_t stream = 0; stream < count; ++stream)
                        info.PackSizes.push_back(ReadNumber(reader));
                } else if (part == Crc) {
                    SkipDigests(reader, count);
                } else {
                    throw FormatError("Its header is damaged.");
                }
            }
        } else if (id == UnpackInfo) {
            if (ReadNumber(reader) != Folder)
                throw FormatError("Its header is damaged.");
            info.Folders.resize(ReadCount(reader));
            if (reader.ReadValue<std::uint8_t>() != 0)
                throw FormatError("Its folders lie outside its header.");
            std::vector<std::uint64_t> outputs(info.Folders.size());
            for (std::size_t index = 0; index < info.Folders.size(); ++index)
                info.Folders[index] = ReadFolder(reader, outputs[index]);
            if (ReadNumber(reader) != CodersUnpackSize)
                throw FormatError("Its header is damaged.");
            for (std::size_t index = 0; index < info.Folders.size(); ++index) {
                for (std::uint64_t stream = 0; stream < outputs[index]; ++stream)
                    info.Folders[index].Size = std::max(info.Folders[index].Size, ReadNumber(reader));
            }
            for (std::uint64_t part = ReadNumber(reader); part != End; part = ReadNumber(reader)) {
                if (part != Crc)
                    throw FormatError("Its header is damaged.");
                SkipDigests(reader, info.Folders.size());
            }
        } else {
            throw FormatError("Its header is damaged.");
        }
    }
    return info;
}

std::uint32_t Little32(ByteView bytes) {
    ByteReader reader(bytes);
    return reader.ReadValue<std::uint32_t>();
}

/// The dictionary or model that the coder asks for, or nothing for one that takes little memory whatever it is told.
std::optional<std::uint64_t> MemoryOf(const Coder& coder) {
    if ((coder.Id == Lzma || coder.Id == Ppmd) && coder.Properties.size() >= 5)
        return Little32(coder.Properties.subspan(1));
    if (coder.Id == Lzma2 && !coder.Properties.empty())
        return Lzma2Dictionary(coder.Properties[0]);
    return std::nullopt;
}

/// libarchive 3.6 unpacks a single coder, a coder whose output one filter takes, and BCJ2 as 7-Zip lays it out; 7-Zip
/// writes others when told to, such as a filter before the coder, or two filters. It runs the other filters only after
/// LZMA or LZMA2, through liblzma, and after PPMd it misreads some programs even with BCJ. The ARM64 and RISC-V
/// filters, and any newer coder, it does not know. An encrypted folder is left to it, to be refused by name.
bool LibarchiveUnpacks(const FolderInfo& folder) {
    const auto uses = [&](auto&& isCoder) { return std::ranges::any_of(folder.Coders, isCoder, &Coder::Id); };
    const auto isIn = [](std::initializer_list<std::uint64_t> ids) {
        return [ids](std::uint64_t id) { return std::ranges::count(ids, id) > 0; };
    };
    const auto isOtherFilter = [](std::uint64_t id) { return std::ranges::count(OtherFilters, id) > 0; };
    const auto isFilter = [&](std::uint64_t id) { return id == Bcj || isOtherFilter(id); };
    const auto isKnown = [&](std::uint64_t id) {
        return isIn({Copy, Lzma, Lzma2, Ppmd, Bzip2, Deflate, Aes, Bcj2})(id) || isFilter(id);
    };
    const std::vector<Coder>& coders = folder.Coders;
    const bool isLaidOut = uses(isIn({Aes})) || (coders.size() == 1 && !isFilter(coders[0].Id)) ||
                           (coders.size() == 2 && !isFilter(coders[0].Id) && isFilter(coders[1].Id) &&
                            folder.BoundInputs == std::vector<std::uint64_t>{1}) ||
                           (coders.size() == 4 && coders[3].Id == Bcj2);
    const bool hasFilter = uses(isIn({Bcj, Bcj2})) || uses(isOtherFilter);
    return isLaidOut && !uses(std::not_fn(isKnown)) && !(uses(isIn({Ppmd})) && hasFilter) &&
           (!uses(isOtherFilter) || uses(isIn({Lzma, Lzma2})));
}

/// What unpacking its largest folder takes, having refused any coder that asks for more than one file is given. Each
/// dictionary and model counts as stated: libarchive unpacks a stream past the length that its folder states, and so
/// fills a dictionary further than that. 7-Zip states no more than what it packs.
SevenZipCoders Judge(const StreamsInfo& info) {
    SevenZipCoders coders;
    for (const FolderInfo& folder : info.Folders) {
        coders.LibarchiveUnpacks = coders.LibarchiveUnpacks && LibarchiveUnpacks(folder);
        std::uint64_t folderMemory = 0;
        for (const Coder& coder : folder.Coders) {
            const std::optional<std::uint64_t> memory = MemoryOf(coder);
            if (memory)
                RequireModestWindow(coder.Id == Ppmd ? "model" : "dictionary", *memory);
            folderMemory += memory.value_or(0);
        }
        // Coders chained by hand may each ask for the most; together they must fit what all files share.
        if (folderMemory + ReaderOverhead > DecodingMemory::Total) {
            throw TooLargeToUnpackError("Its coders need " + MemoryText(folderMemory + ReaderOverhead) +
                                        " together, more than the " + MemoryText(DecodingMemory::Total) +
                                        " that Kelvane gives all files unpacked at one time.");
        }
        coders.Memory = std::max(coders.Memory, folderMemory);
    }
    return coders;
}

/// The header that an encoded header packs, as 7-Zip packs them (by LZMA) and others may (by LZMA2, or stored); nothing
/// for one that is encrypted, which libarchive refuses by name. A header packed otherwise is refused, since the coders
/// it names could not be weighed.
std::optional<Bytes> Unpack(const PackageFileStream& content, const StreamsInfo& info) {
    const auto encrypted = [](const FolderInfo& folder) {
        return std::ranges::count(folder.Coders, Aes, &Coder::Id) > 0;
    };
    if (std::ranges::any_of(info.Folders, encrypted))
        return std::nullopt;
    if (info.Folders.size() != 1 || info.Folders[0].Coders.size() != 1 || info.PackSizes.empty())
        throw FormatError("Its header is packed in a way that Kelvane does not read.");
    const FolderInfo& folder = info.Folders[0];
    const Coder& coder = folder.Coders[0];
    if (folder.Size > PackageArchive::MaxDocumentSize)
        throw FormatError("Its header is larger than " + MemoryText(PackageArchive::MaxDocumentSize) + ".");
    if (info.PackPosition > content.Length())
        throw FormatError("Its header lies outside the archive.");
    PackageFileStream packed = content.Window(StartHeaderSize + info.PackPosition, info.PackSizes[0]);
    std::unique_ptr<InputStream> stream;
    if (coder.Id == Copy)
        stream = std::make_unique<PackageFileStream>(std::move(packed));
    else if (coder.Id == Lzma)
        stream = OpenRawLzma(std::move(packed), coder.Properties, folder.Size);
    else if (coder.Id == Lzma2 && coder.Properties.size() == 1)
        stream = OpenRawLzma2(std::move(packed), coder.Properties[0], folder.Size);
    else
        throw FormatError("Its header is packed in a way that Kelvane does not read.");
    return stream->ReadToEnd(folder.Size);
}

}  // namespace

SevenZipCoders RequireModestCoders(const PackageFileStream& content) {
    Bytes start(StartHeaderSize);
    if (content.Window(0, std::min<std::uint64_t>(content.Length(), StartHeaderSize)).Read(start) < StartHeaderSize ||
        !AsText(start).starts_with(Signature))
        throw FormatError("It is not a 7z archive.");
    ByteReader fields(start);
    fields.Seek(12);
    const auto offset = fields.ReadValue<std::uint64_t>();
    const auto size = fields.ReadValue<std::uint64_t>();
    if (size == 0)
        return {ReaderOverhead};
    if (size > PackageArchive::MaxDocumentSize || offset > content.Length())
        throw FormatError("Its header lies outside the archive.");
    Bytes header = content.Window(StartHeaderSize + offset, size).ReadToEnd(size);
    std::uint64_t memory = 0;
    // An encoded header packs the header itself, never another encoded one, which could lead back to the first.
    for (bool unpacked = false;; unpacked = true) {
        ByteReader reader(header);
        const std::uint64_t kind = ReadNumber(reader);
        if (kind == EncodedHeader && !unpacked) {
            const StreamsInfo packed = ReadStreamsInfo(reader);
            memory = Judge(packed).Memory;
            std::optional<Bytes> inner = Unpack(content, packed);
            if (!inner)
                return {DecodingMemory::Total};
            header = std::move(*inner);
            continue;
        }
        if (kind != Header)
            throw FormatError("Its header is damaged.");
        for (std::uint64_t id = ReadNumber(reader);
             id == ArchiveProperties || id == AdditionalStreamsInfo || id == MainStreamsInfo; id = ReadNumber(reader)) {
            if (id == ArchiveProperties) {
                while (ReadNumber(reader) != End)
                    reader.ReadBytes(ReadNumber(reader));
            } else {
                const SevenZipCoders coders = Judge(ReadStreamsInfo(reader));
                memory = std::max(memory, coders.Memory);
                if (id == MainStreamsInfo)
                    return {memory + ReaderOverhead, coders.LibarchiveUnpacks};
            }
        }
        return {memory + ReaderOverhead};
    }
}

}  // namespace KelvaneDataCore
