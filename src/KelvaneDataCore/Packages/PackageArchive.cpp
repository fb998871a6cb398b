/*
 * Opens a package file with the container that suits its extension and finds files in it under the
 * names the game would see. LoadArchive chooses the container, and the constructor lists its items
 * and indexes them by full path and by bare name. A lookup gives an entry, whose Index leads back
 * to the container when the data is read. Links are logged and indexed apart from the files, so
 * that FindLink can tell a link from a file that is simply absent.
 */
#include "KelvaneDataCore/Packages/PackageArchive.h"

#include <algorithm>
#include <array>

#include "KelvaneDataCore/Foundation/Errors.h"
#include "KelvaneDataCore/Foundation/Logging.h"
#include "KelvaneDataCore/Game/NameHash.h"
#include "KelvaneDataCore/Packages/Containers/BareContainer.h"
#include "KelvaneDataCore/Packages/Containers/LibarchiveContainer.h"
#include "KelvaneDataCore/Packages/Containers/ProgramContainer.h"
#include "KelvaneDataCore/Packages/Containers/SevenZipHeaders.h"
#include "KelvaneDataCore/Packages/Containers/ZipContainer.h"
#include "KelvaneDataCore/Packages/PackageParts.h"

namespace KelvaneDataCore {
namespace {

// One row for each extension. A BareEntry that is not empty makes OpenContainer treat the whole
// file as that one entry.
struct ContainerKind {
    std::string_view Extension;
    ContainerType Type;
    std::string_view BareEntry;  ///< the descriptor that the whole file is
};

constexpr std::array ContainerKinds{
    ContainerKind{".a3", ContainerType::Zip},
    ContainerKind{".a4", ContainerType::Rar},
    ContainerKind{".ae", ContainerType::PasswordRar},
    ContainerKind{".a5", ContainerType::SevenZip},
    ContainerKind{".a2", ContainerType::ReplaceXml, "info_replace.xml"},
    ContainerKind{".a1", ContainerType::ReplaceBin, "info_replace.bin"},
    ContainerKind{".bf", ContainerType::ReplaceProgram, "info_replace.bf"},
};

// RAR files of the password kind go to the outside program whether solid or not, and so do solid
// ones without a password; libarchive takes the rest. The headers are moved away only in the last
// return, after every test of them.
std::unique_ptr<Container> OpenRar(ContainerType type, const PackageLoadData& loadData,
                                   const std::filesystem::path& baseDir, const PackageSecrets& secrets) {
    const PackageFileStream content = loadData.Open();
    RarHeaders headers = RarHeaders::Read(content);
    const std::string format = headers.IsVersion5 ? "-tRar5" : "-tRar";
    if (type == ContainerType::PasswordRar)
        return std::make_unique<ProgramContainer>(loadData, format, baseDir, secrets.RarPassword);
    if (headers.IsSolid)
        return std::make_unique<ProgramContainer>(loadData, format, baseDir, "");
    return std::make_unique<LibarchiveContainer>(content, loadData.FileName, std::move(headers));
}

// The coders are read before a container is made, since they decide between libarchive and the
// outside program. Their Memory value is handed on in both cases.
std::unique_ptr<Container> OpenSevenZip(const PackageLoadData& loadData, const std::filesystem::path& baseDir) {
    const PackageFileStream content = loadData.Open();
    const SevenZipCoders coders = RequireModestCoders(content);
    if (coders.LibarchiveUnpacks)
        return std::make_unique<LibarchiveContainer>(content, loadData.FileName, std::nullopt, coders.Memory);
    return std::make_unique<ProgramContainer>(loadData, "-t7z", baseDir, "", coders.Memory);
}

std::unique_ptr<Container> OpenContainer(const ContainerKind& kind, const PackageLoadData& loadData,
                                         const std::filesystem::path& baseDir, const PackageSecrets& secrets) {
    if (!kind.BareEntry.empty())
        return std::make_unique<BareContainer>(loadData.Open(), std::string(kind.BareEntry));
    if (kind.Type == ContainerType::Zip)
        return std::make_unique<ZipContainer>(loadData.Open(), loadData.FileName);
    return NamingFile(loadData.FileName, [&]() -> std::unique_ptr<Container> {
        if (kind.Type == ContainerType::SevenZip)
            return OpenSevenZip(loadData, baseDir);
        // Every kind not handled above ends up here, so a new row in ContainerKinds that is not a
        // RAR file needs a branch of its own.
        return OpenRar(kind.Type, loadData, baseDir, secrets);
    });
}

// Without a slash, npos + 1 wraps to 0 and the whole path is returned. A path that ends in a slash
// gives an empty name.
std::string FileNameOf(const std::string& path) {
    return path.substr(path.find_last_of("/\\") + 1);
}

}  // namespace

// The views point at string literals, so they stay valid after the vector is gone.
std::vector<std::string_view> PackageArchive::Extensions() {
    std::vector<std::string_view> extensions;
    extensions.reserve(ContainerKinds.size());
    for (const ContainerKind& kind : ContainerKinds)
        extensions.push_back(kind.Extension);
    return extensions;
}

// Drops empty parts and "." parts but keeps one leading slash and any "..": "./mods//./x.xml"
// becomes "mods/x.xml", and "//a" becomes "/a".
std::string PackageArchive::AsUnpacked(std::string_view spelled) {
    const auto isSlash = [](char c) { return c == '/' || c == '\\'; };
    std::string name(spelled.substr(0, !spelled.empty() && isSlash(spelled.front()) ? 1 : 0));
    const std::size_t root = name.size();
    for (std::size_t start = root; start < spelled.size();) {
        // The last part has no slash after it, so npos is cut down to the length; the substr below
        // then stops at the end by itself.
        const std::size_t end = std::min(spelled.find_first_of("/\\", start), spelled.size());
        if (const std::string_view part = spelled.substr(start, end - start); !part.empty() && part != ".")
            name += spelled.substr(start, end + 1 - start);  // with the slash after it
        start = end + 1;
    }
    // A name of nothing but "." names and slashes names no file; it stays as it is, for what uses it to refuse.
    return name.size() == root ? std::string(spelled) : name;
}

PackageArchive PackageArchive::LoadArchive(const PackageLoadData& loadData, const std::filesystem::path& baseDir,
                                           const PackageSecrets& secrets) {
    for (const ContainerKind& kind : ContainerKinds) {
        // The comparison heeds case, so an extension in capitals matches no row and leads to the
        // exception below.
        if (loadData.FileName.ends_with(kind.Extension))
            return {loadData.FileName, kind.Type, OpenContainer(kind, loadData, baseDir, secrets)};
    }
    throw FormatError(loadData.FileName + " does not have the extension of a package.");
}

PackageArchive::PackageArchive(std::string fileName, ContainerType type, std::unique_ptr<Container> container)
    : m_fileName(std::move(fileName)), m_type(type), m_container(std::move(container)) {
    m_entries.reserve(m_container->Items().size());
    for (const auto& [spelled, size] : m_container->Items()) {
        // Each item adds exactly one entry or throws, so an index means the same place in
        // m_entries and in the container's Items(). The lookups, Open and Read rely on this.
        const std::size_t index = m_entries.size();
        std::string fullName = AsUnpacked(spelled);
        std::string name = FileNameOf(fullName);
        // The game knows no case and no kind of slash, so names that differ only so, or by what unzip drops, would be
        // one file there.
        if (const auto [taken, added] = m_indexByPath.try_emplace(ToGamePath(fullName), index); !added) {
            // The message shows the names as the container spells them. The second name is left
            // empty when both are spelt alike.
            const std::string& first = m_container->Items()[taken->second].FullName;
            throw DuplicateEntryError(
                m_fileName + ": Two entries are named " + first +
                    (first == spelled ? "" : " and " + spelled + ", which is one name to the game") + ".",
                first, first == spelled ? "" : spelled);
        }
        // The first entry of a name keeps it. With "a/x.xml" before "b/x.xml", the bare name
        // "x.xml" leads to the former, and the latter is found only by its path.
        m_indexByName.try_emplace(ToGamePath(name), index);
        m_entries.push_back({std::move(name), std::move(fullName), size, index});
    }
    // Only files are installed; the log says what was left out, since the author may have meant its target.
    for (const std::string& link : m_container->Links()) {
        Logging::Write(m_fileName + " - " + link + " is a link, not a file, and is left out.");
        const std::string path = AsUnpacked(link);
        // The key is the cleaned path, but the value is the link as the container spells it, which
        // is what FindLink returns.
        m_linkByPath.try_emplace(ToGamePath(path), link);
        m_linkByName.try_emplace(ToGamePath(FileNameOf(path)), link);
    }
}

// Defaulted here, where Container is a complete type, as its unique_ptr needs in order to delete
// it.
PackageArchive::PackageArchive(PackageArchive&&) noexcept = default;
PackageArchive& PackageArchive::operator=(PackageArchive&&) noexcept = default;
PackageArchive::~PackageArchive() = default;

// The result points into m_entries, so it must not outlive the archive. It is null when nothing
// matches.
const PackageArchiveEntry* PackageArchive::FindByPath(std::string_view path) const {
    const auto found = m_indexByPath.find(ToGamePath(path));
    return found == m_indexByPath.end() ? nullptr : &m_entries[found->second];
}

// A bare name matches in whatever folder the file lies, and it goes before a path: with "b/x.xml"
// listed before "x.xml", asking for "x.xml" gives the one in b. A text with a folder in it matches
// no bare name and is looked up as a path.
const PackageArchiveEntry* PackageArchive::FindByName(std::string_view name) const {
    const auto found = m_indexByName.find(ToGamePath(name));
    return found == m_indexByName.end() ? FindByPath(name) : &m_entries[found->second];
}

const PackageArchiveEntry* PackageArchive::Find(const PackageFile& file) const {
    return file.Internal_AlternativePackageFile ? FindByPath(file.Source) : FindByName(file.Source);
}

// Follows the same rules as Find, so an alternative file is matched by its path alone. A real file
// always goes before a link, and the result is null if neither is there or if the file was found.
const std::string* PackageArchive::FindLink(const PackageFile& file) const {
    if (Find(file))
        return nullptr;
    const std::string path = ToGamePath(file.Source);
    if (const auto found = m_linkByPath.find(path); found != m_linkByPath.end())
        return &found->second;
    const auto found = m_linkByName.find(path);
    return found == m_linkByName.end() || file.Internal_AlternativePackageFile ? nullptr : &found->second;
}

bool PackageArchive::IsSequential() const {
    return m_container->IsSequential();
}

void PackageArchive::EndPass() const {
    m_container->EndPass();
}

void PackageArchive::SetCheckpoint(std::function<void()> checkpoint) const {
    m_container->SetCheckpoint(std::move(checkpoint));
}

// Only the index is used, so the entry must come from this same archive.
std::unique_ptr<InputStream> PackageArchive::Open(const PackageArchiveEntry& entry) const {
    return m_container->Open(entry.Index);
}

Bytes PackageArchive::Read(const PackageArchiveEntry& entry, std::uint64_t limit) const {
    // Checked against the listed size before anything is unpacked; a file of exactly the limit is
    // still read.
    if (entry.Size > limit)
        throw FormatError(entry.FullName + " in " + m_fileName + " is larger than " + std::to_string(limit) +
                          " bytes.");
    return m_container->Read(entry.Index);
}

KVXDocument PackageArchive::ReadXml(const PackageArchiveEntry& entry, KVXDocument::Annotations annotations) const {
    try {
        return KVXDocument::Parse(AsText(Read(entry, MaxDocumentSize)), m_fileName + " - " + entry.Name, annotations);
    } catch (const DeclaredEntitiesError& error) {
        // Thrown anew to add the entry's full name, which LoadFailure later reports as the
        // description concerned. Other errors pass through unchanged.
        throw DeclaredEntitiesError(error.what(), entry.FullName);
    }
}

}  // namespace KelvaneDataCore
