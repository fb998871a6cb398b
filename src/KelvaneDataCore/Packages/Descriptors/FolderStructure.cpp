/*
 * Builds the file list from the container's entries when the descriptor gives no single files. An
 * entry's path is brought into game form and filtered, its top folder's manifest is looked up, and
 * the file is then routed into archives or into the game folder. The overload with a prefix skips
 * manifests and HD folders and leaves the archives to its caller. Both share the same filter and
 * the same checks on paths, and both hand prepacked blobs to MakePrepacked.
 */
#include "KelvaneDataCore/Packages/Descriptors/FolderStructure.h"

#include <algorithm>

#include "KelvaneDataCore/Foundation/ContainedPath.h"
#include "KelvaneDataCore/Foundation/Text.h"
#include "KelvaneDataCore/Game/NameHash.h"
#include "KelvaneDataCore/Packages/Descriptor.h"
#include "KelvaneDataCore/Packages/Descriptors/FileRouting.h"

namespace KelvaneDataCore {
namespace {

/// Where the files of one top folder go.
struct ManifestEntry {
    std::vector<std::string> ToDatFile;
    bool External = false;
    bool Exists = false;  ///< a folder without a manifest is itself a folder of the game
};

bool EndsWithAny(std::string_view path, std::initializer_list<std::string_view> endings) {
    return std::ranges::any_of(endings, [&](std::string_view ending) { return path.ends_with(ending); });
}

bool RemovePrefix(std::string& path, std::string_view prefix) {
    const bool found = path.starts_with(prefix);
    if (found)
        path.erase(0, prefix.size());
    return found;
}

// A path without a backslash is its own top folder, since find then returns npos and substr takes
// the whole text.
std::string TopFolder(const std::string& path) {
    return path.substr(0, path.find('\\'));
}

// The manifest of "mod" is looked for at "mod\mod.xml".
std::string ManifestPath(const std::string& top) {
    return top + "\\" + top + ".xml";
}

/// False for what only describes the package.
bool IsContent(const PackageArchiveEntry& entry, const std::string& path) {
    // An entry named "notes" or "notes." has no extension and is left out.
    const bool hasExtension = entry.Name.find('.') != std::string::npos && !entry.Name.ends_with('.');
    return hasExtension && !DescriptorFormat::Of(entry.Name) &&
           !EndsWithAny(path, {".prepacked.xml", ".prepackedhd.xml"}) && path != ManifestPath(TopFolder(path));
}

ManifestEntry ReadManifest(const DescriptorSource& source, const std::string& top) {
    ManifestEntry manifest;
    if (const PackageArchiveEntry* entry = source.Archive.FindByPath(ManifestPath(top))) {
        const KVXDocument document = source.Archive.ReadXml(*entry);
        const KVXElement& root = document.RequiredElement("Manifest");
        // External counts only when the manifest has no ToDatFiles child: naming archives wins
        // over it.
        manifest = {.ToDatFile = ReadToDatFiles(root, source.Game),
                    .External = !root.Element("ToDatFiles") && root.ElementValue("External") == "true",
                    .Exists = true};
    }
    // Reached by a folder without a manifest, and also by a manifest whose ToDatFiles child names
    // nothing.
    if (manifest.ToDatFile.empty())
        manifest.ToDatFile = {source.Game.PatchArchive()};
    return manifest;
}

/// The file of `entry`, whose path in the game is `path`: neither may lead out of the game's folders, as no Source or
/// Target may. The entry is named as the package spells it.
PackageFile FileOf(const PackageArchiveEntry& entry, std::string_view path) {
    ContainedPath::Parse(entry.FullName);
    ContainedPath::Parse(path);
    return {.Source = ToLower(entry.FullName),
            .SpelledSource = ReplaceAll(entry.FullName, "\\", "/"),
            .Internal_AlternativePackageFile = true};
}

// A blob's target comes from its source name, so path matters only for an ordinary file.
void SetContentTarget(PackageFile& file, std::string path, const DescriptorSource& source) {
    if (EndsWithAny(path, {".prepacked.dat", ".prepackedhd.dat"}))
        MakePrepacked(file, file.Source, source);
    else
        file.SetTarget(path, source.Game.Type, SpelledEnd(file.SpelledSource, path));
}

PackageFile ArchiveFile(const PackageArchiveEntry& entry, std::string path, const ManifestEntry& manifest,
                        const DescriptorSource& source) {
    // Made before any prefix is cut from path, so the check covers the path as it stood, and
    // Source keeps the entry's full name.
    PackageFile file = FileOf(entry, path);
    file.ToDatFile = manifest.ToDatFile;
    if (RemovePrefix(path, "usehd\\") || path.ends_with(".prepackedhd.dat"))
        UseHdArchive(file, HdUse::Instead, source.Game);
    else if (RemovePrefix(path, "usehdandpatch\\"))
        UseHdArchive(file, HdUse::AsWell, source.Game);
    SetContentTarget(file, std::move(path), source);
    return file;
}

// The target is set first because MakeExternal checks it. A prepacked blob in an external folder
// is not unpacked into an index here but stays a plain file.
PackageFile ExternalFile(const PackageArchiveEntry& entry, std::string path, GameType game) {
    PackageFile file = FileOf(entry, path);
    file.SetTarget(path, game, SpelledEnd(file.SpelledSource, path));
    MakeExternal(file);
    return file;
}

}  // namespace

std::vector<PackageFile> AlternativePackageFiles(const DescriptorSource& source) {
    std::vector<PackageFile> files;
    std::map<std::string, ManifestEntry> manifests;
    for (const PackageArchiveEntry& entry : source.Archive.Entries()) {
        std::string path = ToGamePath(entry.FullName);
        if (!IsContent(entry, path))
            continue;
        const std::string top = TopFolder(path);
        // Each manifest is read once, however many entries its folder has.
        if (!manifests.contains(top))
            manifests.emplace(top, ReadManifest(source, top));
        const ManifestEntry& manifest = manifests.at(top);
        if (manifest.Exists)
            RemovePrefix(path, top + "\\");

        // Pictures, texts and backups are dropped only on the way into an archive; an external
        // folder gets them as well.
        if (manifest.External)
            files.push_back(ExternalFile(entry, std::move(path), source.Game.Type));
        else if (!EndsWithAny(path, {".bak", ".jpg", ".png", ".gif", ".txt"}))
            files.push_back(ArchiveFile(entry, std::move(path), manifest, source));
    }
    return files;
}

std::vector<PackageFile> AlternativePackageFiles(const DescriptorSource& source, std::string_view prefix) {
    std::vector<PackageFile> files;
    for (const PackageArchiveEntry& entry : source.Archive.Entries()) {
        std::string path = ToGamePath(entry.FullName);
        // The prefix must already be in game form, as it is compared with a path that is.
        if (!path.starts_with(prefix) || !IsContent(entry, path))
            continue;
        PackageFile& file = files.emplace_back(FileOf(entry, path));
        SetContentTarget(file, std::move(path), source);
    }
    return files;
}

}  // namespace KelvaneDataCore
