#pragma once

#include "KelvaneDataCore/Packages/Descriptors/DescriptorSource.h"

// Says where a file goes. A path that would lead out of the game's folders is an UnsafePathError.
namespace KelvaneDataCore {

/// An archive's path in the one spelling by which archives are compared; empty for an empty text.
std::string ToArchivePath(std::string_view text);

/// The archives of the `ToDatFiles` child, or the patch archive when there is no such child.
std::vector<std::string> ReadToDatFiles(const KVXElement& parent, const GameProfile& game);

enum class HdUse { Instead, AsWell };
/// A game without an HD archive has no place for what is meant for it.
void UseHdArchive(PackageFile& file, HdUse use, const GameProfile& game);

/// A target that is absolute or climbs out is an UnsafePathError, into an archive as much as into the game folder.
void SetTarget(PackageFile& file, const std::string& path, const GameProfile& game);

/// Has the file copied into the game folder, whatever else was said of it.
void MakeExternal(PackageFile& file);

/// Reads the blob's index, and gives the blob a target that begins with `name` and that no other file has.
void MakePrepacked(PackageFile& file, std::string_view name, const DescriptorSource& source);

}  // namespace KelvaneDataCore
