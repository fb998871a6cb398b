/*
 * Turns the pairs and directories of a descriptor into the package's list of files, or falls back
 * to the container's folder layout when neither lists anything. A pair yields one file, while a
 * directory yields one for each content entry under its SourcePath. In both cases the archives are
 * set first, the HD switches then adjust them, and External comes last because it overrides what
 * was set before.
 */
#include "KelvaneDataCore/Packages/Descriptors/FileLists.h"

#include "KelvaneDataCore/Foundation/ContainedPath.h"
#include "KelvaneDataCore/Foundation/Text.h"
#include "KelvaneDataCore/Game/NameHash.h"
#include "KelvaneDataCore/Packages/Descriptors/FileRouting.h"
#include "KelvaneDataCore/Packages/Descriptors/FolderStructure.h"

namespace KelvaneDataCore {
namespace {

// Both braces must occur, so a path with a lone brace counts as a literal name.
bool HasPlaceholder(std::string_view path) {
    return path.find('{') != std::string_view::npos && path.find('}') != std::string_view::npos;
}

/// A Source or SourcePath: a path inside the package, or in a game archive, that must not climb out of it. It is
/// read as the package's own names are, so "./a/b.xbt" names what unzip unpacks as a/b.xbt. Throws UnsafePathError.
std::string ReadSourcePath(const KVXElement& parent, const char* name) {
    const std::string& spelled = parent.RequiredElement(name).Value();
    if (!spelled.empty())
        ContainedPath::Parse(spelled);
    return ToGamePath(PackageArchive::AsUnpacked(spelled));
}

// Only the exact text "true" counts here, unlike in ReadFlag. With both switches set the file
// still goes to the HD archive alone: the first call clears the list, and the second finds the
// archive already there.
void ReadHdUse(const KVXElement& element, PackageFile& file, const GameProfile& game) {
    if (element.ElementValue("UseHD") == "true")
        UseHdArchive(file, HdUse::Instead, game);
    if (element.ElementValue("UseHDAndPatch") == "true")
        UseHdArchive(file, HdUse::AsWell, game);
}

// A text with a bar carries its own option ID, so the ID attribute is not read for it. Otherwise a
// missing ID stands for option 0, and no Option child leaves the file unbound.
OptionBinding ReadPairOption(const KVXElement& pair) {
    const KVXElement* option = pair.Element("Option");
    if (!option)
        return {};
    if (option->Value().find('|') != std::string::npos)
        return OptionBinding::Parse(option->Value());
    return {option->Attribute("ID").value_or("0"), option->Value()};
}

void ReadPair(const DescriptorSource& source, const KVXElement& pair, Package& package) {
    PackageFile file{ReadPairOption(pair), ReadSourcePath(pair, "Source")};
    file.SpelledSource = ReplaceAll(pair.RequiredElement("Source").Value(), "\\", "/");
    file.ToDatFile = ReadToDatFiles(pair, source.Game);
    const bool prepackedHd = ReadFlag(pair, "PrepackedHD");
    if (prepackedHd)
        UseHdArchive(file, HdUse::Instead, source.Game);

    // A prepacked pair takes its target from the descriptor's own entry name, so Target,
    // FromDatFile, Overwrite and the UseHD switches are not read for it.
    if (prepackedHd || ReadFlag(pair, "Prepacked")) {
        MakePrepacked(file, source.Entry.FullName, source);
    } else {
        file.FromDatFile = ToArchivePath(pair.ElementValue("FromDatFile").value_or(""));
        SetTarget(file, pair.RequiredElement("Target").Value(), source.Game);
        file.Overwrite = ReadFlag(pair, "Overwrite");
        ReadHdUse(pair, file, source.Game);
    }
    if (ReadFlag(pair, "External"))
        MakeExternal(file);
    // The lookup needs the final name of an entry in the package. A file taken from a game archive
    // has none, and a name with a placeholder is not settled yet.
    if (file.FromDatFile.empty() && !HasPlaceholder(file.Source)) {
        if (const std::string* link = source.Archive.FindLink(file))
            throw LinkEntryError(*link);
    }

    package.OptionForFileExist |= file.OptionVal.has_value();
    package.FilesOptionsVars |= HasPlaceholder(file.Source) || HasPlaceholder(file.Target);
    package.Files.push_back(std::move(file));
}

void ReadDirectory(const DescriptorSource& source, const KVXElement& directory, Package& package) {
    const std::string sourcePath = ReadSourcePath(directory, "SourcePath");
    const std::string& spelledTargetPath = directory.RequiredElement("TargetPath").Value();
    const std::string targetPath = ToGamePath(spelledTargetPath);
    source.Log("Processing directory " + sourcePath);
    // The prefix is compared as plain text, so without the closing backslash "data" would also
    // match "database\a.xbt". Such a directory is logged and skipped, and the rest of the package
    // still loads.
    if (!sourcePath.ends_with('\\') || !targetPath.ends_with('\\')) {
        source.Log(sourcePath.ends_with('\\') ? "TargetPath must ends with \\." : "SourcePath must ends with \\.");
        return;
    }

    const std::vector<std::string> archives = ReadToDatFiles(directory, source.Game);
    for (PackageFile& file : AlternativePackageFiles(source, sourcePath)) {
        const std::string rest = file.Target.substr(sourcePath.size());
        SetTarget(file, spelledTargetPath + SpelledEnd(file.SpelledSource, rest), source.Game);
        file.ToDatFile = archives;
        ReadOptionElement(directory, file, package);
        ReadHdUse(directory, file, source.Game);
        if (ReadFlag(directory, "External"))
            MakeExternal(file);
        package.Files.push_back(std::move(file));
    }
}

}  // namespace

void ReadFileLists(const DescriptorSource& source, Package& package) {
    const KVXElement::ConstList pairs = source.Root.Elements("Pairs", "Pair");
    const KVXElement::ConstList directories = source.Root.Elements("Directories", "Directory");
    // A single pair or directory is enough to turn the folder layout off; the two ways of listing
    // files are not mixed.
    if (pairs.empty() && directories.empty()) {
        source.Log("Loading alternative package files structure...");
        package.Files = AlternativePackageFiles(source);
        source.Log("Alternative package files structure loaded.");
        return;
    }

    source.Log("Loading package files...");
    for (const KVXElement& pair : pairs)
        ReadPair(source, pair, package);
    for (const KVXElement& directory : directories)
        ReadDirectory(source, directory, package);
    source.Log("Package files loaded.");
}

}  // namespace KelvaneDataCore
