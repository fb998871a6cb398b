#pragma once

#include "ControllerDriver/Session.h"

namespace TestSupport {

/// Runs the event loop until the task has its text.
inline std::string Awaited(QCoro::Task<QString> task) {
    QString text;
    const auto await = [&]() -> QCoro::Task<> { text = co_await task; };
    ControllerDriver::Run(await());
    return text.toStdString();
}

}  // namespace TestSupport
