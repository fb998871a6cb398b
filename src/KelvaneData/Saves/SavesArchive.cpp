/*
 * Keeps saves in one zip file: each stored file is an entry with a random name, and an index entry
 * ties these to saves. Add, Delete and Rename go through Change, which reads the index, lets the
 * caller edit the list and the archive, then writes a new index and commits. Restore only reads
 * the archive and writes to the saves folder. Saves are addressed by their key, not by their name.
 */
#include "KelvaneData/Saves/SavesArchive.h"

#include <algorithm>
#include <list>

#include "KelvaneData/Saves/SaveFileNames.h"
#include "KelvaneData/Saves/SavesIndex.h"
#include "KelvaneData/Saves/Ticks.h"
#include "KelvaneDataCore/Formats/ZipWriter.h"
#include "KelvaneDataCore/Foundation/ContainedPath.h"
#include "KelvaneDataCore/Foundation/Helpers.h"
#include "KelvaneDataCore/Foundation/Logging.h"

namespace fs = std::filesystem;
using namespace KelvaneDataCore;

namespace KelvaneData {
namespace {

using Saves = std::vector<SavesEntry>;

// Throws instead of returning end(), so within Change an unknown key stops the edit before
// anything is committed.
Saves::iterator Find(Saves& saves, std::int64_t key) {
    const auto found = std::ranges::find(saves, key, &SavesEntry::Index);
    if (found == saves.end())
        throw std::runtime_error("The save is no longer in the archive.");
    return found;
}

// The number is the count of names that start with the prefix: the first is "Quick Savegame 0",
// and with 0 and 1 stored the next is 2.
std::string NextQuickName(const Saves& saves) {
    const std::string prefix = "Quick Savegame ";
    const auto isQuick = [&](const SavesEntry& save) { return save.Name.starts_with(prefix); };
    return prefix + std::to_string(std::ranges::count_if(saves, isQuick));
}

// The random entry name lets many saves hold a file of the same name. Size stays 0 here, as the
// index reader takes it from the archive entry.
StoredFile Store(const fs::path& path, ZipWriter& archive) {
    StoredFile file{.Name = path.filename(), .Time = Ticks::LastWriteTime(path), .ID = Helpers::RandomString()};
    archive.Add(file.ID, ReadAllBytes(path), {.LastWriteTime = Ticks::ToDateTime(file.Time).toSecsSinceEpoch()});
    return file;
}

}  // namespace

SavesArchive::SavesArchive(const fs::path& baseDir, GameType type)
    : m_path(baseDir / GameProfile::Of(type).SavesArchiveName()), m_type(type) {}

void SavesArchive::Read(Saves& saves) const {
    SavesCreateArchive();
    const ZipReader archive(m_path);
    if (NamingFile(m_path, [&] { return SavesIndex(archive, m_type, saves); }).HasOldSaves())
        Change([&](Saves& stored, ZipWriter&) { stored = saves; });
}

void SavesArchive::Add(const fs::path& savesFolder, std::string name) const {
    SavesCreateArchive();
    Change([&](Saves& saves, ZipWriter& archive) {
        if (name.empty())
            name = NextQuickName(saves);
        SavesEntry save{.Name = name, .Index = Ticks::Now()};
        // Keys must be unique, since SavesIndex refuses an index with duplicates. With 100 and 101
        // taken and a clock at 100, the save gets 102.
        while (std::ranges::count(saves, save.Index, &SavesEntry::Index) > 0)
            ++save.Index;
        for (const fs::path& file : FindSaveFiles(m_type, savesFolder))
            save.Files.push_back(Store(file, archive));
        saves.push_back(std::move(save));
    });
    // The lambda took `name` by reference, so a name made up by NextQuickName shows here too.
    Logging::Write("Added new savegame file " + name);
}

void SavesArchive::Delete(std::int64_t key) const {
    Change([&](Saves& saves, ZipWriter& archive) {
        const auto save = Find(saves, key);
        for (const StoredFile& file : save->Files)
            archive.Remove(file.ID);
        saves.erase(save);
    });
}

void SavesArchive::Rename(std::int64_t key, const std::string& name) const {
    Change([&](Saves& saves, ZipWriter&) { Find(saves, key)->Name = name; });
}

void SavesArchive::Restore(std::int64_t key, const fs::path& savesFolder) const {
    const ZipReader archive(m_path);
    Saves saves;
    try {
        const SavesIndex index(archive, m_type, saves);
    } catch (const FormatError&) {
        // The saves that were read before the damage are listed, and are as good as any.
        if (std::ranges::count(saves, key, &SavesEntry::Index) == 0)
            throw;
    }
    const SavesEntry& save = *Find(saves, key);

    std::list<FileReplacement> extracted;
    for (const StoredFile& file : save.Files) {
        // The name comes from the index and is joined to the folder, so one that is more than a
        // file name could lead elsewhere. It is skipped and the other files are still restored.
        if (!ContainedPath::IsFileName(file.Name))
            continue;
        if (fs::is_directory(savesFolder / file.Name))
            throw std::runtime_error((savesFolder / file.Name).string() + " is a folder.");
        FileReplacement& copy = extracted.emplace_back(savesFolder / file.Name);
        // SavesIndex::ReadFile has checked that this ID names exactly one entry, so the result of
        // Find is used without a test.
        copy.Append(*archive.Open(*archive.Find(file.ID)));
        Ticks::SetFileTimes(copy.Content().Path(), file.Time);
    }
    for (FileReplacement& copy : extracted)
        copy.Commit();
}

// The empty index is needed: SavesIndex throws on an archive that has no saves.xml, and Change
// could then never add the first save.
void SavesArchive::SavesCreateArchive() const {
    if (fs::exists(m_path))
        return;
    ZipWriter archive(m_path);
    archive.Add(SavesIndex::FileName, SavesIndex::Serialise({}));
    archive.Commit();
    Logging::Write("Created empty archive for savegames.");
}

void SavesArchive::Change(const Edit& edit) const {
    const PackageFileStream original(m_path);
    const ZipReader reader(original, m_path);
    Saves saves;
    const SavesIndex index = NamingFile(m_path, [&] { return SavesIndex(reader, m_type, saves); });
    // The index reader lists the saves backwards; this restores the document's order, in which Add
    // appends the newest at the end.
    std::ranges::reverse(saves);

    ZipWriter writer(m_path, original);
    edit(saves, writer);
    // Removed under the spelling found in the archive. An entry "Saves.XML" left beside the new
    // saves.xml would make two indexes, which the next reading refuses.
    writer.Remove(index.EntryName());
    writer.Add(SavesIndex::FileName, SavesIndex::Serialise(saves));
    writer.Commit();
}

}  // namespace KelvaneData
