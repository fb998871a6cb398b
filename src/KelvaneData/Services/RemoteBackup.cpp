#include "KelvaneData/Services/RemoteBackup.h"

#include <list>
#include <map>

#include "KelvaneData/Services/FtpClient.h"
#include "KelvaneData/Settings/SettingsBackup.h"
#include "KelvaneDataCore/Formats/Digest.h"
#include "KelvaneDataCore/Foundation/ContainedPath.h"
#include "KelvaneDataCore/Foundation/DurableFile.h"
#include "KelvaneDataCore/Foundation/KVXDocument.h"
#include "KelvaneDataCore/Foundation/Logging.h"

namespace fs = std::filesystem;
using namespace KelvaneDataCore;

namespace KelvaneData {
namespace {

const std::string Folder = "Vantrel Kelvane Backup/";
const std::string ManifestPath = Folder + "upload.xml";
constexpr std::size_t MaxManifestSize = 1 << 20;
constexpr std::uint64_t MaxFileSize = 4ULL << 30;

/// The MD5 of each file, by its name.
using Digests = std::map<std::string, std::string>;

struct Manifest {
    Digests Files;
    /// It also names files that are neither settings nor saves, so it is not of our making.
    bool HasForeignNames = false;
};

bool IsAcceptable(const std::string& name) {
    return ContainedPath::IsFileName(name) && IsBackedUp(name);
}

bool Lists(const Digests& files, const std::string& name, const std::string& digest) {
    return files.contains(name) && files.at(name) == digest;
}

Digests LocalFiles(const fs::path& baseDir) {
    Digests files;
    for (const fs::directory_entry& entry : fs::directory_iterator(baseDir)) {
        if (IsAcceptable(entry.path().filename()) && entry.is_regular_file())
            files.emplace(entry.path().filename(), CalculateMD5File(entry, DigestScope::Whole));
    }
    return files;
}

std::optional<Manifest> ReadManifest(FtpClient& server) {
    std::string text;
    if (!server.Download(ManifestPath, CollectInto(text, MaxManifestSize)))
        return std::nullopt;
    Manifest manifest;
    const KVXDocument document = KVXDocument::Parse(text, ManifestPath);
    for (const KVXElement& file : document.RequiredElement("KelvaneSaves").Elements("File")) {
        if (IsAcceptable(file.RequiredAttribute("Name")))
            manifest.Files.emplace(file.RequiredAttribute("Name"), file.RequiredAttribute("MD5"));
        else
            manifest.HasForeignNames = true;
    }
    if (manifest.HasForeignNames)
        Logging::Write(ManifestPath + " names files that are neither settings nor saves. They are passed over.");
    return manifest;
}

void WriteManifest(FtpClient& server, const Digests& files) {
    KVXElement root("KelvaneSaves");
    for (const auto& [name, digest] : files)
        root.Add("File").SetAttribute("Name", name).SetAttribute("MD5", digest);
    MemoryStream text(ToBytes(KVXDocument(std::move(root)).ToString()));
    server.Upload(ManifestPath, text);
}

/// Returns the MD5 of what was sent: an open edition may have replaced the file since it was compared.
std::string UploadFile(FtpClient& server, const fs::path& file) {
    PackageFileStream content(file);
    PackageFileStream sameContent = content;
    server.Upload(Folder + file.filename().string(), content);
    return Md5(sameContent);
}

void DownloadFile(FtpClient& server, const std::string& name, const std::string& digest, FileReplacement& target) {
    const bool found = server.Download(Folder + name, [&](ByteView portion) {
        if (target.Content().Size() > MaxFileSize)
            throw FormatError(name + " on the server is too large.");
        target.Append(portion);
    });
    if (!found || CalculateMD5File(target.Content().Path(), DigestScope::Whole) != digest)
        throw FormatError(name + " on the server is missing or is not the file that its manifest describes.");
}

}  // namespace

void UploadBackup(const fs::path& baseDir, FtpClient& server) {
    if (!server.FolderExists(Folder))
        server.CreateFolder(Folder);
    const std::optional<Manifest> manifest = ReadManifest(server);
    if (!manifest)
        server.EmptyFolder(Folder);

    const Digests remote = manifest ? manifest->Files : Digests();
    Digests local = LocalFiles(baseDir);
    for (auto& [name, digest] : local) {
        if (!Lists(remote, name, digest))
            digest = UploadFile(server, baseDir / name);
    }
    // Before anything is deleted, so that the manifest never lists a file that is gone.
    if (!manifest || local != remote)
        WriteManifest(server, local);
    for (const auto& [name, digest] : remote) {
        if (!local.contains(name))
            server.DeleteFile(Folder, name);
    }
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
        if (!Lists(local, name, digest))
            DownloadFile(server, name, digest, arrived.emplace_back(baseDir / name));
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
