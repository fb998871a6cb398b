/*
 * Reads, merges and writes the index of a DAT, and unpacks the content its entries point to. Parse
 * and Read share ReadHeader and EntryList and differ only in where the bytes come from. All paths
 * into a FatIndex leave its entries strictly ascending by hash, which Find and Merge rely on. The
 * profile decides the width of the stored hashes, and so the size of an entry.
 */
#include "KelvaneDataCore/Game/FatIndex.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <span>

#include "KelvaneDataCore/Formats/Lz4.h"
#include "KelvaneDataCore/Formats/Lzo.h"
#include "KelvaneDataCore/Formats/StreamHelpers.h"
#include "KelvaneDataCore/Foundation/DurableFile.h"
#include "KelvaneDataCore/Foundation/Errors.h"

namespace KelvaneDataCore {
namespace {

constexpr std::uint32_t Magic = 0x46415432;
// Three 32-bit values: magic, version and entry count.
constexpr std::size_t HeaderSize = 12;

bool HasShortHashes(const GameProfile& profile) {
    return profile.FatVersion == 5;
}

// Offset, two sizes and the scheme byte take 8 + 4 + 4 + 1 = 17 bytes; the hash adds 4 or 8.
std::size_t EntrySize(const GameProfile& profile) {
    return HasShortHashes(profile) ? 21 : 25;
}

// Reversing first puts the last one added in front of its equals, the stable sort keeps it there,
// and unique keeps the first of each run. With hashes 7a, 3, 7b the steps give 7b, 3, 7a, then 3,
// 7b, 7a, then 3, 7b.
void SortKeepingTheLastOfEachHash(std::vector<FatEntry>& entries) {
    std::ranges::reverse(entries);
    std::ranges::stable_sort(entries, {}, &FatEntry::NameHash);
    const auto sameHash = [](const FatEntry& a, const FatEntry& b) { return a.NameHash == b.NameHash; };
    entries.erase(std::unique(entries.begin(), entries.end(), sameHash), entries.end());
}

// Looks for a neighbour pair whose left hash is greater or equal, so a duplicate counts as
// disorder too. An empty or single-entry range passes.
template <std::ranges::forward_range Entries>
bool IsStrictlyAscending(Entries&& entries) {
    return std::ranges::adjacent_find(entries, std::greater_equal(), &FatEntry::NameHash) == std::ranges::end(entries);
}

/// The number of entries, which must fit in the `available` bytes behind the header.
std::size_t ReadHeader(ByteView header, std::uint64_t available, const GameProfile& profile) {
    ByteReader reader(header);
    // The size is tested first, so that nothing is read from a header that is too short.
    if (header.size() < HeaderSize || reader.ReadValue<std::uint32_t>() != Magic)
        throw FormatError("Invalid FAT Index file!");
    if (reader.ReadValue<std::uint32_t>() != profile.FatVersion)
        throw FormatError("Invalid version of FAT Index file!");
    const auto count = reader.ReadValue<std::uint32_t>();
    // Dividing avoids the overflow a multiplication could have, and bounds the count before memory
    // is reserved for it. With 60 bytes and 25-byte entries, 2 pass and 3 do not. Surplus bytes
    // are accepted.
    if (count > available / EntrySize(profile))
        throw FormatError("The index lists more entries than it holds.");
    return count;
}

/// An index is read a portion at a time, small enough to stay in the processor's cache while it is looked at.
constexpr std::size_t PortionEntries = 4096;

/// Collects the entries of an index as they are read, and puts them in order if they are not.
class EntryList {
public:
    EntryList(std::size_t count, const GameProfile& profile) : m_shortHashes(HasShortHashes(profile)) {
        m_entries.reserve(count);
    }

