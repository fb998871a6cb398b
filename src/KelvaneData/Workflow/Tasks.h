#pragma once

#include <QCoro/QCoroTask>

namespace KelvaneData {

/// Unwinds a flow that must go no further because the program is ending. It is no std::exception, so that no handler
/// on the way takes it for a failure.
struct ProgramEnded {};

/// Lets a flow run on with nobody waiting for it. An error that escapes it takes the crash path.
void Detach(QCoro::Task<> flow);

}  // namespace KelvaneData
