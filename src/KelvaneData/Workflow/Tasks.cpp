/*
 * Runs a flow that nobody awaits: ProgramEnded ends it quietly, and any other escaping exception
 * calls std::terminate.
 */
#include "KelvaneData/Workflow/Tasks.h"

#include <exception>

namespace KelvaneData {
namespace {

QCoro::Task<> Supervise(QCoro::Task<> flow) {
    try {
        co_await flow;
    } catch (const ProgramEnded&) {
        co_return;
    } catch (...) {
        std::terminate();
    }
}

}  // namespace

void Detach(QCoro::Task<> flow) {
    Supervise(std::move(flow));
}

}  // namespace KelvaneData
