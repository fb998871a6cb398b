#pragma once

#include <vector>

#include "KelvaneDataCore/Foundation/File.h"
#include "KelvaneDataCore/Game/GameProfile.h"

namespace KelvaneDataCore {

enum class Compression : std::uint8_t { Stored = 0, Lzo1x = 1, Lz4 = 2 };

/// Where one game file lies in a DAT.
struct FatEntry {
    std::uint64_t NameHash = 0;
    std::uint64_t Offset = 0;
    std::uint32_t CompressedSize = 0;
    std::uint32_t UncompressedSize = 0;
    Compression CompressionScheme = Compression::Stored;

    /// Throws FormatError for a file too large for an archive.
    static FatEntry Stored(std::uint64_t nameHash, std::uint64_t offset, std::uint64_t length,
                           const GameProfile& profile);

    /// Of the file's content.
    std::uint32_t Size() const { return CompressionScheme == Compression::Stored ? CompressedSize : UncompressedSize; }

    bool operator==(const FatEntry&) const = default;
};

/// The index of a DAT, kept in ascending hash order as it is stored; docs/formats.md has the layout.
class FatIndex {
public:
    FatIndex() = default;

    /// Throws FormatError, also for an index of another edition's version.
    static FatIndex Parse(ByteView bytes, const GameProfile& profile);
    /// As Parse, straight from the file.
    static FatIndex Read(const File& fat, const GameProfile& profile);
    Bytes Serialize(const GameProfile& profile) const;

    const std::vector<FatEntry>& Entries() const { return m_entries; }
    const FatEntry* Find(std::uint64_t nameHash) const;

    /// Adds the entries. Of several with one hash, the last one added stays.
    void Merge(std::vector<FatEntry> entries);

    /// Whether every entry lies inside a DAT of that length.
    bool FitsIn(std::uint64_t datLength) const;

private:
    explicit FatIndex(std::vector<FatEntry> sortedEntries) : m_entries(std::move(sortedEntries)) {}

    std::vector<FatEntry> m_entries;
};

/// Durably replaces the FAT.
void CreateNewFat(const std::filesystem::path& fatPath, const FatIndex& index, const GameProfile& profile);

/// An entry's content, unpacked. Throws a FormatError that names the DAT.
Bytes GetFileFromStream(const File& dat, const FatEntry& entry);

}  // namespace KelvaneDataCore
