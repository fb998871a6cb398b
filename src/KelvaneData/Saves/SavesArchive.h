#pragma once

#include <filesystem>
#include <functional>

#include "KelvaneData/Saves/SavesEntry.h"
#include "KelvaneDataCore/Game/GameProfile.h"

namespace KelvaneDataCore {
class ZipWriter;
}

namespace KelvaneData {

/// The file in which an edition keeps its stored saves. A change is made whole or not at all, and never to an archive
/// that cannot be read from end to end. Errors are thrown.
class SavesArchive {
public:
    SavesArchive(const std::filesystem::path& baseDir, KelvaneDataCore::GameType type);

    /// Fills `saves`, the newest first; after an error it holds those that could be read.
    /// Creates a missing archive, and converts an index in the older layout.
    void Read(std::vector<SavesEntry>& saves) const;

    /// Stores the game's save files. An empty name stands for the next "Quick Savegame".
    void Add(const std::filesystem::path& savesFolder, std::string name) const;
    void Delete(std::int64_t key) const;
    void Rename(std::int64_t key, const std::string& name) const;

    /// Writes a save's files, with their times, over those in `savesFolder`; none before all have been extracted.
    void Restore(std::int64_t key, const std::filesystem::path& savesFolder) const;

private:
    using Edit = std::function<void(std::vector<SavesEntry>& saves, KelvaneDataCore::ZipWriter& archive)>;

    void SavesCreateArchive() const;
    /// `edit` gets the saves in the index's order, and the index is written as it leaves them.
    void Change(const Edit& edit) const;

    std::filesystem::path m_path;
    KelvaneDataCore::GameType m_type;
};

}  // namespace KelvaneData
