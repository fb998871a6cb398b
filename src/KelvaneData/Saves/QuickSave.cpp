/*
 * Stores a save without asking anything: the saves folder comes from the edition's XML settings
 * under baseDir, and SavesArchive does the storing.
 */
#include "KelvaneData/Saves/QuickSave.h"

#include "KelvaneData/Saves/SavesArchive.h"
#include "KelvaneDataCore/Foundation/KVXDocument.h"
#include "KelvaneDataCore/Foundation/Logging.h"

namespace fs = std::filesystem;
using namespace KelvaneDataCore;

namespace KelvaneData {

bool SavesAddFast(const fs::path& baseDir, GameType type) try {
    const KVXDocument settings = KVXDocument::Load(baseDir / (GameProfile::Of(type).SettingsSection() + ".xml"));
    // A missing element gives an empty folder, which is no directory, so it ends in the same
    // refusal as a folder that is gone.
    const std::string folder = settings.RequiredElement("Settings").ElementValue("ProfileLocationLinux").value_or("");
    if (!fs::is_directory(folder)) {
        Logging::Write(IncorrectSavesPath(folder));
        return false;
    }
    SavesArchive(baseDir, type).Add(folder, "");
    return true;
} catch (const std::exception& error) {
    Logging::WriteCaught("Can't store the save!", error);
    return false;
}

std::string IncorrectSavesPath(const std::string& folder) {
    return folder.empty() ? "Incorrect saves path: no saves folder has been chosen." : "Incorrect saves path " + folder;
}

}  // namespace KelvaneData
