#pragma once

#include "KelvaneDataCore/Game/ArchiveFiles.h"
#include "KelvaneDataCore/Game/Game.h"

/// Vantrel 4's `patch_chn` archive would take precedence over an install, so it waits under ".bak" names meanwhile.
/// Its two files move one by one, and everything here copes with finding only one of them moved.
namespace KelvaneDataCore::VT4PatchFix {

/// Both do nothing in other editions.
void SetAside(const Game& game);
void PutBack(const Game& game);

/// The archive under its own names, while any of it is set aside.
std::optional<ArchiveFiles> FindSetAside(const Game& game);

/// Where the archive's FAT and DAT are just now.
ArchiveFiles Locate(ArchiveFiles archive);

}  // namespace KelvaneDataCore::VT4PatchFix
