/*
 * Builds the headings of the package list in three steps whose order decides the display:
 * categories named by packages, then configured ones, then the catch-all. Names are the key for
 * merging, while IDs are the key for looking up whether a heading was collapsed.
 */
#include "KelvaneData/Workflow/Category.h"

#include <algorithm>

#include "KelvaneData/Localisation/ConfiguredText.h"
#include "KelvaneData/Localisation/Languages.h"
#include "KelvaneData/Settings/DataFile.h"
#include "KelvaneDataCore/Foundation/Logging.h"
#include "KelvaneDataCore/Packages/PackageSet.h"

using namespace KelvaneDataCore;

namespace KelvaneData {
namespace {

constexpr std::size_t FirstOwnCategoryID = 100000;
constexpr std::string_view AlwaysCollapsedID = "99";
constexpr const char* CatchAllID = "0";

}  // namespace

std::vector<Category> LoadCategories(const PackageSet& packages, const DataFile& dataFile,
                                     const CollapsedCategories& collapsed) {
    Logging::Write("Loading categories...");
    std::vector<Category> categories;
    const auto find = [&](const std::string& name) { return std::ranges::find(categories, name, &Category::Name); };
    const auto add = [&](const std::string& id, const std::string& name) {
        // An ID without a stored state starts expanded; contains comes first because at throws for
        // a missing key.
        categories.push_back({id, name, id == AlwaysCollapsedID || (collapsed.contains(id) && collapsed.at(id))});
    };

    for (const Package& package : packages.Packages) {
        if (!package.OwnCategory.empty() && find(package.OwnCategory) == categories.end()) {
            // The list's size serves as the counter, so the first own category gets 100000 and the
            // second 100001.
            add(std::to_string(FirstOwnCategoryID + categories.size()), package.OwnCategory);
            Logging::Write("Added own category: " + package.OwnCategory);
        }
    }

    // Without a configured list, an empty element takes its place and the loop adds nothing.
    const KVXElement configured = dataFile.GetConfig("Categories").value_or(KVXElement("Categories"));
    for (const KVXElement& category : configured.Elements("category")) {
        const std::string name = ConfiguredText(category).toStdString();
        if (const auto same = find(name); same != categories.end()) {
            // The heading keeps its place among the packages' own categories and takes over the
            // configured ID.
            same->ID = category.RequiredAttribute("id");
            Logging::Write("Category " + name + " was joined with OwnCategory.");
        } else {
            add(category.RequiredAttribute("id"), name);
        }
    }

    add(CatchAllID, Languages::GetString(TextId::Uncategorised).toStdString());
    Logging::Write("Loading categories completed.");
    return categories;
}

}  // namespace KelvaneData
