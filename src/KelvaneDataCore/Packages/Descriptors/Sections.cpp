/*
 * Reads the parts of a descriptor that patch existing data or install scripts, each public
 * function filling its own lists in the package and setting the flag for its kind. Binary and
 * resource patches share one way of naming the files they apply to. Scripts are stored with
 * digests of their possible texts, which depend on the package's options. The name and options
 * must therefore be in the package before the script section is read.
 */
#include "KelvaneDataCore/Packages/Descriptors/Sections.h"

#include <algorithm>

#include "KelvaneDataCore/Formats/Digest.h"
#include "KelvaneDataCore/Foundation/ContainedPath.h"
#include "KelvaneDataCore/Game/NameHash.h"

namespace KelvaneDataCore {
namespace {

PkgReplace ReadReplace(const KVXElement& element) {
    std::string paths = ToGamePath(element.RequiredAttribute("RequiredFile"));
    // RequiredFile is a list parted by commas: "a.xbt, b.xbt" gives two names. Blanks and tabs are
    // removed everywhere, also inside a name.
    std::erase_if(paths, [](char c) { return c == ' ' || c == '\t'; });
    return {Split(paths, ','), element, element.Attribute("CanBeOmitted") == "true"};
}

/// The patch's own list of files, or else the descriptor's default file.
BinaryFiles ReadBinaryFiles(const DescriptorSource& source, const KVXElement& patch, bool mustExistByDefault) {
    // The default file is entered as one that need not exist, whatever mustExistByDefault says.
    // With no default either, the list is empty.
    if (!patch.Element("Files")) {
        const std::string path = source.Root.ElementValue("File").value_or("");
        return path.empty() ? BinaryFiles() : BinaryFiles{{ContainedPath::Parse(path).Text(), false}};
    }
    BinaryFiles files;
    for (const KVXElement& file : patch.Elements("Files", "File")) {
        const auto said = file.Attribute("MustExist");
        // Only the word that contradicts the default changes it. When files must exist, "false"
        // lifts that; otherwise only "true" demands it, and a missing attribute or another text
        // keeps the default.
        const bool mustExist = mustExistByDefault ? said != "false" : said == "true";
        // The map holds one entry for a path, and two entries could disagree on MustExist, so a
        // repeat is an error.
        if (!files.try_emplace(ContainedPath::Parse(file.Value()).Text(), mustExist).second)
            throw FormatError("The file " + file.Value() + " is listed twice.");
    }
    return files;
}

BinaryReplace ReadBinaryReplace(const DescriptorSource& source, const KVXElement& element, Package& package) {
    BinaryReplace patch{.Find = StringToByteArray(element.RequiredElement("FindBytes").Value()),
                        .Replace = StringToByteArray(element.RequiredElement("ReplaceBytes").Value()),
                        .Files = ReadBinaryFiles(source, element, true)};
    if (patch.Find.empty())
        throw FormatError("FindBytes is empty.");
    // "1,3" gives the two numbers 1 and 3. A missing or empty attribute leaves the list empty.
    if (const std::string which = element.Attribute("WhichOccurence").value_or(""); !which.empty()) {
        for (const std::string& occurrence : Split(which, ','))
            patch.WhichOccurence.push_back(ParseNumber<int>(occurrence));
    }
    ReadOptionElement(element, patch, package);
    return patch;
}

// Unlike in a binary replace, a listed file may be absent here unless its MustExist says "true".
RsrcReplace ReadRsrcReplace(const DescriptorSource& source, const KVXElement& element, Package& package) {
    RsrcReplace patch{.Files = ReadBinaryFiles(source, element, false),
                      .RscFileName = element.RequiredElement("RscFileName").Value(),
                      .FolderName = element.RequiredElement("FolderName").Value(),
                      .RscFolder = ParseNumber<int>(element.RequiredElement("RscFolder").Value()),
                      .ResID = ParseNumber<int>(element.RequiredElement("ResID").Value())};
    ReadOptionElement(element, patch, package);
    return patch;
}

OptionBinding ReadScriptOption(const KVXElement& element) {
    const std::vector<KVXAttribute>& attributes = element.Attributes();
    if (std::ranges::count_if(attributes, IsOptionAttribute) > 1)
        throw FormatError("The script " + element.Value() + " is bound to more than one option.");
    const auto option = std::ranges::find_if(attributes, IsOptionAttribute);
    // Option3="2" becomes "3|2", the joined form that OptionBinding::Parse takes. A script without
    // such an attribute gets an empty binding.
    return option == attributes.end() ? OptionBinding()
                                      : OptionBinding::Parse(OptionIdOf(*option) + "|" + option->Value);
}

// The name must come in lower case, since only the entry's name is lowered for the comparison.
// Scripts are looked up by name, so two entries of one name would leave open which is meant. The
// count also comes before the lookup because its result is dereferenced at once.
Bytes ReadScript(const PackageArchive& archive, const std::string& name) {
    const auto matches =
        std::ranges::count(archive.Entries(), name, [](const auto& entry) { return ToLower(entry.Name); });
    if (matches != 1)
        throw FormatError("The package must hold exactly one script named " + name + ".");
    return archive.Read(*archive.FindByName(name), PackageArchive::MaxDocumentSize);
}

// Fills only the first marker found; without one the digest is that of the unchanged script. The
// script is taken by value, so the caller's text stays as it is for the next value.
std::string Md5WithValue(std::string script, const std::string& marker, std::string_view value) {
    if (const std::size_t start = script.find(ToAscii(marker)); start != std::string::npos)
        script.replace(start, ToAscii(marker).size(), ToAscii(value));
    return Md5(AsBytes(script));
}

// Gives one digest for each text of each value, not for combinations: an option with three values
// of two texts adds six. Each digest has a single marker filled in, chosen by the text's position
// within its value, and the other markers stay in the script.
std::vector<std::string> ScriptDigests(ByteView script, const std::vector<PackageOption>& options) {
    if (options.empty())
        return {Md5(script)};
    std::vector<std::string> digests;
    for (const PackageOption& option : options) {
        for (const std::vector<std::string>& texts : option.Values) {
            for (std::size_t position = 0; position < texts.size(); ++position)
                digests.push_back(Md5WithValue(std::string(AsText(script)), option.Marker(position), texts[position]));
        }
    }
    return digests;
}

}  // namespace

void ReadReplaceSection(const DescriptorSource& source, Package& package) {
    package.IsReplacePackage = true;
    // The lower-case spelling is tried only when the first finds nothing, so in a mixed list just
    // the "Template" elements are taken.
    KVXElement::ConstList templates = source.Root.Elements("Templates", "Template");
    if (templates.empty())
        templates = source.Root.Elements("Templates", "template");
    package.Templates.assign(templates.begin(), templates.end());
    for (const KVXElement& element : source.Root.Elements("Replaces", "Replace"))
        package.Replaces.push_back(ReadReplace(element));
}

void ReadBinarySection(const DescriptorSource& source, Package& package) {
    package.IsBinaryPackage = true;
    for (const KVXElement& element : source.Root.Elements("BinaryReplaces", "BinaryReplace"))
        package.BinaryReplaces.push_back(ReadBinaryReplace(source, element, package));
    for (const KVXElement& element : source.Root.Elements("RsrcReplaces", "RsrcReplace"))
        package.RsrcReplaces.push_back(ReadRsrcReplace(source, element, package));
}

void ReadScriptSection(const DescriptorSource& source, Package& package) {
    package.IsScriptPackage = true;
    package.Include = false;  // the script in the game folder tells which one is in use
    for (const KVXElement& element : source.Root.Elements("Script", "File")) {
        // Checked inside the loop, so a descriptor that lists no script passes without a name.
        if (!package.IsNamed())
            throw FormatError("A script descriptor needs a Name.");
        PackageScriptFile script{ReadScriptOption(element), ToGamePath(element.Value())};
        script.Hash = ScriptDigests(ReadScript(source.Archive, script.Source), package.Options());
        package.OptionForFileExist |= script.OptionVal.has_value();
        package.ScriptFiles.push_back(std::move(script));
    }
}

}  // namespace KelvaneDataCore
