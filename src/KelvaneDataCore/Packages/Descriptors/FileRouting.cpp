/*
 * Decides which archives a file is written to and under which target, for files from a descriptor
 * and from the folder layout alike. The functions change a PackageFile step by step, so a later
 * call can undo an earlier one.
 */
#include "KelvaneDataCore/Packages/Descriptors/FileRouting.h"

#include <algorithm>

#include "KelvaneDataCore/Foundation/ContainedPath.h"
#include "KelvaneDataCore/Foundation/Helpers.h"
#include "KelvaneDataCore/Foundation/Text.h"
#include "KelvaneDataCore/Game/NameHash.h"
#include "KelvaneDataCore/Packages/PrepackedIndex.h"

namespace KelvaneDataCore {
namespace {

// Leaves out empty paths and repeats, so a game with no HD archive adds nothing and an archive
// named twice is listed once.
void AddArchive(std::vector<std::string>& archives, const std::string& archive) {
    if (!archive.empty() && std::ranges::count(archives, archive) == 0)
        archives.push_back(archive);
}

}  // namespace

std::string ToArchivePath(std::string_view text) {
    return text.empty() ? "" : ToLower(ContainedPath::Parse(text).Text());
}

std::vector<std::string> ReadToDatFiles(const KVXElement& parent, const GameProfile& game) {
    if (!parent.Element("ToDatFiles"))
        return {game.PatchArchive()};
    // A ToDatFiles child that names no archive gives an empty list, not the patch archive; only a
    // missing child does that.
    std::vector<std::string> archives;
    for (const std::string& text : ReadTexts(parent, "ToDatFiles", "ToDatFile"))
        AddArchive(archives, ToArchivePath(text));
    return archives;
}

void UseHdArchive(PackageFile& file, HdUse use, const GameProfile& game) {
    if (use == HdUse::Instead)
        file.ToDatFile.clear();
    AddArchive(file.ToDatFile, game.HdArchivePath);
}

void SetTarget(PackageFile& file, std::string_view spelled, const GameProfile& game) {
    ContainedPath::Parse(spelled);  // named as the package spells it
    file.SetTarget(ToGamePath(spelled), game.Type, spelled);
}

// For "Data/UI/A.xbt" and "ui\a.xbt" the last eight characters, "UI/A.xbt", have the same game
// path and are returned. The min keeps substr in range when the spelled path is the shorter one.
std::string SpelledEnd(std::string_view spelled, std::string_view lowered) {
    const std::string_view end = spelled.substr(spelled.size() - std::min(spelled.size(), lowered.size()));
    return ReplaceAll(ToGamePath(end) == lowered ? end : lowered, "\\", "/");
}

// A prepacked blob that is made external loses its index and is treated as one plain file.
// Archives added after this call would join the external marker in ToDatFile, so it has to come
// last.
void MakeExternal(PackageFile& file) {
    ContainedPath::Parse(file.Target);
    file.External = true;
    file.ToDatFile = {std::string(ExternalTarget)};
    file.FromDatFile.clear();
    file.Prepacked = false;
    file.Internal_PrepackedFiles.clear();
    file.Overwrite = false;
}

void MakePrepacked(PackageFile& file, std::string_view name, const DescriptorSource& source) {
    file.Prepacked = true;
    file.SetTarget(ToLower(name) + Helpers::RandomString(), source.Game.Type);
    PrepackedIndex index = PrepackedIndex::Load(source.Archive, file);
    for (PrepackedIndex::Entry& listed : index.Files)
        file.Internal_PrepackedFiles.push_back(std::move(listed.Name));
}

}  // namespace KelvaneDataCore
