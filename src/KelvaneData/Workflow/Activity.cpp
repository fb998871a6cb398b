#include "KelvaneData/Workflow/Activity.h"

#include <atomic>

#include <pthread.h>

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroSignal>
#include <QtConcurrent/QtConcurrentRun>

namespace KelvaneData {

Activity::Scope::Scope(Activity& activity) : m_activity(&activity) {
    ++activity.m_scopes;
}

Activity::Scope::~Scope() {
    if (m_activity)
        --m_activity->m_scopes;
}

QCoro::Task<> Activity::Run(std::function<void()> work) {
    if (m_ending)
        throw ProgramEnded();

    // Carried over by hand, since a future would wrap it in an exception of its own.
    std::exception_ptr error;
    // The pool and the future order the start and the end of the work before and after what happens here, with
    // locks inside Qt that the thread sanitizer cannot see; these flags show it the same order.
    std::atomic_bool handedOver = false;
    std::atomic_bool handedBack = false;
    const QPointer<Activity> self(this);
    ++m_workers;
    handedOver.store(true, std::memory_order_release);
    QFuture<void> done = QtConcurrent::run(&m_pool, [&] {
        handedOver.load(std::memory_order_acquire);
        // Named apart from the window's threads, and so are the threads that the work starts, which take the name
        // over: a profile or the system's monitor then tells the program's work from its drawing.
        pthread_setname_np(pthread_self(), WorkerName);
        try {
            work();
        } catch (...) {
            error = std::current_exception();
        }
        handedBack.store(true, std::memory_order_release);
    });
    co_await done;
    handedBack.load(std::memory_order_acquire);

    if (self && --m_workers == 0)
        emit workersFinished();
    if (!self || m_ending)
        throw ProgramEnded();
    if (error)
        std::rethrow_exception(error);
}

QCoro::Task<> Activity::Finish() {
    m_ending = true;
    if (m_workers > 0) {
        auto finished = qCoro(this, &Activity::workersFinished);
        co_await finished;
    }
}

void Activity::FinishNow() {
    m_ending = true;
    m_pool.waitForDone();
}

}  // namespace KelvaneData