    /// Takes whole entries.
    void Add(ByteView portion) {
        // The order check starts one entry earlier, to cover the seam between portions: with 4096
        // entries held, it begins at entry 4095 and compares that with the first new one.
        const std::size_t before = m_entries.size();
        ByteReader reader(portion);
        while (reader.Remaining() > 0) {
            // Braced initializers run in the order written, so the reads follow the stored layout.
            // An unknown scheme byte is kept here and only rejected by GetFileFromStream.
            m_entries.push_back({
                .NameHash = m_shortHashes ? reader.ReadValue<std::uint32_t>() : reader.ReadValue<std::uint64_t>(),
                .Offset = reader.ReadValue<std::uint64_t>(),
                .CompressedSize = reader.ReadValue<std::uint32_t>(),
                .UncompressedSize = reader.ReadValue<std::uint32_t>(),
                .CompressionScheme = static_cast<Compression>(reader.ReadValue<std::uint8_t>()),
            });
        }
        // Checked while they are still in the cache: a pass of its own over a large index costs as much as reading it.
        m_ascending = m_ascending && IsStrictlyAscending(std::span(m_entries).subspan(before > 0 ? before - 1 : 0));
    }

    // Moves the entries out, so the list is spent afterwards. Sorting is skipped for an index that
    // was stored in order.
    std::vector<FatEntry> Take() {
        if (!m_ascending)
            SortKeepingTheLastOfEachHash(m_entries);
        return std::move(m_entries);
    }

private:
    const bool m_shortHashes;
    bool m_ascending = true;
    std::vector<FatEntry> m_entries;
};

}  // namespace

FatEntry FatEntry::Stored(std::uint64_t nameHash, std::uint64_t offset, std::uint64_t length,
                          const GameProfile& profile) {
    // Both size fields have 32 bits; a length of exactly UINT32_MAX still fits.
    if (length > UINT32_MAX)
        throw FormatError("A file of " + std::to_string(length) + " bytes is too large for a game archive.");
    const auto size = static_cast<std::uint32_t>(length);
    // Before version 10 the games expect a stored entry to have no uncompressed size.
    return {nameHash, offset, size, profile.FatVersion >= 10 ? size : 0, Compression::Stored};
}

FatIndex FatIndex::Parse(ByteView bytes, const GameProfile& profile) {
    // Input shorter than a header gives a short view, which ReadHeader rejects, and the
    // subtraction below cannot wrap.
    const ByteView header = bytes.first(std::min(bytes.size(), HeaderSize));
    const std::size_t count = ReadHeader(header, bytes.size() - header.size(), profile);
    EntryList entries(count, profile);
    for (std::size_t done = 0; done < count; done += PortionEntries) {
        // The last portion may be smaller: 5000 entries are taken as 4096 and 904.
        const std::size_t taken = std::min(count - done, PortionEntries);
        entries.Add(bytes.subspan(HeaderSize + done * EntrySize(profile), taken * EntrySize(profile)));
    }
    return FatIndex(entries.Take());
}

FatIndex FatIndex::Read(const File& fat, const GameProfile& profile) {
    std::array<std::uint8_t, HeaderSize> buffer{};
    const ByteView header = ByteView(buffer).first(fat.ReadSome(0, buffer));
    const std::size_t count = ReadHeader(header, fat.Size() - header.size(), profile);
    EntryList entries(count, profile);
    // One buffer serves all portions; 4096 entries of 25 bytes make 102400 bytes. Add copies the
    // values out before the next read overwrites them.
    Bytes portion(PortionEntries * EntrySize(profile));
    for (std::size_t done = 0; done < count;) {
        const std::size_t taken = std::min(count - done, PortionEntries);
        const ByteSpan part = ByteSpan(portion).first(taken * EntrySize(profile));
        // The size was checked only once at the start, so a short read must still be caught here.
        if (fat.ReadSome(HeaderSize + done * EntrySize(profile), part) < part.size())
            throw FormatError("The index ends before its last entry.");
        entries.Add(part);
        done += taken;
    }
    return FatIndex(entries.Take());
}

Bytes FatIndex::Serialize(const GameProfile& profile) const {
    ByteWriter writer;
    writer.Reserve(HeaderSize + m_entries.size() * EntrySize(profile));
    writer.WriteValue<std::uint32_t>(Magic);
    writer.WriteValue<std::uint32_t>(profile.FatVersion);
    writer.WriteValue<std::uint32_t>(m_entries.size());
    for (const FatEntry& entry : m_entries) {
        // A hash that needs more than 32 bits is refused, because cutting it down would make the
        // entry stand for another name.
        if (!HasShortHashes(profile))
            writer.WriteValue<std::uint64_t>(entry.NameHash);
        else if (entry.NameHash <= UINT32_MAX)
            writer.WriteValue<std::uint32_t>(entry.NameHash);
        else
            throw FormatError("The name hash " + std::to_string(entry.NameHash) + " is too large for this game.");
        writer.WriteValue<std::uint64_t>(entry.Offset);
        writer.WriteValue<std::uint32_t>(entry.CompressedSize);
        writer.WriteValue<std::uint32_t>(entry.UncompressedSize);
        writer.WriteValue<std::uint8_t>(static_cast<std::uint8_t>(entry.CompressionScheme));
    }
    return writer.Take();
}

// A binary search, so it depends on the ascending order. The pointer leads into m_entries and is
// no longer valid after a Merge.
const FatEntry* FatIndex::Find(std::uint64_t nameHash) const {
    const auto found = std::ranges::lower_bound(m_entries, nameHash, {}, &FatEntry::NameHash);
    return found != m_entries.end() && found->NameHash == nameHash ? &*found : nullptr;
}

// Both ranges must be sorted for the union, hence the check first. New entries are its first range
// and so replace old ones: merging 7 and 9 into 3 and 7 gives 3, the new 7, and 9.
void FatIndex::Merge(std::vector<FatEntry> entries) {
    if (!IsStrictlyAscending(entries))
        SortKeepingTheLastOfEachHash(entries);
    std::vector<FatEntry> merged;
    merged.reserve(entries.size() + m_entries.size());
    // Of equal hashes, a union takes the entry of its first range.
    std::ranges::set_union(entries, m_entries, std::back_inserter(merged), {}, &FatEntry::NameHash,
                           &FatEntry::NameHash);
    m_entries = std::move(merged);
}

bool FatIndex::FitsIn(std::uint64_t datLength) const {
    // Comparing with what is left after the offset avoids overflow in a sum, and testing the
    // offset first keeps the subtraction from wrapping. For a DAT of 100 bytes, offset 90 with
    // size 20 fails, as 20 exceeds 10. An empty entry fits at any offset.
    return std::ranges::all_of(m_entries, [&](const FatEntry& entry) {
        return entry.CompressedSize == 0 ||
               (entry.Offset <= datLength && entry.CompressedSize <= datLength - entry.Offset);
    });
}

void CreateNewFat(const std::filesystem::path& fatPath, const FatIndex& index, const GameProfile& profile) {
    ReplaceFile(fatPath, index.Serialize(profile));
}

Bytes GetFileFromStream(const File& dat, const FatEntry& entry) {
    // An empty file is answered without touching the DAT, so its offset does not matter.
    if (entry.Size() == 0)
        return {};
    Bytes stored = dat.Read(entry.Offset, entry.CompressedSize);
    return NamingFile(dat.Path(), [&] {
        switch (entry.CompressionScheme) {
            case Compression::Stored: return std::move(stored);
            case Compression::Lzo1x: return Lzo::Decompress(stored, entry.UncompressedSize);
            case Compression::Lz4: return Lz4::DecodeBlock(stored, entry.UncompressedSize);
        }
        // Reached when the scheme byte is none of the three known values, as no case above returns
        // then.
        throw FormatError("An entry is compressed in an unknown way.");
    });
}

}  // namespace KelvaneDataCore
