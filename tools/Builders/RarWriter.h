#pragma once

#include "Builders/PackageBuilder.h"

namespace Builders {

struct RarOptions {
    int Version = 5;  ///< 4 or 5
    bool Solid = false;
    std::string Password;  ///< version 5 only
    bool EncryptHeaders = false;
};

/// The package as a RAR archive whose files are stored, since no free program writes RAR.
KelvaneDataCore::Bytes ToRar(const PackageBuilder& package, const RarOptions& options = {});

}  // namespace Builders
