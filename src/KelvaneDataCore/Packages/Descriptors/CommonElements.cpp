/*
 * Fills a Package from the XML elements of its descriptor. ReadPresentation takes headers,
 * category, name, description and games; ReadChoices takes groups, dependencies, options and
 * variables, and applies saved selections. The helpers share a DescriptorSource, whose IsOld flag
 * decides whether older forms of an element are accepted. Translations are looked up by the
 * lowercased file name, saved selections by the file name as it stands. ReadChoices compares
 * ParentDir with LoadData.Folder, so the folder must be set before it runs.
 */
#include "KelvaneDataCore/Packages/Descriptors/CommonElements.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

namespace KelvaneDataCore {
namespace {

// Accepts a null map so that lookups can be nested: when the inner one finds nothing, the outer
// one gives null too. The result points into the map and lives no longer than it.
template <class Value>
const Value* Find(const std::map<std::string, Value>* map, const std::string& key) {
    return map && map->contains(key) ? &map->at(key) : nullptr;
}

std::string TextOf(const DescriptorSource& source, std::string_view name) {
    return source.Root.ElementValue(name).value_or("");
}

void RequireOldFormat(const DescriptorSource& source, const std::string& element) {
    if (!source.IsOld)
        throw FormatError(source.FileName + " - New type of package contains old definition of " + element + ".");
}

// An empty text passes without a log entry. A text that the game has no place for is logged and
// dropped, and loading goes on.
std::string ReadThirdHeader(const DescriptorSource& source, std::string_view name, const std::string& what) {
    std::string text = TextOf(source, name);
    if (text.empty() || source.Game.Packages.ThirdHeader)
        return text;
    source.Log("Third package " + what + " is not supported. Picture will not be displayed.");
    return {};
}

void ReadHeaders(const DescriptorSource& source, Package& package) {
    package.HeaderPicture1 = TextOf(source, "HeaderPicture1");
    package.HeaderPicture2 = TextOf(source, "HeaderPicture2");
    package.HeaderPicture3 = ReadThirdHeader(source, "HeaderPicture3", "picture");
    package.Header1 = TextOf(source, "Header1");
    package.Header2 = TextOf(source, "Header2");
    package.Header3 = ReadThirdHeader(source, "Header3", "header");
}

void ReadNameAndDescription(const DescriptorSource& source, Package& package) {
    const auto name = source.Root.ElementValue("Name");
    if (name && !name->empty()) {
        if (source.IsOld)
            throw FormatError("Cannot use Name with old package type.");
        package.Name = *name;
    }

    const auto description = source.Root.ElementValue("Description");
    if (!description)
        return;
    // The pairs go first: replacing "\r" before them would turn each "\r\n" into two breaks.
    std::vector<std::string> lines = Split(ReplaceAll(ReplaceAll(*description, "\r\n", "\n"), "\r", "\n"), '\n');
    // What counts is whether the element exists, not its text: with an empty Name element the
    // first line still stays in the description.
    if (!name)
        package.Name = std::exchange(lines.front(), "");
    for (std::string& line : lines)
        line = std::string(Trim(line));
    package.Description = Join(lines, "\n");
    // Without a Name element, "Title\r\nOne\r\nTwo" gives the name Title, and the emptied first
    // line leaves "\nOne\nTwo"; dropping the first break makes it "One\nTwo".
    if (const std::size_t firstBreak = package.Description.find('\n'); firstBreak != std::string::npos)
        package.Description.erase(firstBreak, 1);
}

// Groups stand inside OnlyOnes or, in old packages, directly below the root, and the loop runs
// over whichever parent applies. Groups of the old form get an empty option.
void ReadGroups(const DescriptorSource& source, Package& package) {
    const KVXElement* groups = source.Root.Element("OnlyOnes");
    if (!groups && source.Root.Element("OnlyOne"))
        RequireOldFormat(source, "OnlyOne");
    for (const KVXElement& group : (groups ? *groups : source.Root).Elements("OnlyOne"))
        package.OnlyOne.push_back({group.Value(), groups ? group.Attribute("Option").value_or("") : ""});
}

// The comparison is exact, so "OR" or an unknown word gives Nothing without an error.
DependencyAction ParseAction(std::string_view text) {
    if (text == "or")
        return DependencyAction::Or;
    if (text == "and")
        return DependencyAction::And;
    return text == "optional" ? DependencyAction::Optional : DependencyAction::Nothing;
}

// An Option attribute wins. Otherwise the first attribute that IsOptionAttribute accepts supplies
// both parts: OptionIdOf gets the ID from it, and its value is what the option is bound to. With
// neither, the binding is a default one.
OptionBinding ReadDependencyOption(const KVXElement& element) {
    if (const auto option = element.Attribute("Option"))
        return OptionBinding::Parse(*option);
    const auto attribute = std::ranges::find_if(element.Attributes(), IsOptionAttribute);
    return attribute == element.Attributes().end() ? OptionBinding()
                                                   : OptionBinding{OptionIdOf(*attribute), attribute->Value};
}

void ReadDependencies(const DescriptorSource& source, Package& package) {
    const KVXElement* dependencies = source.Root.Element("Dependencies");
    if (!dependencies)
        return;
    for (const KVXElement& element : dependencies->Elements("Dependency")) {
        PackageDependency dependency{ReadDependencyOption(element), element.Attribute("Name"),
                                     ParseAction(element.RequiredAttribute("Action"))};
        for (const KVXElement& required : element.Elements("Package"))
            dependency.Packages.push_back(required.Value());
        package.DependencyHasOption |= dependency.OptionVal.has_value();
        package.Dependencies.push_back(std::move(dependency));
    }
    // Without Dependency children the element is taken for the old form, a text such as "A,B",
    // which gives two dependencies with only a Name set. An empty Dependencies element lands here
    // as well and is refused unless the package is old.
    if (!package.Dependencies.empty())
        return;

    RequireOldFormat(source, "Dependencies");
    source.Log("Package uses old definition of Dependencies.");
    for (std::string& name : Split(dependencies->Value(), ','))
        package.Dependencies.push_back({.Name = std::move(name)});
}

// ValueNames and Values run in step: the same index in both belongs to the same option child.
// Attributes whose names start with "value" become that child's texts in their own order, so
// value="a" value2="b" gives the texts a and b.
PackageOption ReadOption(const KVXElement& element) {
    PackageOption option{.ID = element.RequiredAttribute("ID"), .Name = element.RequiredAttribute("name")};
    for (const KVXElement& value : element.Elements("option")) {
        option.ValueNames.push_back(value.RequiredAttribute("name"));
        std::vector<std::string>& texts = option.Values.emplace_back();
        for (const KVXAttribute& attribute : value.Attributes()) {
            if (attribute.Name.starts_with("value"))
                texts.push_back(attribute.Value);
        }
    }
    return option;
}

// The old form is a single option that gets no ID here and has exactly one text per value.
PackageOption ReadOldOption(const DescriptorSource& source) {
    RequireOldFormat(source, "Option");
    source.Log("Package uses old definition of Option.");
    const KVXElement& element = source.Root.RequiredElement("Option");
    PackageOption option{.Name = element.RequiredAttribute("name")};
    for (const KVXElement& value : element.Elements("option")) {
        option.ValueNames.push_back(value.RequiredAttribute("name"));
        option.Values.push_back({value.RequiredAttribute("value")});
    }
    return option;
}

void Translate(PackageOption& option, const LanguagePackageOption& translation) {
    option.Name = translation.Name;
    // The smaller size keeps the copy inside both lists: with two translated names for three
    // values, the third value keeps its own name.
    std::copy_n(translation.Vals.begin(), std::min(translation.Vals.size(), option.ValueNames.size()),
                option.ValueNames.begin());
}

std::vector<PackageOption> ReadOptions(const DescriptorSource& source, const LanguagePackage* translation) {
    std::vector<PackageOption> options;
    std::unordered_set<std::string> ids;
    for (const KVXElement& element : source.Root.Elements("Options", "Option")) {
        PackageOption option = ReadOption(element);
        if (!ids.insert(option.ID).second) {
            throw FormatError(source.FileName + " - An option with ID " + option.ID +
                              " already exists. Package was not loaded.");
        }
        if (const auto* translated = Find(translation ? &translation->Options : nullptr, option.ID))
            Translate(option, *translated);
        option.Index = static_cast<int>(options.size());
        options.push_back(std::move(option));
    }
    // The old form is looked at only when no new option was read and an Option element with values
    // stands below the root.
    if (options.empty() && !source.Root.Elements("Option", "option").empty())
        options.push_back(ReadOldOption(source));
    return options;
}

/// The `name` children of `group`, by their ID.
template <class Read>
auto ReadById(const DescriptorSource& source, std::string_view group, const std::string& name, Read read) {
    std::map<std::string, std::invoke_result_t<Read, const KVXElement&>> items;
    for (const KVXElement& element : source.Root.Elements(group, name)) {
        const std::string& id = element.RequiredAttribute("ID");
        // The first entry stays in the map when an ID repeats, and the failed insertion is what
        // reveals the duplicate.
        if (!items.try_emplace(id, read(element)).second)
            throw FormatError("There is more than one " + name + " with the ID " + id + ".");
    }
    return items;
}

DiceRoll ReadRoll(const KVXElement& element) {
    return {ParseNumber<std::uint64_t>(element.RequiredAttribute("Min")),
            ParseNumber<std::uint64_t>(element.RequiredAttribute("Max"))};
}

PkgComputeData ReadCompute(const KVXElement& element) {
    return {element.RequiredAttribute("Value"), element.RequiredAttribute("Process")};
}

PackageVariables ReadVariables(const DescriptorSource& source, const PackageLoadOptions& options) {
    PackageVariables variables{ReadOptions(source, Find(&options.Translations, ToLower(source.FileName))),
                               ReadById(source, "Dice", "Roll", ReadRoll),
                               ReadById(source, "ComputeData", "Compute", ReadCompute)};
    // Runs after ReadOptions has put the translations in, so upper case applies to translated
    // value names as well. Options without a saved selection are left as they were read.
    for (PackageOption& option : variables.Options) {
        if (const int* saved = Find(Find(&options.SavedOptionSelections, source.FileName), option.ID))
            option.Select(*saved);
        if (source.Game.Packages.UpperCaseValueNames)
            std::ranges::transform(option.ValueNames, option.ValueNames.begin(), ToUpper);
    }
    return variables;
}

}  // namespace

// A non-empty OwnCategory outranks the Category element, and "0" stands in when neither is given.
void ReadPresentation(const DescriptorSource& source, const PackageLoadOptions& options, Package& package) {
    ReadHeaders(source, package);
    // A binary replace-info always has this element, so an empty one cannot mean a category without a name.
    package.OwnCategory = TextOf(source, "OwnCategory");
    package.Category =
        package.OwnCategory.empty() ? source.Root.ElementValue("Category").value_or("0") : std::string(OwnCategoryID);
    package.Plus18 = ReadFlag(source.Root, "Plus18");
    package.Author = TextOf(source, "Author");
    ReadNameAndDescription(source, package);
    // An unnamed package stops here, ahead of the translation, so a translation can replace a name
    // but not supply one. Its games are not read either.
    if (!package.IsNamed())
        return;

    if (const LanguagePackage* translation = Find(&options.Translations, ToLower(source.FileName))) {
        package.Name = translation->Name;
        package.Description = translation->Description;
    }
    if (!source.IsOld)
        source.Root.RequiredElement("Games");
    package.Games = ReadTexts(source.Root, "Games", "Game");
}

void ReadChoices(const DescriptorSource& source, const PackageLoadOptions& options, Package& package) {
    const auto parentDir = source.Root.ElementValue("ParentDir");
    // A different folder name is only logged; the package still loads.
    if (parentDir && *parentDir != package.LoadData.Folder.filename())
        source.Log("Package was intended to be used within modpack.");

    package.CannotBeEnabledWith = ReadTexts(source.Root, "CannotBeEnabledWith", "Package");
    ReadGroups(source, package);

    package.DefaultInclude = ReadFlag(source.Root, "DefaultInclude");
    // Without a saved selection for this file, DefaultInclude counts only when no selection is
    // saved at all. If only another package has one, this package starts as not included, even
    // with DefaultInclude set.
    const bool* saved = Find(&options.SavedPackageSelections, source.FileName);
    package.Include = saved ? *saved : options.SavedPackageSelections.empty() && package.DefaultInclude;

    ReadDependencies(source, package);
    package.SetVariables(ReadVariables(source, options));
}

}  // namespace KelvaneDataCore
