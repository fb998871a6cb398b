/*
 * Provides the two ways of waiting: polling a condition under a time limit, and running a child
 * process to its end without one. Both report failure by throwing std::runtime_error.
 */
#include "Driver/Waiting.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QThread>

namespace Driver {

void WaitUntil(const QString& what, const std::function<bool()>& condition) {
    const QDeadlineTimer deadline(std::chrono::minutes(1));
    // The condition is tried before the deadline is looked at, so one that already holds returns
    // without sleeping.
    while (!condition()) {
        if (deadline.hasExpired())
            throw std::runtime_error("Waited in vain for " + what.toStdString());
        QThread::msleep(25);
    }
}

QString RunToEnd(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    // A program that cannot be started also ends up here, as waitForFinished() then returns false.
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        const QString command = program + ' ' + arguments.join(' ');
        throw std::runtime_error((command + " failed: " + process.readAllStandardError()).toStdString());
    }
    return process.readAllStandardOutput();
}

}  // namespace Driver
