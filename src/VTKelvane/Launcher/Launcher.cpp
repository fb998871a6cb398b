#include "VTKelvane/Launcher/Launcher.h"

#include "KelvaneData/Localisation/Languages.h"
#include "KelvaneData/Settings/StartupLanguage.h"
#include "KelvaneDataCore/Foundation/Helpers.h"

namespace VTKelvane {

using namespace KelvaneData;
using namespace KelvaneDataCore;
using Languages::GetString;

Launcher::Launcher(const Arguments& arguments) : m_savesMode(arguments["saves"] == "true") {
    LoadTexts();
}

void Launcher::LoadTexts() {
    StartupWndLang(Helpers::BaseDir());
    m_title = GetString(m_savesMode ? TextId::SavesLauncherTitle : TextId::LauncherTitle);
    m_description = GetString(m_savesMode ? TextId::SavesLauncherDescription : TextId::LauncherDescription);
    m_version = GetString(TextId::VersionLabel) + ' ' + ToQString(BuildVersion);
    m_texts = Languages::TextsByName();
}

void Launcher::Open(const QString& tag) {
    emit editionChosen(GameTypeFromString(tag.toStdString()).value());
}

}  // namespace VTKelvane
