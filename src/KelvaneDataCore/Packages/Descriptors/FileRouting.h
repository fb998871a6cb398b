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
/// `spelled` is the target as the package writes it.
void SetTarget(PackageFile& file, std::string_view spelled, const GameProfile& game);

/// The end of `spelled`, a path as the package spells it, that `lowered`, the end of the path as a game path, stands
/// for; `lowered` itself where lower-casing changed the length.
std::string SpelledEnd(std::string_view spelled, std::string_view lowered);

/// Has the file copied into the game folder, whatever else was said of it.
void MakeExternal(PackageFile& file);

/// Reads the blob's index, and gives the blob a target that begins with `name` and that no other file has.
void MakePrepacked(PackageFile& file, std::string_view name, const DescriptorSource& source);

}  // namespace KelvaneDataCore
