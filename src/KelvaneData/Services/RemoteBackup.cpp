#include "KelvaneData/Services/RemoteBackup.h"

#include <algorithm>
#include <list>
#include <map>
#include <set>
#include <utility>

#include "KelvaneData/Services/FtpClient.h"
#include "KelvaneData/Settings/SettingsBackup.h"
#include "KelvaneDataCore/Formats/Digest.h"
#include "KelvaneDataCore/Foundation/ContainedPath.h"
#include "KelvaneDataCore/Foundation/DurableFile.h"
#include "KelvaneDataCore/Foundation/KVXDocument.h"
#include "KelvaneDataCore/Foundation/Logging.h"
#include "KelvaneDataCore/Game/GameProfile.h"

namespace fs = std::filesystem;
using namespace KelvaneDataCore;

namespace KelvaneData {
namespace {

const std::string Folder = "Vantrel Kelvane Backup/";
const std::string ManifestName = "upload.xml";
const std::string ManifestPath = Folder + ManifestName;
const std::string StagedEnd = ".part";
constexpr std::size_t MaxManifestSize = 1 << 20;
constexpr std::uint64_t MaxFileSize = 4ULL << 30;

/// The saves archives, then the settings files, each by edition: the order in which the manifest lists them.
struct CandidateOrder {
    static std::tuple<int, std::size_t, std::string_view> Rank(std::string_view name) {
        const std::span<const GameProfile> editions = GameProfile::All();
        for (std::size_t edition = 0; edition < editions.size(); ++edition) {
            if (name == editions[edition].SavesArchiveName())
                return {0, edition, name};
        }
        for (std::size_t edition = 0; edition < editions.size(); ++edition) {
            if (name.starts_with(editions[edition].SettingsSection()) && name.ends_with(".xml"))
                return {1, edition, name};
        }
        return {2, 0, name};
    }

