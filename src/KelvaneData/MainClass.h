#pragma once

#include <QTimer>
#include <memory>

#include "KelvaneData/Description/DescriptionPane.h"
#include "KelvaneData/Description/HelpPages.h"
#include "KelvaneData/Description/HelpTexts.h"
#include "KelvaneData/Editors/EditorsPage.h"
#include "KelvaneData/Saves/SavesManager.h"
#include "KelvaneData/Services/Backgrounds.h"
#include "KelvaneData/Services/Countdown.h"
#include "KelvaneData/Services/DiscordOwnRPC.h"
#include "KelvaneData/Services/LoadingTexts.h"
#include "KelvaneData/Services/SnowViewModel.h"
#include "KelvaneData/Services/UpdateCheck.h"
#include "KelvaneData/Settings/FirstRunWindow.h"
#include "KelvaneData/Settings/SettingsStore.h"
#include "KelvaneData/Settings/TempFolder.h"
#include "KelvaneData/Workflow/Activity.h"
#include "KelvaneData/Workflow/GameCheck.h"
#include "KelvaneData/Workflow/GameLocator.h"
#include "KelvaneData/Workflow/InstalledReport.h"
#include "KelvaneData/Workflow/PackCommand.h"
#include "KelvaneData/Workflow/PackageDetails.h"
#include "KelvaneData/Workflow/PackageDrops.h"
#include "KelvaneData/Workflow/PackageList.h"
#include "KelvaneData/Workflow/PackageReload.h"
#include "KelvaneData/Workflow/PackageSelection.h"
#include "KelvaneData/Workflow/PackageUnpacker.h"
#include "KelvaneData/Workflow/PanelState.h"
#include "KelvaneData/Workflow/PresetCommand.h"
#include "KelvaneData/Workflow/RestoreCommand.h"
#include "KelvaneData/Workflow/ScriptsPanel.h"
#include "KelvaneDataCore/CoreClass.h"
#include "KelvaneDataCore/Foundation/Arguments.h"

namespace KelvaneData {

/// What a controller is started with.
struct Launch {
    KelvaneDataCore::GameType Type;
    std::filesystem::path BaseDir;
    KelvaneDataCore::Arguments Args;
    ThemeColors Colors;

    /// Empty for the system's temporary folder.
    std::filesystem::path SystemTempDir;
    QDate Today = QDate::currentDate();
    std::chrono::milliseconds HoverDelay{500};
    std::chrono::milliseconds WatchDelay{2000};
};

/// The command line can start an edition for one of its panels alone.
struct StartModes {
    bool Saves = false;
    bool Scripts = false;
};

/// The controller behind one edition window: it owns the capabilities, wires them together, starts and stops them.
class MainClass : public QObject {
    Q_OBJECT
    Q_PROPERTY(KelvaneData::PanelState* panels READ GetPanels CONSTANT)
    Q_PROPERTY(KelvaneData::FirstRunWindow* firstRun READ GetFirstRun CONSTANT)
    Q_PROPERTY(KelvaneData::EditorsPage* editors READ GetEditors CONSTANT)
    Q_PROPERTY(KelvaneData::PackageList* list READ GetList CONSTANT)
    Q_PROPERTY(KelvaneData::PackageOptionUI* optionRows READ GetOptionRows CONSTANT)
    Q_PROPERTY(KelvaneData::DescriptionPane* description READ GetDescription CONSTANT)
    Q_PROPERTY(KelvaneData::HelpPages* wiki READ GetWiki CONSTANT)
    Q_PROPERTY(KelvaneData::SavesManager* saves READ GetSaves CONSTANT)
    Q_PROPERTY(KelvaneData::UpdateCheck* updates READ GetUpdates CONSTANT)
    Q_PROPERTY(KelvaneData::Backgrounds* background READ GetBackground CONSTANT)
    Q_PROPERTY(KelvaneData::SnowViewModel* snow READ GetSnow CONSTANT)
    Q_PROPERTY(KelvaneData::Countdown* countdown READ GetCountdown CONSTANT)

    // Ahead of the capabilities, which are built on them.
    const Launch m_launch;
    Dialogs& m_dialogs;
    std::vector<Category> m_categories;
    ProgramTempFolder m_tempFolder;

public:
    /// Null when the controller cannot be started; that has then been logged, and the exit requested.
    static std::unique_ptr<MainClass> Create(Launch launch, Dialogs& dialogs);
    ~MainClass() override;

    /// The start sequence, due once the first-run panel is done with.
    QCoro::Task<> InitWindow();
    /// Stops a running install at its next point from which the game can be restored, lets a restore that has begun
    /// run to its end, and completes when no worker is left. Nothing is started after this. `cause` tells the log what
    /// ends the program: "SIGTERM", "closing the window".
    QCoro::Task<> StopWork(std::string cause);
    /// Stops the work and saves the settings.
    QCoro::Task<> CloseWindow(std::string cause = "closing the window");

    const StartModes Modes;
    KelvaneDataCore::CoreClass Core;
    Activity Work;
    PanelState Panels;
    SettingsStore Settings;
    DescriptionPane Description;
    FirstRunWindow FirstRun;

    GameCheck Check;
    GameLocator Locator;
    PackCommand Packing;
    RestoreCommand Restoring;
    EditorsPage Editors;

    PackageList List;
    PackageDetails Details;
    PackageReload Loader;
    ScriptsPanel Scripts;
    PackageUnpacker Unpacker;
    PackageSelection Selection;
    PresetCommand Presets;
    PackageDrops Drops;
    InstalledReport Report;

    const KelvaneData::Sites Sites;
    SavesManager Saves;
    UpdateCheck Updates;
    HelpTexts Help;
    HelpPages Wiki;
    DiscordOwnRPC Presence;
    /// Clears the presence's status line every five seconds while the presence is on.
    QTimer DiscordTimer;
    LoadingTexts Hints;
    Backgrounds Background;
    SnowViewModel Snow;
    Countdown Lost;

private:
    MainClass(Launch launch, Dialogs& dialogs);

    QCoro::Task<> LoadWithCommandLineFiles();
    QCoro::Task<> EndWithoutSaving();
    void ShowNewPackages();
    QString CreditsMarkup() const;

    PanelState* GetPanels() { return &Panels; }
    FirstRunWindow* GetFirstRun() { return &FirstRun; }
    EditorsPage* GetEditors() { return &Editors; }
    PackageList* GetList() { return &List; }
    PackageOptionUI* GetOptionRows() { return &Details.OptionRows; }
    DescriptionPane* GetDescription() { return &Description; }
    HelpPages* GetWiki() { return &Wiki; }
    SavesManager* GetSaves() { return &Saves; }
    UpdateCheck* GetUpdates() { return &Updates; }
    Backgrounds* GetBackground() { return &Background; }
    SnowViewModel* GetSnow() { return &Snow; }
    Countdown* GetCountdown() { return &Lost; }
};

}  // namespace KelvaneData
