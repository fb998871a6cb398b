#include "KelvaneDataCore/Packages/PackageSet.h"

#include <unordered_map>

#include "KelvaneDataCore/Foundation/Text.h"

namespace KelvaneDataCore {

void PackageSet::Link() {
    std::unordered_map<std::string_view, std::vector<Package*>> unnamedByFile;
    int id = 0;
    for (Package& package : Packages) {
        package.ID = id++;
        package.Internal_ParentPackage = nullptr;
        for (PackageFile& file : package.Files)
            file.Internal_ParentPackage = &package;
        if (!package.IsNamed())
            unnamedByFile[package.LoadData.FileName].push_back(&package);
    }
    for (Package& package : Packages) {
        if (!package.IsNamed())
            continue;
        package.Internal_ChildrenPackages = unnamedByFile[package.LoadData.FileName];
        for (Package* child : package.Internal_ChildrenPackages)
            child->Internal_ParentPackage = &package;
    }
}

const Package* PackageSet::FindNamed(std::string_view fileName) const {
    const std::string wanted = ToLower(fileName);
    const Package* found = nullptr;
    for (const Package& package : Packages) {
        if (!package.IsNamed() || ToLower(package.LoadData.FileName) != wanted)
            continue;
        if (found)
            throw std::runtime_error("More than one package has the file name " + std::string(fileName) + ".");
        found = &package;
    }
    return found;
}

}  // namespace KelvaneDataCore
