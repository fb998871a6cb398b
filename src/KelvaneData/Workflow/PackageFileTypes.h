#pragma once

#include <algorithm>

#include "KelvaneDataCore/Packages/ModPack.h"
#include "KelvaneDataCore/Packages/PackageArchive.h"

// The watcher and the command line go by the last letters of a name, with or without a dot before them.
namespace KelvaneData {

inline bool EndsLikePackage(std::string_view name) {
    return std::ranges::any_of(KelvaneDataCore::PackageArchive::Extensions(),
                               [&](std::string_view extension) { return name.ends_with(extension.substr(1)); });
}

inline bool EndsLikeModPack(std::string_view name) {
    return name.ends_with(KelvaneDataCore::ModPackExtension.substr(1));
}

}  // namespace KelvaneData
