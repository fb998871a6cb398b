#pragma once

#include <atomic>
#include <thread>

#include <gmock/gmock.h>

#include "Builders/Files.h"
#include "ControllerDriver/Session.h"

namespace TestSupport {

class WorkflowTest : public testing::Test, public ControllerDriver::Session {
protected:
    using Session::Session;

    /// The name hides GoogleTest's own.
    static void Run(QCoro::Task<> flow) { ControllerDriver::Run(std::move(flow)); }

    /// Lets the watcher notice what was done to the packages folder, and waits for the reload.
    void WaitForReload() {
        bool reloaded = false;
        const QObject listener;
        QObject::connect(&Main->Loader, &KelvaneData::PackageReload::packagesReplaced, &listener,
                         [&] { reloaded = true; });
        ControllerDriver::WaitUntil([&] { return reloaded && !Main->Work.IsBusy(); });
    }

    /// Work like an install's: it ends a moment after it has been asked to stop, and then sets `ended`.
    QCoro::Task<> WorkUntilCancelled(std::atomic<bool>& ended) {
        return Main->Work.OnWorker([this, &ended] {
            while (!Main->Core.CancelRequested.IsRequested())
                std::this_thread::yield();
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            ended = true;
        });
    }
};

inline std::string Text(KelvaneData::TextId id, const KelvaneData::LangRepl& replacements = {}) {
    return KelvaneData::Languages::GetString(id, replacements).toStdString();
}

/// The heading of the packages that name no category.
inline std::string Other() {
    return Text(KelvaneData::TextId::Uncategorised);
}

/// A package that installs one file at `target`, and has the further elements of `xml`.
inline Builders::PackageBuilder FilePackage(const std::string& name, const std::string& target,
                                            const std::string& xml = {}, const std::string& content = "modded") {
    return Builders::PackageBuilder(name)
        .Info("<Pairs><Pair><Source>file.txt</Source><Target>" + target + "</Target></Pair></Pairs>" + xml)
        .File("file.txt", content);
}

/// An option "speed" with the values Slow, Fast and Wild.
inline constexpr const char* SpeedOption = R"(<Options><Option ID="speed" name="Speed"><option name="Slow" value="1"/>
    <option name="Fast" value="2"/><option name="Wild" value="3"/></Option></Options>)";

}  // namespace TestSupport
