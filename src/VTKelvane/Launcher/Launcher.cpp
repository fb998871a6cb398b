#include "VTKelvane/Launcher/Launcher.h"

#include <QDesktopServices>
#include <QUrl>

#include "KelvaneData/Localisation/Languages.h"
#include "KelvaneData/Saves/QuickSave.h"
#include "KelvaneData/Settings/StartupLanguage.h"
#include "KelvaneDataCore/Foundation/Helpers.h"
#include "KelvaneDataCore/Foundation/Logging.h"
#include "VTKelvane/Launcher/SyncFlow.h"

namespace VTKelvane {
namespace {

using namespace KelvaneData;
using namespace KelvaneDataCore;
using Languages::GetString;

/// The launcher opens without its sites too: a damaged data file may be the very error that it has to report.
Sites SitesOrNone(const std::filesystem::path& baseDir) {
    try {
        return LoadSites(DataFile(baseDir));
    } catch (const std::exception& error) {
        Logging::WriteCaught("Cannot read the sites.", error);
        return {};
    }
}

GameType GameOf(const QString& tag) {
    return GameTypeFromString(tag.toStdString()).value();
}

}  // namespace

Launcher::Launcher(std::filesystem::path baseDir, const Arguments& arguments)
    : m_baseDir(std::move(baseDir)),
      m_sites(SitesOrNone(m_baseDir)),
      m_savesMode(arguments["saves"] == "true"),
      m_updates(m_sites.DownloadSite),
      m_sync(m_baseDir) {
    if (arguments["exception"]) {
        EnterCrashReportMode(arguments);
    } else {
        LoadTexts();
        Detach(CheckForUpdate());
    }
}

void Launcher::Open(const QString& tag) {
    if (!m_activity.IsBusy())
        emit editionChosen(GameOf(tag));
}

void Launcher::QuickSave(const QString& tag) {
    if (!m_activity.IsBusy())
        Detach(AddQuickSave(GameOf(tag)));
}

void Launcher::Sync() {
    if (!m_activity.IsBusy())
        Detach(RunSyncFlow(m_sync, m_dialog));
}

void Launcher::OpenCommunitySite() const {
    QDesktopServices::openUrl(CommunitySite());
}

void Launcher::EnterCrashReportMode(const Arguments& arguments) {
    m_crashReport = new CrashReport(m_sites, m_baseDir / "logs", arguments["exceptionlogfile"].value_or(""), this);
    m_title = ToQString(Title) + " - Report problem";
    m_version = "Version " + ToQString(BuildVersion);
}

void Launcher::LoadTexts() {
    StartupWndLang(m_baseDir);
    m_title = GetString(m_savesMode ? TextId::SavesLauncherTitle : TextId::LauncherTitle);
    m_description = GetString(m_savesMode ? TextId::SavesLauncherDescription : TextId::LauncherDescription);
    m_version = GetString(TextId::VersionLabel) + ' ' + ToQString(BuildVersion);
    m_texts = Languages::TextsByName();
}

QCoro::Task<> Launcher::CheckForUpdate() {
    auto check = m_updates.UpdaterStaticFind();
    m_updateNotice = co_await check;
    emit updateNoticeChanged();
}

QCoro::Task<> Launcher::AddQuickSave(GameType game) {
    const Activity::Scope busy(m_activity);
    auto adding = m_activity.OnWorker([this, game] { return SavesAddFast(m_baseDir, game); });
    const bool added = co_await adding;
    auto result = m_dialog.Tell(GetString(TextId::QuickSave),
                                GetString(added ? TextId::QuickSaveAdded : TextId::QuickSaveFailed));
    co_await result;
}

}  // namespace VTKelvane
