#pragma once

#include <memory>
#include <unordered_map>

#include "KelvaneDataCore/Foundation/KVXDocument.h"
#include "KelvaneDataCore/Packages/PackageLoadData.h"
#include "KelvaneDataCore/Packages/PackageSecrets.h"

namespace KelvaneDataCore {

class Container;
struct PackageFile;

enum class ContainerType { Zip = 1, Rar, SevenZip, ReplaceXml, ReplaceBin, ReplaceProgram, PasswordRar };

/// One file inside a package. Folders have no entry.
struct PackageArchiveEntry {
    std::string Name;        ///< without folders
    std::string FullName;    ///< as unzip reads it: without "." names and repeated slashes
    std::uint64_t Size = 0;  ///< as declared; reading holds the content to it
    std::size_t Index = 0;   ///< in PackageArchive::Entries
};

/// An open package file of any kind, with its entries indexed. Errors name the file.
class PackageArchive {
public:
    /// No descriptor, manifest or index is anywhere near as long as this.
    static constexpr std::uint64_t MaxDocumentSize = 64 << 20;

    /// The extensions of package files, with their dot.
    static std::vector<std::string_view> Extensions();

    /// A name in a package as unzip reads it, so that the game gets the files under the names that the author saw
    /// unpacked: "." names and repeated slashes fall away, whichever slash the package uses. ".." stays, so that a
    /// name that climbs out is still refused where it is used, and so does a slash in front. Entries are named so.
    static std::string AsUnpacked(std::string_view spelled);

    /// The extension says what kind of container to expect. Some RAR files are read by `7zz` from the base folder.
    static PackageArchive LoadArchive(const PackageLoadData& loadData, const std::filesystem::path& baseDir,
                                      const PackageSecrets& secrets);
    PackageArchive(PackageArchive&&) noexcept;
    PackageArchive& operator=(PackageArchive&&) noexcept;
    ~PackageArchive();

    ContainerType Type() const { return m_type; }
    /// In container order.
    const std::vector<PackageArchiveEntry>& Entries() const { return m_entries; }

    // The first entry that fits, whatever its case and kind of slash, or null.
    const PackageArchiveEntry* FindByPath(std::string_view path) const;
    /// A bare name is found in any folder, a name with folders by its whole path.
    const PackageArchiveEntry* FindByName(std::string_view name) const;
    const PackageArchiveEntry* Find(const PackageFile& file) const;
    /// The link, left out of the entries, that `file` names where no entry is, as the package spells it; or null.
    const std::string* FindLink(const PackageFile& file) const;

    /// True for 7z and RAR, which are unpacked in passes from their start: entries read in ascending order take one
    /// pass in all, and only one may be open at a time. Other containers serve any number of threads at once.
    bool IsSequential() const;
    /// Ends the pass of a sequential container, and gives back the memory that unpacking it holds; the next entry
    /// opened starts a new pass. Streams opened before must not be read any more.
    void EndPass() const;
    /// Called while a pass of a sequential container goes over files that are not read, between the blocks it
    /// unpacks; what it throws ends the pass.
    void SetCheckpoint(std::function<void()> checkpoint) const;

    /// A stream that must not outlive the archive. Damage and a wrong checksum are thrown, at its end at the latest.
    std::unique_ptr<InputStream> Open(const PackageArchiveEntry& entry) const;
    /// The whole content. An entry of more than `limit` bytes is refused before it is read.
    Bytes Read(const PackageArchiveEntry& entry, std::uint64_t limit = UINT32_MAX) const;
    KVXDocument ReadXml(const PackageArchiveEntry& entry,
                        KVXDocument::Annotations annotations = KVXDocument::Annotations::Keep) const;

private:
    PackageArchive(std::string fileName, ContainerType type, std::unique_ptr<Container> container);

    std::string m_fileName;
    ContainerType m_type;
    std::unique_ptr<Container> m_container;
    std::vector<PackageArchiveEntry> m_entries;
    std::unordered_map<std::string, std::size_t> m_indexByPath;
    std::unordered_map<std::string, std::size_t> m_indexByName;
    std::unordered_map<std::string, std::string> m_linkByPath;
    std::unordered_map<std::string, std::string> m_linkByName;
};

}  // namespace KelvaneDataCore
