/*
 * Chooses the launcher's startup language by going through the game profiles in their listed order
 * and stopping at the first settings file that exists. That file settles the matter even when it
 * names no language or cannot be read: an empty string is then passed to LoadLanguage, and English
 * is passed only when no profile has a file.
 */
#include "KelvaneData/Settings/StartupLanguage.h"

#include "KelvaneData/Localisation/Languages.h"
#include "KelvaneData/Settings/DataFile.h"
#include "KelvaneDataCore/Foundation/KVXDocument.h"
#include "KelvaneDataCore/Foundation/Logging.h"
#include "KelvaneDataCore/Foundation/Text.h"
#include "KelvaneDataCore/Game/GameProfile.h"

namespace fs = std::filesystem;
using namespace KelvaneDataCore;

namespace KelvaneData {

std::string StoredLanguage(const fs::path& settingsFile) {
    try {
        // An exception caught here gives the same empty string as an absent Language element, so a
        // caller cannot tell them apart.
        return KVXDocument::Load(settingsFile).RequiredElement("Settings").ElementValue("Language").value_or("");
    } catch (const std::exception& error) {
        Logging::WriteCaught("Error when reading the language of a settings file!", error);
        return "";
    }
}

void StartupWndLang(const fs::path& baseDir) {
    Logging::Write("Getting selected language from settings files...");
    for (const GameProfile& profile : GameProfile::All()) {
        const fs::path file = baseDir / (profile.SettingsSection() + ".xml");
        if (fs::exists(file)) {
            std::string language = ToLower(StoredLanguage(file));
            Languages::LoadLanguage(DataFile(baseDir), language);
            Logging::Write("Getting selected language done - " + language + ".");
            return;
        }
    }
    std::string english = "en";
    Languages::LoadLanguage(DataFile(baseDir), english);
    Logging::Write("No selected language, no settings files.");
}

}  // namespace KelvaneData
