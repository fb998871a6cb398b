#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "KelvaneDataCore/Install/PackRun.h"

namespace KelvaneDataCore {

/// What an install is about to write, disk by disk, held against the room that each disk has.
class DiskRoom {
public:
    /// `bytes` that will be written at `place`, a file or folder that need not exist yet.
    void Add(const std::filesystem::path& place, std::uint64_t bytes);
    /// `bytes` that will be given back at `place` before anything is written.
    void Free(const std::filesystem::path& place, std::uint64_t bytes);
    /// `bytes` that are held at `place` for a moment while they are given back, before anything is written.
    void HoldWhileFreeing(const std::filesystem::path& place, std::uint64_t bytes);
    /// What `package` states that it brings to the disk of `place`, by which the packages there are ranked.
    void Charge(const std::filesystem::path& place, const std::string& package, std::uint64_t bytes);

    /// Throws InstallError with NoRoom for a disk that lacks room for what it is to hold, with a margin. It names the
    /// package that states the most for that disk, since deselecting that one frees the most.
    void Ensure() const;

private:
    struct Disk {
        std::filesystem::path Folder;  ///< the first folder met on it
        std::uint64_t Needed = 0;
        std::uint64_t Freed = 0;
        std::uint64_t HeldWhileFreeing = 0;           ///< the most at one time
        std::map<std::string, std::uint64_t> Stated;  ///< by package
    };
    Disk& DiskOf(const std::filesystem::path& place);

    std::map<std::uint64_t, Disk> m_disks;  ///< by device
};

/// Refuses, before anything is written, an install whose files, as their packages and the game state their sizes, do
/// not fit on the disks where they go: the DATs they are appended to, the new FATs, the backups made first, the patched
/// executables and libraries, the files copied into the game folder and the records. Against it is held what the
/// restore that begins the install gives back. Reading holds every file to its stated size, and the replace rules and
/// credits to what was counted for them.
void EnsureRoomFor(PackRun& run);

}  // namespace KelvaneDataCore
