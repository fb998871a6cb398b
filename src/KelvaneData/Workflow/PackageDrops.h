#pragma once

#include <QUrl>
#include <filesystem>

#include "KelvaneData/Localisation/TextId.h"
#include "KelvaneData/Workflow/Tasks.h"

namespace KelvaneDataCore {
class CoreClass;
}

namespace KelvaneData {

class Activity;
class Dialogs;
class PresetCommand;

/// Takes the files that are dropped on the window or named on the command line.
class PackageDrops {
public:
    PackageDrops(const KelvaneDataCore::CoreClass& core, PresetCommand& presets, Dialogs& dialogs, Activity& activity)
        : m_core(core), m_presets(presets), m_dialogs(dialogs), m_activity(activity) {}

    /// What to show while these are dragged over the window; empty when none of them is a local file.
    static QString DragDropInstallFileText(const QList<QUrl>& files);

    /// Imports presets and adds packages, one after the other.
    QCoro::Task<> DragDropInstallFile(QList<QUrl> files);

    /// Moves a package or a mod pack into the packages folder, if it is one and the user agrees.
    QCoro::Task<> PackageInstall(const std::filesystem::path& file);

private:
    struct Kind;

    QCoro::Task<> InstallModPack(const std::filesystem::path& file);
    QCoro::Task<> InstallPackage(const std::filesystem::path& file);
    QCoro::Task<> MoveIn(const std::filesystem::path& file, const Kind& kind, const std::string& name);
    QCoro::Task<bool> Refuse(const std::filesystem::path& file, TextId text);

    const KelvaneDataCore::CoreClass& m_core;
    PresetCommand& m_presets;
    Dialogs& m_dialogs;
    Activity& m_activity;
};

}  // namespace KelvaneData
