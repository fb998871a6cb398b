#pragma once

#include <QObject>
#include <QSocketNotifier>

namespace VTKelvane {

/// SIGTERM, SIGHUP and SIGINT, with which a desktop session that ends, a terminal that closes or the player's Ctrl+C
/// asks the program to end. Each is heard on the thread of this object, so that the program can end as its windows
/// do when they are closed. A program has one of these at most.
class EndingSignals : public QObject {
    Q_OBJECT

public:
    explicit EndingSignals(QObject* parent = nullptr);
    ~EndingSignals() override;

    /// "SIGTERM" and so on.
    static const char* NameOf(int signal);

signals:
    void received(int signal);

private:
    void Receive();

    QSocketNotifier* m_notifier = nullptr;
};

}  // namespace VTKelvane
