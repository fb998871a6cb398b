#pragma once

#include <map>
#include <string>
#include <vector>

namespace KelvaneDataCore {
struct PackageSet;
}

namespace KelvaneData {

class DataFile;

/// A heading of the package list.
struct Category {
    std::string ID;
    std::string Name;
    bool IsCollapsed = false;
};

/// By category ID.
using CollapsedCategories = std::map<std::string, bool>;

/// The categories in display order: the packages' own, the configured ones, and last the one for all the rest.
std::vector<Category> LoadCategories(const KelvaneDataCore::PackageSet& packages, const DataFile& dataFile,
                                     const CollapsedCategories& collapsed);

}  // namespace KelvaneData