    bool operator()(const std::string& left, const std::string& right) const { return Rank(left) < Rank(right); }
};

/// The MD5 of each file, by its name.
using Digests = std::map<std::string, std::string, CandidateOrder>;

struct Manifest {
    Digests Files;
    /// It also names files that are neither settings nor saves, so it is not of our making.
    bool HasForeignNames = false;
    /// It has yet to take its own name.
    bool IsStaged = false;
};

bool IsAcceptable(const std::string& name) {
    return ContainedPath::IsFileName(name) && IsBackedUp(name);
}

bool Lists(const Digests& files, const std::string& name, const std::string& digest) {
    return files.contains(name) && files.at(name) == digest;
}

/// Where a file waits until the manifest lists it. Its digest tells it from what a broken-off upload left.
std::string Staged(const std::string& name, const std::string& digest) {
    return name + '.' + digest + StagedEnd;
}

Digests LocalFiles(const fs::path& baseDir) {
    Digests files;
    for (const fs::directory_entry& entry : fs::directory_iterator(baseDir)) {
        if (IsAcceptable(entry.path().filename()) && entry.is_regular_file())
            files.emplace(entry.path().filename(), CalculateMD5File(entry, DigestScope::Whole));
    }
    return files;
}

Manifest ParseManifest(const std::string& text, const std::string& path) {
    Manifest manifest;
    const KVXDocument document = KVXDocument::Parse(text, path);
    for (const KVXElement& file : document.RequiredElement("KelvaneSaves").Elements("File")) {
        if (IsAcceptable(file.RequiredAttribute("Name")))
            manifest.Files.emplace(file.RequiredAttribute("Name"), file.RequiredAttribute("MD5"));
        else
            manifest.HasForeignNames = true;
    }
    return manifest;
}

/// A server that renames only onto a free name may have been left between deleting the old manifest and renaming the
/// new one into place. A staged manifest that cannot be read was cut short, and describes nothing.
std::optional<Manifest> ReadStagedManifest(FtpClient& server) {
    std::string text;
    try {
        if (!server.Download(ManifestPath + StagedEnd, CollectInto(text, MaxManifestSize)))
            return std::nullopt;
        Manifest manifest = ParseManifest(text, ManifestPath + StagedEnd);
        manifest.IsStaged = true;
        return manifest;
    } catch (const FormatError&) {
        return std::nullopt;
    }
}

std::optional<Manifest> ReadManifest(FtpClient& server) {
    std::string text;
    std::optional<Manifest> manifest;
    try {
        if (server.Download(ManifestPath, CollectInto(text, MaxManifestSize)))
            manifest = ParseManifest(text, ManifestPath);
    } catch (const FormatError& error) {
        throw DamagedBackup(error.what());
    }
    if (!manifest)
        manifest = ReadStagedManifest(server);
    if (manifest && manifest->HasForeignNames)
        Logging::Write(ManifestPath + " names files that are neither settings nor saves. They are passed over.");
    return manifest;
}

/// Some servers rename only onto a free name. While the file is gone, the manifest's entry is found under its staged
/// name.
void PutInPlace(FtpClient& server, const std::string& staged, const std::string& name) {
    if (server.Rename(Folder, staged, name))
        return;
    server.DeleteFile(Folder, name);
    if (!server.Rename(Folder, staged, name))
        throw std::runtime_error("The server does not let " + Folder + staged + " take the name " + name + ".");
}

/// In one step, so that a broken-off upload cannot leave half a manifest.
void WriteManifest(FtpClient& server, const Digests& files) {
    KVXElement root("KelvaneSaves");
    for (const auto& [name, digest] : files)
        root.Add("File").SetAttribute("Name", name).SetAttribute("MD5", digest);
    MemoryStream text(ToBytes(KVXDocument(std::move(root)).ToString()));
    server.Upload(ManifestPath + StagedEnd, text);
    PutInPlace(server, ManifestName + StagedEnd, ManifestName);
}

/// Stores the file under its staged name, as it was when its digest was taken.
void UploadFile(FtpClient& server, const fs::path& file, const std::string& digest) {
    PackageFileStream content(file);
    PackageFileStream sameContent = content;
    server.Upload(Folder + Staged(file.filename(), digest), content);
    // An open edition may have replaced the file since.
    if (Md5(sameContent) != digest)
        throw std::runtime_error(file.string() + " changed while it was being sent.");
}

/// Whether the text can be an MD5 as this program writes it, and so a part of a staged name.
bool IsDigest(std::string_view text) {
    return text.size() == 32 &&
           std::ranges::all_of(text, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

/// The file whose staged name that is.
Digests::const_iterator StagedAs(const Digests& files, const std::string& stagedName) {
    return std::ranges::find_if(files, [&](const auto& file) { return Staged(file.first, file.second) == stagedName; });
}

/// Finishes what an upload that was broken off left, and comes back with the names of the files that it had stored
/// whole under their staged names, which need not be sent again. The files that the manifest lists and that still wait
/// under their staged names get their own; what else it left goes. Without a manifest nothing goes yet: until a new one
/// is in place, what the folder holds may be all that is left of a backup.
std::set<std::string> FinishEarlierUpload(FtpClient& server, const std::optional<Manifest>& manifest,
                                          const fs::path& baseDir, const Digests& local) {
    const Digests listed = manifest ? manifest->Files : Digests();
    std::set<std::string> stored;
    for (const std::string& name : server.List(Folder)) {
        if (listed.contains(name) || name == ManifestName)
            continue;
        if (const auto waiting = StagedAs(listed, name); waiting != listed.end()) {
            PutInPlace(server, name, waiting->first);
            continue;
        }
        // A stored file is cut short where its connection broke, so only the whole one has the size of its origin.
        if (const auto sent = StagedAs(local, name);
            sent != local.end() &&
            server.Find(Folder + name).Size == static_cast<curl_off_t>(fs::file_size(baseDir / sent->first))) {
            stored.insert(sent->first);
            continue;
        }
        if (manifest && (name.ends_with(StagedEnd) || IsBackedUp(name)))
            server.DeleteFile(Folder, name);
    }
    return stored;
}

/// Where the server may hold a listed file: under its own name, or still under its staged one, where an upload that
/// was broken off may have left it.
std::vector<std::string> PlacesOf(const std::string& name, const std::string& digest) {
    std::vector<std::string> places{Folder + name};
    if (IsDigest(digest))
        places.push_back(Folder + Staged(name, digest));
    return places;
}

/// What the server tells of its copy of a listed file.
enum class Stored { Whole, NotWhole, SizeUntold };

/// Whether the server has the listed file at its size, wherever it may be.
Stored HowStored(FtpClient& server, const std::string& name, const std::string& digest, std::uintmax_t size) {
    Stored stored = Stored::NotWhole;
    for (const std::string& path : PlacesOf(name, digest)) {
        const RemoteFile file = server.Find(path);
        if (file.Size == static_cast<curl_off_t>(size))
            return Stored::Whole;
        if (file.Exists && !file.Size)
            stored = Stored::SizeUntold;
    }
    if (stored == Stored::SizeUntold)
        Logging::Write("The server does not tell the size of " + Folder + name + ".");
    return stored;
}

/// Whether the file arrived as the manifest describes it.
bool Fetch(FtpClient& server, const std::string& name, const std::string& path, const std::string& digest,
           FileReplacement& target) {
    const bool found = server.Download(path, [&](ByteView portion) {
        if (target.Content().Size() > MaxFileSize)
            throw DamagedBackupFile(name, path + " on the server is too large.");
        target.Append(portion);
    });
    return found && CalculateMD5File(target.Content().Path(), DigestScope::Whole) == digest;
}

void DownloadFile(FtpClient& server, const std::string& name, const std::string& digest, const fs::path& target,
                  std::list<FileReplacement>& arrived) {
    for (const std::string& path : PlacesOf(name, digest)) {
        if (Fetch(server, name, path, digest, arrived.emplace_back(target)))
            return;
        arrived.pop_back();
    }
    throw DamagedBackupFile(name, name + " on the server is missing or is not the file that its manifest describes.");
}

}  // namespace

std::string BackedUpName(const std::string& path) {
    std::string name = path.substr(path.rfind('/') + 1);
    if (name.ends_with(StagedEnd))
        name.resize(name.size() - StagedEnd.size());
    if (const std::size_t dot = name.rfind('.');
        dot != std::string::npos && IsDigest(std::string_view(name).substr(dot + 1)))
        name.resize(dot);
    return name;
}

void UploadBackup(const fs::path& baseDir, FtpClient& server, OverDamaged overDamaged) {
    if (!server.FolderExists(Folder))
        server.CreateFolder(Folder);
    std::optional<Manifest> manifest;
    try {
        manifest = ReadManifest(server);
    } catch (const DamagedBackup&) {
        if (overDamaged == OverDamaged::Refuse)
            throw;
    }
    if (manifest && manifest->IsStaged)
        PutInPlace(server, ManifestName + StagedEnd, ManifestName);
    const Digests local = LocalFiles(baseDir);
    const std::set<std::string> stored = FinishEarlierUpload(server, manifest, baseDir, local);

    // All that differs or that the server lacks is stored under staged names before the manifest lists it, and takes
    // its own names afterwards.
    Digests remote = manifest ? manifest->Files : Digests();
    bool listChanges = !manifest;
    std::vector<std::string> staged;
    for (const auto& [name, digest] : local) {
        const bool isListed = Lists(remote, name, digest);
        // A file whose size the server does not tell may have been cut short, so it is sent again.
        if (isListed && HowStored(server, name, digest, fs::file_size(baseDir / name)) == Stored::Whole)
            continue;
        if (!stored.contains(name))
            UploadFile(server, baseDir / name, digest);
        listChanges = listChanges || !isListed;
        remote[name] = digest;
        staged.push_back(name);
    }
    // Dropped from the manifest before they are deleted, so that it never lists a file that is gone.
    std::vector<std::string> gone;
    for (const auto& [name, digest] : remote) {
        if (!local.contains(name))
            gone.push_back(name);
    }
    for (const std::string& name : gone)
        remote.erase(name);
    if (listChanges || !gone.empty())
        WriteManifest(server, remote);
    for (const std::string& name : staged)
        PutInPlace(server, Staged(name, remote.at(name)), name);
    for (const std::string& name : gone)
        server.DeleteFile(Folder, name);
    // A folder without a manifest was nobody's backup, or one whose manifest was lost: what it held goes only now.
    if (!manifest)
        server.EmptyFolder(Folder,
                           [&](const std::string& name) { return remote.contains(name) || name == ManifestName; });
}

void ReplaceBackupFile(const fs::path& baseDir, FtpClient& server, const std::string& name) {
    std::optional<Manifest> manifest = ReadManifest(server);
    if (!manifest || !manifest->Files.contains(name))
        throw FormatError(ManifestPath + " on the server no longer lists " + name + ".");
    if (manifest->IsStaged)
        PutInPlace(server, ManifestName + StagedEnd, ManifestName);
    const std::string digest = CalculateMD5File(baseDir / name, DigestScope::Whole);
    UploadFile(server, baseDir / name, digest);
    // A file that was only missing on the server is listed as it is.
    if (std::exchange(manifest->Files[name], digest) != digest)
        WriteManifest(server, manifest->Files);
    PutInPlace(server, Staged(name, digest), name);
}

bool DownloadBackup(const fs::path& baseDir, FtpClient& server) {
    const std::optional<Manifest> manifest = ReadManifest(server);
    if (!manifest)
        return false;
    if (manifest->Files.empty() && manifest->HasForeignNames)
        throw FormatError(ManifestPath + " lists no settings and no saves.");

    const Digests local = LocalFiles(baseDir);
    std::list<FileReplacement> arrived;
    for (const auto& [name, digest] : manifest->Files) {
        if (!Lists(local, name, digest)) {
            DownloadFile(server, name, digest, baseDir / name, arrived);
            continue;
        }
        // The copy here needs nothing from the server, but a computer that has none would.
        switch (HowStored(server, name, digest, fs::file_size(baseDir / name))) {
            case Stored::Whole: break;
            case Stored::NotWhole:
                throw DamagedBackupFile(name,
                                        Folder + name + " is missing on the server, or is not of its listed size.");
            case Stored::SizeUntold: {
                // Fetched only to be compared, and dropped.
                std::list<FileReplacement> compared;
                DownloadFile(server, name, digest, baseDir / name, compared);
                break;
            }
        }
    }
    for (FileReplacement& file : arrived)
        file.Commit();

    // Neither an empty manifest nor a foreign one is reason to delete anything.
    if (manifest->Files.empty() || manifest->HasForeignNames)
        return true;
    for (const auto& [name, digest] : local) {
        if (!manifest->Files.contains(name))
            RemoveFile(baseDir / name);
    }
    return true;
}

}  // namespace KelvaneData
