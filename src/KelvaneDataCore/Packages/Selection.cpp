/*
 * Copies the user's choice out of the packages and puts such a copy back, matching packages by
 * file name and options by ID.
 */
#include "KelvaneDataCore/Packages/Selection.h"

namespace KelvaneDataCore {
namespace {

void Select(Package& package, const std::vector<SelectedOption>& choices) {
    package.Include = true;
    package.State = PackageState::Selected;
    for (const SelectedOption& choice : choices) {
        // The loop goes on after a match: options that share an ID all take the value, and an ID
        // that no option has is ignored.
        for (PackageOption& option : package.Options()) {
            if (option.ID == choice.ID)
                option.Select(choice.Selected);
        }
    }
}

}  // namespace

Selection CurrentSelection(const PackageSet& packages) {
    Selection selection;
    for (const Package& package : packages.Packages) {
        if (!package.IsNamed() || !package.Include)
            continue;
        selection.push_back({package.LoadData.FileName, package.Name});
        for (const PackageOption& option : package.Options())
            selection.back().Options.push_back({option.ID, option.SelectedIndex(), option.Name, option.SelectedName()});
    }
    return selection;
}

std::vector<std::string> ApplySelection(const Selection& selection, PackageSet& packages) {
    std::vector<std::string> missing;
    // Every name is looked up before anything is deselected, because FindNamed may throw and the
    // old selection must then still stand. The pointers lead into `selection`.
    std::vector<std::pair<int, const SelectedPackage*>> found;
    for (const SelectedPackage& selected : selection) {
        if (const Package* package = packages.FindNamed(selected.FileName))
            found.emplace_back(package->ID, &selected);
        else
            missing.push_back(selected.FileName);
    }

    for (Package& package : packages.Packages) {
        package.Include = false;
        package.State = PackageState::NotSelected;
    }
    // A file name listed twice is applied twice, so the later option values win.
    for (const auto& [id, selected] : found)
        Select(packages.Packages[id], selected->Options);
    return missing;
}

}  // namespace KelvaneDataCore
