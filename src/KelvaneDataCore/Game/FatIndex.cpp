#include "KelvaneDataCore/Game/FatIndex.h"

#include <algorithm>
#include <iterator>

#include "KelvaneDataCore/Formats/Lz4.h"
#include "KelvaneDataCore/Formats/Lzo.h"
#include "KelvaneDataCore/Formats/StreamHelpers.h"
#include "KelvaneDataCore/Foundation/DurableFile.h"
#include "KelvaneDataCore/Foundation/Errors.h"

namespace KelvaneDataCore {
namespace {

constexpr std::uint32_t Magic = 0x46415432;
constexpr std::size_t HeaderSize = 12;

bool HasShortHashes(const GameProfile& profile) {
    return profile.FatVersion == 5;
}

std::size_t EntrySize(const GameProfile& profile) {
    return HasShortHashes(profile) ? 21 : 25;
}

void SortKeepingTheLastOfEachHash(std::vector<FatEntry>& entries) {
    if (std::ranges::adjacent_find(entries, std::greater_equal(), &FatEntry::NameHash) == entries.end())
        return;
    std::ranges::reverse(entries);
    std::ranges::stable_sort(entries, {}, &FatEntry::NameHash);
    const auto sameHash = [](const FatEntry& a, const FatEntry& b) { return a.NameHash == b.NameHash; };
    entries.erase(std::unique(entries.begin(), entries.end(), sameHash), entries.end());
}

}  // namespace

FatEntry FatEntry::Stored(std::uint64_t nameHash, std::uint64_t offset, std::uint64_t length,
                          const GameProfile& profile) {
    if (length > UINT32_MAX)
        throw FormatError("A file of " + std::to_string(length) + " bytes is too large for a game archive.");
    const auto size = static_cast<std::uint32_t>(length);
    // Before version 10 the games expect a stored entry to have no uncompressed size.
    return {nameHash, offset, size, profile.FatVersion >= 10 ? size : 0, Compression::Stored};
}

FatIndex FatIndex::Parse(ByteView bytes, const GameProfile& profile) {
    ByteReader reader(bytes);
    if (bytes.size() < HeaderSize || reader.ReadValue<std::uint32_t>() != Magic)
        throw FormatError("Invalid FAT Index file!");
    if (reader.ReadValue<std::uint32_t>() != profile.FatVersion)
        throw FormatError("Invalid version of FAT Index file!");

    FatIndex index;
    const std::size_t count = reader.ReadCount<std::uint32_t>(EntrySize(profile));
    index.m_entries.reserve(count);
    while (index.m_entries.size() < count) {
        index.m_entries.push_back({
            .NameHash = HasShortHashes(profile) ? reader.ReadValue<std::uint32_t>() : reader.ReadValue<std::uint64_t>(),
            .Offset = reader.ReadValue<std::uint64_t>(),
            .CompressedSize = reader.ReadValue<std::uint32_t>(),
            .UncompressedSize = reader.ReadValue<std::uint32_t>(),
            .CompressionScheme = static_cast<Compression>(reader.ReadValue<std::uint8_t>()),
        });
    }
    SortKeepingTheLastOfEachHash(index.m_entries);
    return index;
}

Bytes FatIndex::Serialize(const GameProfile& profile) const {
    ByteWriter writer;
    writer.Reserve(HeaderSize + m_entries.size() * EntrySize(profile));
    writer.WriteValue<std::uint32_t>(Magic);
    writer.WriteValue<std::uint32_t>(profile.FatVersion);
    writer.WriteValue<std::uint32_t>(m_entries.size());
    for (const FatEntry& entry : m_entries) {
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

const FatEntry* FatIndex::Find(std::uint64_t nameHash) const {
    const auto found = std::ranges::lower_bound(m_entries, nameHash, {}, &FatEntry::NameHash);
    return found != m_entries.end() && found->NameHash == nameHash ? &*found : nullptr;
}

void FatIndex::Merge(std::vector<FatEntry> entries) {
    SortKeepingTheLastOfEachHash(entries);
    std::vector<FatEntry> merged;
    merged.reserve(entries.size() + m_entries.size());
    // Of equal hashes, a union takes the entry of its first range.
    std::ranges::set_union(entries, m_entries, std::back_inserter(merged), {}, &FatEntry::NameHash,
                           &FatEntry::NameHash);
    m_entries = std::move(merged);
}

bool FatIndex::FitsIn(std::uint64_t datLength) const {
    return std::ranges::all_of(m_entries, [&](const FatEntry& entry) {
        return entry.CompressedSize == 0 ||
               (entry.Offset <= datLength && entry.CompressedSize <= datLength - entry.Offset);
    });
}

void CreateNewFat(const std::filesystem::path& fatPath, const FatIndex& index, const GameProfile& profile) {
    ReplaceFile(fatPath, index.Serialize(profile));
}

Bytes GetFileFromStream(const File& dat, const FatEntry& entry) {
    if (entry.Size() == 0)
        return {};
    Bytes stored = dat.Read(entry.Offset, entry.CompressedSize);
    return NamingFile(dat.Path(), [&] {
        switch (entry.CompressionScheme) {
            case Compression::Stored: return std::move(stored);
            case Compression::Lzo1x: return Lzo::Decompress(stored, entry.UncompressedSize);
            case Compression::Lz4: return Lz4::DecodeBlock(stored, entry.UncompressedSize);
        }
        throw FormatError("An entry is compressed in an unknown way.");
    });
}

}  // namespace KelvaneDataCore
