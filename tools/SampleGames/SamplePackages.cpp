/*
 * Turns the source folders under Packages into package files for a setup. WriteSamplePackages
 * decides for each folder whether it becomes a single package or a mod pack; PackageOf collects
 * the files of one package, and ModPackOf calls it for each folder inside a pack. ContentOf
 * supplies the bytes both there and in SamplePackageFile, so the two agree on what a package
 * holds.
 */
#include "SampleGames/SamplePackages.h"

#include <set>

#include "Builders/Files.h"
#include "Builders/ModPackBuilder.h"
#include "KelvaneDataCore/Formats/Crc.h"
#include "KelvaneDataCore/Foundation/File.h"
#include "KelvaneDataCore/Foundation/Helpers.h"
#include "KelvaneDataCore/Foundation/KVXDocument.h"

using namespace Builders;
using namespace KelvaneDataCore;
namespace fs = std::filesystem;

namespace SampleGames {
namespace {

// A macro that the build has to define as the path of the sample folder.
const fs::path SourceFolder = SAMPLE_GAMES_FOLDER;

/// In the order of their names, which the file system does not keep.
template <class Iterator>
std::set<fs::path> Sorted(Iterator entries) {
    return {begin(entries), end(entries)};
}

/// Header pictures are shared between the packages, so each gets the ones its descriptor names.
void AddPictures(PackageBuilder& package, const fs::path& descriptor) {
    const KVXDocument document = KVXDocument::Load(descriptor);
    for (const KVXElement& element : document.Root().Elements()) {
        if (element.Name().starts_with("HeaderPicture"))
            package.File(element.Value(), ReadAllBytes(SourceFolder / "Pictures" / element.Value()));
    }
}

/// An empty file stands for a texture, a model or a sound.
Bytes ContentOf(const fs::path& file, const std::string& path) {
    // The filler is seeded by the path, so callers must pass it relative to the package and
    // spelled alike, or the same file gets other bytes.
    return fs::is_empty(file) ? CompressibleNoise(8000, CRC32::Hash(path)) : ReadAllBytes(file);
}

PackageBuilder PackageOf(const fs::path& folder) {
    PackageBuilder package("");
    for (const fs::path& file : Sorted(fs::recursive_directory_iterator(folder))) {
        // The recursive iterator also yields the folders themselves, which have no bytes to read.
        if (fs::is_directory(file))
            continue;
        const std::string path = file.lexically_relative(folder);
        package.File(path, ContentOf(file, path));
        if (path.starts_with("info"))
            AddPictures(package, file);
    }
    return package;
}

Bytes ModPackOf(const fs::path& folder, GameType game) {
    ModPackBuilder modPack(game, folder.filename());
    // Each entry must be a folder, since PackageOf iterates over it and the iterator throws on a
    // plain file.
    for (const fs::path& package : Sorted(fs::directory_iterator(folder)))
        modPack.Add(package.filename().string() + ".a3", PackageOf(package));
    return modPack.Build();
}

}  // namespace

void WriteSamplePackages(const SampleSetup& setup) {
    const GameProfile& profile = setup.Game.Profile;
    for (const fs::path& folder : Sorted(fs::directory_iterator(SourceFolder / "Packages"))) {
        const std::string name = folder.filename();
        if (Helpers::GetFilesByExtensions(folder, {".xml"}).empty())
            WriteFile(setup.PackagesFolder() / (profile.ModPackPrefix() + name + ".bin"),
                      ModPackOf(folder, profile.Type));
        else
            PackageOf(folder).Write(setup.PackagesFolder() / (name + ".a3"));
    }
}

Bytes SamplePackageFile(const std::string& package, const std::string& path) {
    return ContentOf(SourceFolder / "Packages" / package / path, path);
}

}  // namespace SampleGames
