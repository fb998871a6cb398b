#pragma once

#include "KelvaneDataCore/Packages/PackageSet.h"

// The user's choice apart from the packages themselves, as presets and the installed-packages record keep it.
namespace KelvaneDataCore {

struct SelectedOption {
    std::string ID;
    int Selected = 0;
    std::string Name;
    std::string ValueName;
    bool operator==(const SelectedOption&) const = default;
};

struct SelectedPackage {
    std::string FileName;
    std::string Name;
    std::vector<SelectedOption> Options;
    bool operator==(const SelectedPackage&) const = default;
};

using Selection = std::vector<SelectedPackage>;

/// The selected named packages, in list order.
Selection CurrentSelection(const PackageSet& packages);

/// Selects these packages and no others, and returns the file names that are not loaded. Options that are not named
/// keep their value. Throws, with nothing changed, when a name fits two packages. The result is still to be verified.
std::vector<std::string> ApplySelection(const Selection& selection, PackageSet& packages);

}  // namespace KelvaneDataCore
