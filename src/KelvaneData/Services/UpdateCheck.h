#pragma once

#include <QObject>

#include "KelvaneData/Services/NetworkWorker.h"

namespace KelvaneData {

/// Asks the download site whether this is the latest version. Without a site it asks nobody and finds nothing.
class UpdateCheck : public QObject {
    Q_OBJECT
    /// There is another version, or the check failed.
    Q_PROPERTY(bool updateButton READ IsButtonShown NOTIFY changed)

public:
    explicit UpdateCheck(std::string downloadSite) : m_downloadSite(std::move(downloadSite)) {}

    /// The check of an edition's window.
    QCoro::Task<> Updater();
    /// The launcher's check: comes back with the notice to show, which is empty when there is nothing to tell.
    QCoro::Task<QString> UpdaterStaticFind();

    bool IsButtonShown() const { return m_buttonShown; }
    /// Markup that follows the update button's help text once a check has failed.
    const QString& UpdateNote() const { return m_updateNote; }

signals:
    void changed();

private:
    QCoro::Task<bool> IsAnotherVersionOut();

    std::string m_downloadSite;
    bool m_buttonShown = false;
    QString m_updateNote;
    NetworkWorker m_network;
};

}  // namespace KelvaneData
