#pragma once

#include "KelvaneDataCore/Foundation/Logging.h"
#include "KelvaneDataCore/Foundation/Text.h"
#include "KelvaneDataCore/Packages/Package.h"
#include "KelvaneDataCore/Packages/PackageArchive.h"

namespace KelvaneDataCore {

/// The descriptor that is being read into a package.
struct DescriptorSource {
    const std::string& FileName;
    const PackageArchive& Archive;
    const PackageArchiveEntry& Entry;
    const KVXElement& Root;
    const GameProfile& Game;
    bool IsOld = false;

    void Log(std::string_view text) const { Logging::Write(FileName + " - " + std::string(text)); }
};

/// Whether the child of that name says "true", in any case.
bool ReadFlag(const KVXElement& parent, std::string_view name);

/// The texts of the `name` children of the `group` child.
std::vector<std::string> ReadTexts(const KVXElement& parent, std::string_view group, std::string_view name);

/// Binds to the value in the `Option` child, whose attributes name the option and the value index.
void ReadOptionElement(const KVXElement& parent, OptionBinding& binding, Package& package);

/// An attribute such as Option3 carries the ID of its option in its name.
bool IsOptionAttribute(const KVXAttribute& attribute);
std::string OptionIdOf(const KVXAttribute& attribute);

}  // namespace KelvaneDataCore
