#pragma once

#include <QTimer>
#include <optional>

#include "KelvaneData/Workflow/Tasks.h"

namespace KelvaneData {

class Activity;
class Dialogs;

/// Once the right numbers have been typed into the search box, they have to be typed again every 108 minutes.
class Countdown : public QObject {
    Q_OBJECT
    /// Takes the place of the window's heading; empty until the countdown has been started.
    Q_PROPERTY(QString text READ Text NOTIFY changed)
    Q_PROPERTY(bool staysOnTop READ StaysOnTop NOTIFY changed)

public:
    Countdown(Dialogs& dialogs, Activity& activity);

    /// Starts or resets the countdown when `searchText` is the numbers.
    QCoro::Task<> EasterEggLost(QString searchText);
    /// Lets one second pass.
    void EasterEggLost_Tick();

    QString Text() const;
    bool StaysOnTop() const;

signals:
    void changed();
    /// The search box is to be emptied.
    void numbersAccepted();
    /// The program is to end.
    void ranOut();

private:
    Dialogs& m_dialogs;
    Activity& m_activity;
    std::optional<int> m_secondsLeft;
    QTimer m_timer;
};

}  // namespace KelvaneData
