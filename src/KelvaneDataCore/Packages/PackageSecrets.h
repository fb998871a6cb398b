#pragma once

#include <string>
#include <vector>

#include "KelvaneDataCore/Foundation/Bytes.h"

namespace KelvaneDataCore {

/// What it takes to open protected packages. The values come from the program's configuration.
struct PackageSecrets {
    std::string RarPassword;  ///< of ".ae" packages; one line of text
    Bytes ReplaceInfoKeyBytes;
    Bytes ReplaceInfoSaltBytes;
    /// Upper-case GUIDs that mark a package's origin, in a root element's name or in a binary replace-info.
    std::vector<std::string> RootNameSuffixes;
};

}  // namespace KelvaneDataCore
