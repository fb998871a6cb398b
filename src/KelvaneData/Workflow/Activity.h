#pragma once

#include <QObject>
#include <QPointer>
#include <QThreadPool>
#include <functional>
#include <optional>
#include <type_traits>

#include "KelvaneData/Workflow/Tasks.h"

namespace KelvaneData {

/// What the controller is busy with. It keeps commands from running into each other, and the program from ending while
/// a worker is changing files.
class Activity : public QObject {
    Q_OBJECT

public:
    /// The name of the threads that do the controller's work, and of those that they start.
    static constexpr const char* WorkerName = "Kelvane work";

    /// The controller is busy for as long as one of these lives.
    class Scope {
    public:
        explicit Scope(Activity& activity);
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope();

    private:
        QPointer<Activity> m_activity;
    };

    /// A command of the user is not started while this is true.
    bool IsBusy() const { return m_scopes > 0 || m_ending; }

    /// Runs `work` off the UI thread and comes back with its result or its exception.
    template <class Work, class Result = std::invoke_result_t<Work>>
    QCoro::Task<Result> OnWorker(Work work) {
        if constexpr (std::is_void_v<Result>) {
            auto done = Run(std::move(work));
            co_await done;
        } else {
            std::optional<Result> result;
            auto done = Run([&] { result.emplace(work()); });
            co_await done;
            co_return std::move(*result);
        }
    }

    /// Starts no more work and completes when the running workers have. Their flows end with ProgramEnded.
    QCoro::Task<> Finish();

    /// As Finish, but blocks.
    void FinishNow();

private:
    QCoro::Task<> Run(std::function<void()> work);

    QThreadPool m_pool;
    int m_scopes = 0;
    int m_workers = 0;
    bool m_ending = false;

signals:
    void workersFinished();
};

}  // namespace KelvaneData
