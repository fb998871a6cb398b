#pragma once

#include <QObject>
#include <optional>

#include <QtQml/qqmlregistration.h>

#include "KelvaneData/Services/NetworkWorker.h"
#include "KelvaneData/Settings/Configuration.h"
#include "KelvaneDataCore/Foundation/File.h"

namespace VTKelvane {

/// Shows the error that ended the last run, and sends that run's log to the community site if the user agrees.
/// Its texts are English only, so that it depends on as little as possible of what may have failed.
class CrashReport : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The launcher has the crash report.")
    Q_PROPERTY(Stage stage MEMBER m_stage NOTIFY changed)
    Q_PROPERTY(QString description READ Description NOTIFY changed)
    /// The captions of the two buttons; empty while a button is not offered.
    Q_PROPERTY(QString sendCaption READ SendCaption NOTIFY changed)
    Q_PROPERTY(QString leaveCaption READ LeaveCaption NOTIFY changed)
    /// The report has a number that the user can copy.
    Q_PROPERTY(bool numberGiven READ NumberGiven NOTIFY changed)
    Q_PROPERTY(QString details MEMBER m_details CONSTANT)
    Q_PROPERTY(QString recipient MEMBER m_recipient CONSTANT)

public:
    /// Unanswered: the whole log went out, but the site did not answer, so it may have the report.
    enum class Stage { Offered, Sending, Sent, Unanswered, Failed };
    Q_ENUM(Stage)

    /// Only a file in `logsFolder` is sent: the command line that names the log may come from anyone.
    CrashReport(const KelvaneData::Sites& sites, std::filesystem::path logsFolder, std::filesystem::path logFile,
                QObject* parent);

    QString Description() const;
    QString SendCaption() const;
    QString LeaveCaption() const;
    bool NumberGiven() const { return m_stage == Stage::Sent || m_stage == Stage::Unanswered; }

    Q_INVOKABLE void Send();
    Q_INVOKABLE void CopyNumber() const;

signals:
    void changed();

private:
    QString Offer() const;
    QCoro::Task<> Upload(std::optional<KelvaneDataCore::File> log);
    void Enter(Stage stage);

    std::string m_site;
    std::chrono::seconds m_answerWait;
    QString m_recipient;
    std::filesystem::path m_logsFolder;
    std::filesystem::path m_logFile;
    bool m_logIsOurs;
    QString m_details;
    QString m_reportNumber;
    Stage m_stage = Stage::Offered;
    KelvaneData::NetworkWorker m_network;
};

}  // namespace VTKelvane
