/*
 * Prepares the dependency texts of packages and handles the link that selects what they need.
 * BuildPackagesDependencies has to run before DependencyBox, which shows an empty name for a
 * dependency that has none yet. The box writes file names into its link, and SelectLinkedPackages
 * takes the same separators apart again.
 */
#include "KelvaneData/Workflow/Dependencies.h"

#include <algorithm>
#include <unordered_map>

#include "KelvaneData/Localisation/Languages.h"
#include "KelvaneDataCore/Foundation/Text.h"

using namespace KelvaneDataCore;

namespace KelvaneData {
namespace {

using NamesByFile = std::unordered_map<std::string_view, std::string_view>;

std::string Text(TextId id) {
    return Languages::GetString(id).toStdString();
}

std::string Connector(DependencyAction action) {
    switch (action) {
        case DependencyAction::And: return Text(TextId::DependencyAnd);
        case DependencyAction::Or: return Text(TextId::DependencyOr);
        default: return "";
    }
}

std::string NameFromPackages(const PackageDependency& dependency, const NamesByFile& names) {
    std::string name;
    for (const std::string& file : dependency.Packages) {
        if (!name.empty())
            name += " [b]" + Connector(dependency.Action) + "[/b] ";
        if (const auto found = names.find(file); found != names.end())
            name += found->second;
    }
    return name;
}

}  // namespace

void BuildPackagesDependencies(PackageSet& packages) {
    // Holds views, not copies, so the file names and package names must stay unchanged while the
    // map is in use.
    NamesByFile names;
    for (const Package& package : packages.Packages) {
        // If two packages share a file name, emplace keeps the name of the first.
        if (package.IsNamed())
            names.emplace(package.LoadData.FileName, package.Name);
    }
    for (Package& package : packages.Packages) {
        for (PackageDependency& dependency : package.Dependencies) {
            // A name that is already set takes precedence over one put together from the files.
            if (!dependency.Name)
                dependency.Name = NameFromPackages(dependency, names);
            // The prefix is written into the stored name, so a second run over the same packages
            // would add it again.
            if (dependency.Action == DependencyAction::Optional)
                dependency.Name = "[b]" + Text(TextId::DependencyOptional) + ":[/b] " + *dependency.Name;
        }
    }
}

std::string DependencyBox(const Package& package) {
    std::string list;
    std::string groups;
    for (const PackageDependency& dependency : package.Dependencies) {
        if (!dependency.IsAllowedByOption(package))
            continue;
        list += "\n[*][color=::main:color::]" + dependency.Name.value_or("") + "[/color]";
        // Files of one dependency are joined by "*" and each group ends in ",": a dependency on a
        // and b and another on c give "a*b,c,".
        if (!dependency.Packages.empty())
            groups += Join(dependency.Packages, "*") + ",";
    }
    // Needs that all hang on options which are off leave nothing to tell.
    if (list.empty())
        return "";
    const std::string link =
        groups.empty() ? "" : "[url=select_deps;" + groups + "]" + Text(TextId::DependenciesLink) + "[/url]";
    return "[box][boxheader]" + Text(TextId::DependenciesHeader) + "[/boxheader][boxdesc]" +
           Text(TextId::DependenciesIntro) + "\n" + link + "[list]" + list + "[/list][/boxdesc][/box]";
}

void SelectLinkedPackages(std::string_view link, PackageSet& packages) {
    const std::vector<std::string> parts = Split(link, ';');
    if (parts.size() < 2)
        return;
    // The link is lowercased here and the file names below, so the match ignores case.
    for (const std::string& group : Split(ToLower(parts[1]), ',')) {
        const std::vector<std::string> files = Split(group, '*');
        std::vector<Package*> candidates;
        for (Package& package : packages.Packages) {
            if (package.IsNamed() && std::ranges::count(files, ToLower(package.LoadData.FileName)) > 0)
                candidates.push_back(&package);
        }
        // A group with an included package is left unchanged; otherwise the first match in package
        // list order is selected, whatever the order in the link.
        if (!candidates.empty() && std::ranges::none_of(candidates, &Package::Include)) {
            candidates.front()->Include = true;
            candidates.front()->State = PackageState::Selected;
        }
    }
}

}  // namespace KelvaneData
