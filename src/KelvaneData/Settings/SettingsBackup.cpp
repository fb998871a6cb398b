/*
 * Copies the files that belong to any edition into a folder named by a stamp and keeps a list of
 * these folders in backups.xml. CreateBackup copies first, then enters the stamp, drops the oldest
 * entries beyond the limit together with their folders, and writes the list last.
 */
#include "KelvaneData/Settings/SettingsBackup.h"

#include <QDateTime>
#include <algorithm>

#include "KelvaneDataCore/Foundation/ContainedPath.h"
#include "KelvaneDataCore/Foundation/DurableFile.h"
#include "KelvaneDataCore/Foundation/Helpers.h"
#include "KelvaneDataCore/Foundation/KVXDocument.h"
#include "KelvaneDataCore/Foundation/Logging.h"
#include "KelvaneDataCore/Game/GameProfile.h"

namespace fs = std::filesystem;
using namespace KelvaneDataCore;

namespace KelvaneData {
namespace {

constexpr std::size_t BackupsKept = 20;

/// Whether the entry is done with. One whose folder is gone stays listed.
bool RemoveBackup(const fs::path& backups, const KVXElement& entry) {
    try {
        // The name comes from a file and remove_all follows, so it must first pass as a plain file
        // name. One that is refused, such as an empty name, costs only its entry: the answer is
        // true and nothing on disk is touched.
        const fs::path folder = backups / ContainedPath::ParseFileName(entry.Attribute("Name").value_or("")).Text();
        return fs::is_directory(folder) && fs::remove_all(folder) > 0;
    } catch (const UnsafePathError& error) {
        Logging::WriteCaught("Wrong name in backups.xml!", error);
        return true;
    }
}

}  // namespace

bool IsBackedUp(const std::string& fileName) {
    return std::ranges::any_of(GameProfile::All(), [&](const GameProfile& profile) {
        return fileName == profile.SavesArchiveName() ||
               (fileName.starts_with(profile.SettingsSection()) && fileName.ends_with(".xml"));
    });
}

std::string BackupStamp() {
    return QDateTime::currentDateTime().toString("yyyyMMdd_HHmmss").toStdString();
}

void CreateBackup(const fs::path& baseDir, const std::string& stamp) {
    const fs::path backups = baseDir / "Backups";
    const fs::path indexFile = backups / "backups.xml";
    // Without an index the list starts empty.
    KVXDocument index = fs::exists(indexFile) ? KVXDocument::Load(indexFile) : KVXDocument(KVXElement("Backups"));

    CreateFolders(backups / stamp);
    for (const fs::path& file : Helpers::GetFilesByExtensions(baseDir, {".xml", ".bin"})) {
        if (IsBackedUp(file.filename()))
            CopyFile(file, backups / stamp / file.filename());
    }

    // Two starts within a second share their folder, and so their entry.
    if (std::ranges::none_of(index.Root().Elements("Backup"),
                             [&](const KVXElement& entry) { return entry.Attribute("Name") == stamp; }))
        index.Root().Add("Backup").SetAttribute("Name", stamp);

    const KVXElement::List entries = index.Root().Elements("Backup");
    // New entries are added at the end, so the oldest stand in front. With 22 entries the loop
    // visits 0 and 1, with 20 none. The list was taken beforehand, so removing an entry from the
    // document does not shift the positions.
    for (std::size_t oldest = 0; oldest + BackupsKept < entries.size(); ++oldest) {
        if (RemoveBackup(backups, entries[oldest]))
            entries[oldest].get().Remove();
    }
    // Saved last, so that an exception further up leaves the index file as it was.
    index.Save(indexFile);
}

}  // namespace KelvaneData
