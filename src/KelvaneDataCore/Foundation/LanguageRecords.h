#pragma once

#include <map>
#include <string>
#include <vector>

// What the engine needs to know of the language files, which the controller reads.
namespace KelvaneDataCore {

struct LanguageClass {
    std::string Name;
    std::string NameEN;
    std::string Author;
    std::string ISO;
    std::string Version;
};

struct LanguagePackageOption {
    std::string Name;
    std::vector<std::string> Vals;
};

/// One package's texts in the user's language.
struct LanguagePackage {
    std::string Name;
    std::string Description;
    std::map<std::string, LanguagePackageOption> Options;  ///< by option ID
};

/// By lower-case package file name.
using PackageTranslations = std::map<std::string, LanguagePackage>;

}  // namespace KelvaneDataCore
