#pragma once

#include <QSocketNotifier>
#include <QTimer>
#include <chrono>
#include <filesystem>
#include <functional>

namespace KelvaneData {

/// Notices a package file being added to, changed in or removed from a folder, and asks for one reload.
class PackagesWatcher : public QObject {
    Q_OBJECT

public:
    /// A reload is due `delay` after a change, or as many times `delay` as it takes for `mayReload` to agree.
    PackagesWatcher(std::chrono::milliseconds delay, std::function<bool()> mayReload);
    ~PackagesWatcher() override;

    /// Watches until a reload is due. A reload that was still to come is forgotten.
    void WatchModifiedFilesDir(const std::filesystem::path& folder);
    /// Asks `mayReload` again at once for a reload that it held back, as when what held it back has gone.
    void AskAgain();

signals:
    void reloadDue();

private:
    void OnModifiedFilesDirChanged();
    void OnDelayOver();
    void Stop();

    std::function<bool()> m_mayReload;
    std::filesystem::path m_folder;
    std::filesystem::path m_changedFile;
    QSocketNotifier m_events{QSocketNotifier::Read};
    QTimer m_delay;
};

}  // namespace KelvaneData
