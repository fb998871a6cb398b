#pragma once

#include <QVariantMap>

#include "KelvaneData/Services/BackupSync.h"
#include "KelvaneData/Services/UpdateCheck.h"
#include "KelvaneData/Settings/Configuration.h"
#include "KelvaneDataCore/Foundation/Arguments.h"
#include "KelvaneDataCore/Game/GameProfile.h"
#include "VTKelvane/Launcher/CrashReport.h"
#include "VTKelvane/Launcher/LauncherDialog.h"

namespace VTKelvane {

/// What the launcher window shows and does. The command line fixes its mode: normal, saves or crash report.
class Launcher : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application makes the launcher.")
    Q_PROPERTY(bool savesMode READ SavesMode CONSTANT)
    /// Null except in crash-report mode.
    Q_PROPERTY(VTKelvane::CrashReport* crashReport MEMBER m_crashReport CONSTANT)
    Q_PROPERTY(VTKelvane::LauncherDialog* dialog READ Dialog CONSTANT)
    Q_PROPERTY(QString title MEMBER m_title CONSTANT)
    Q_PROPERTY(QString description MEMBER m_description CONSTANT)
    Q_PROPERTY(QString version MEMBER m_version CONSTANT)
    Q_PROPERTY(QString communitySite READ CommunitySite CONSTANT)
    Q_PROPERTY(QString updateNotice MEMBER m_updateNotice NOTIFY updateNoticeChanged)
    /// By the names of their text ids; empty in crash-report mode, which loads no language.
    Q_PROPERTY(QVariantMap texts MEMBER m_texts CONSTANT)

public:
    Launcher(std::filesystem::path baseDir, const KelvaneDataCore::Arguments& arguments);

    bool SavesMode() const { return m_savesMode; }
    LauncherDialog* Dialog() { return &m_dialog; }
    QString CommunitySite() const { return QString::fromStdString(m_sites.CommunitySite); }

    /// `tag` is the game as the command line names it.
    Q_INVOKABLE void Open(const QString& tag);
    Q_INVOKABLE void QuickSave(const QString& tag);
    Q_INVOKABLE void Sync();
    Q_INVOKABLE void OpenCommunitySite() const;

signals:
    void editionChosen(KelvaneDataCore::GameType game);
    void updateNoticeChanged();

private:
    void EnterCrashReportMode(const KelvaneDataCore::Arguments& arguments);
    void LoadTexts();
    QCoro::Task<> CheckForUpdate();
    QCoro::Task<> AddQuickSave(KelvaneDataCore::GameType game);

    std::filesystem::path m_baseDir;
    KelvaneData::Sites m_sites;
    bool m_savesMode;
    CrashReport* m_crashReport = nullptr;
    QString m_title;
    QString m_description;
    QString m_version;
    QString m_updateNotice;
    QVariantMap m_texts;

    LauncherDialog m_dialog;
    KelvaneData::UpdateCheck m_updates;
    KelvaneData::BackupSync m_sync;
    KelvaneData::Activity m_activity;
};

}  // namespace VTKelvane
