#pragma once

#include <memory>
#include <string>
#include <vector>

#include "KelvaneDataCore/Foundation/PackageFileStream.h"

namespace KelvaneDataCore {

/// One entry of a ZIP archive's central directory.
struct ZipEntry {
    std::string FullName;  ///< a folder's ends in "/"
    std::uint64_t Size;    ///< as the archive claims it; reading fails when it is untrue
    std::uint64_t CompressedSize;
    std::uint64_t HeaderOffset;  ///< where its local header starts
    std::uint64_t DataOffset;    ///< where its data starts, after the local header
    std::uint32_t Crc;
    std::uint16_t Method;
    std::uint16_t Flags;
    bool IsLink;  ///< a symbolic link, as Unix tools store one: its data is the path that it leads to
};

/// Reads a ZIP archive, from any number of threads at once: the directory is read once, and each entry is read by
/// positional reads of its own. Damage is a FormatError that names the archive.
class ZipReader {
public:
    explicit ZipReader(const std::filesystem::path& path);
    /// `name` stands for the archive in errors.
    ZipReader(const PackageFileStream& stream, std::string name);

    const std::vector<ZipEntry>& Entries() const { return m_entries; }
    /// The first entry with exactly that name, or null.
    const ZipEntry* Find(std::string_view fullName) const;

    /// Throws UnreadableEntryError for an entry that is encrypted or compressed by a method that Kelvane does not read,
    /// which the directory tells before any of its data is read.
    void RequireReadable(const ZipEntry& entry) const;

    /// Throws TooLargeToUnpackError for an entry whose headers ask for more memory to unpack it than one file is
    /// given, which they tell before the rest of its data is read.
    void RequireModestMemory(const ZipEntry& entry) const;

    /// The whole entry, which is refused when it is larger than `limit`. Much faster than streaming it.
    Bytes Read(const ZipEntry& entry, std::uint64_t limit) const;

    /// The entry as a stream, which may outlive the reader. Its checksum is tested on reaching its end.
    std::unique_ptr<InputStream> Open(const ZipEntry& entry) const;

private:
    class EntryStream;

    /// The entry's compressed bytes in the archive, once its method and sizes have passed.
    PackageFileStream Data(const ZipEntry& entry) const;
    /// "Mod.a3: a.vtb: <reason>."
    std::string Describe(const ZipEntry& entry, const std::string& reason) const;
    /// Throws DamagedEntryError.
    [[noreturn]] void Fail(const ZipEntry& entry, const std::string& reason, bool checksumWrong = false) const;

    PackageFileStream m_stream;
    std::string m_name;
    std::vector<ZipEntry> m_entries;
};

}  // namespace KelvaneDataCore
