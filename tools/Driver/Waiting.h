#pragma once

#include <QProcessEnvironment>
#include <QStringList>
#include <functional>

namespace Driver {

/// Asks again and again until the condition holds. Throws, naming `what`, when it has not within a minute.
void WaitUntil(const QString& what, const std::function<bool()>& condition);

/// Runs a program to its end and returns what it printed. Throws when it fails.
QString RunToEnd(const QString& program, const QStringList& arguments,
                 const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());

}  // namespace Driver
