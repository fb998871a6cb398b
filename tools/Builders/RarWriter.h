#pragma once

#include <string>
#include <vector>

#include "Builders/PackageBuilder.h"

namespace Builders {

struct RarOptions {
    int Version = 5;  ///< 4 or 5
    bool Solid = false;
    std::string Password;  ///< version 5 only
    bool EncryptHeaders = false;
    /// Entries written as symbolic links made on Unix, version 5 only; the content of each is the path it leads to.
    std::vector<std::string> Links;
};

/// The package as a RAR archive whose files are stored, since no free program writes RAR.
KelvaneDataCore::Bytes ToRar(const PackageBuilder& package, const RarOptions& options = {});

}  // namespace Builders
