#pragma once

#include <filesystem>

#include "KelvaneDataCore/Foundation/PackageFileStream.h"

/// The backup `<file>.plevBak` of a game file outside the archives: a whole copy, and the digest of what took its
/// place.
namespace KelvaneDataCore::BinaryFileBak {

/// Backs the file up, noting the MD5 of the content that is about to replace it.
void Create(const std::filesystem::path& file, std::string_view replacementMd5);

/// The file as the game shipped it: the copy in its backup, or without a backup the file itself.
PackageFileStream OpenShipped(const std::filesystem::path& file);

/// False when the file is neither the one backed up nor the one we put there, as after an update of the game.
bool BelongsTo(const std::filesystem::path& file);

/// Puts the file back and deletes its backup. Throws FormatError, changing nothing, when the backup is not its own.
void Restore(const std::filesystem::path& file);

}  // namespace KelvaneDataCore::BinaryFileBak
