#pragma once

#include <optional>

#include "KelvaneDataCore/Foundation/KVXDocument.h"
#include "KelvaneDataCore/Packages/PackageArchive.h"

namespace KelvaneDataCore {

enum class DescriptorKind { Info, Replace, Binary, Script };
enum class DescriptorEncoding { Xml, Binary, Program };
enum class RootName { Current, Old, Unknown };

/// One of the files that describe a package.
struct DescriptorFormat {
    std::string_view EntryName;
    DescriptorKind Kind;
    DescriptorEncoding Encoding;
    std::string_view CurrentRoot;
    std::string_view OldRoot;

    /// The format of a container entry of that name, whatever its case; null when it is no descriptor.
    static const DescriptorFormat* Of(std::string_view entryName);

    /// The descriptor as XML, however it is stored. Throws FormatError.
    KVXDocument Load(const PackageArchive& archive, const PackageArchiveEntry& entry,
                     const PackageSecrets& secrets) const;

    /// Either name may be followed by "_" and one of the secrets' RootNameSuffixes.
    RootName ParseRootName(const KVXDocument& document, const PackageSecrets& secrets) const;
};

}  // namespace KelvaneDataCore
