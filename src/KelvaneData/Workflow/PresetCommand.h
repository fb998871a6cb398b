#pragma once

#include <filesystem>

#include "KelvaneData/Workflow/Tasks.h"

namespace KelvaneDataCore {
struct Game;
struct PackageSet;
}  // namespace KelvaneDataCore

namespace KelvaneData {

class Activity;
class Dialogs;
class PackageList;
class SettingsStore;

/// Saves the selection as a preset file, and takes it from one.
class PresetCommand {
public:
    PresetCommand(KelvaneDataCore::PackageSet& packages, const KelvaneDataCore::Game& game, PackageList& list,
                  SettingsStore& settings, Dialogs& dialogs, Activity& activity)
        : m_packages(packages),
          m_game(game),
          m_list(list),
          m_settings(settings),
          m_dialogs(dialogs),
          m_activity(activity) {}

    static bool IsPreset(const std::filesystem::path& path);

    /// The user's command, which asks where to save.
    QCoro::Task<> Export();
    /// Ignores a file that is not there or not named as a preset.
    QCoro::Task<> Import(const std::filesystem::path& path);

private:
    QCoro::Task<> Apply(const std::filesystem::path& path);

    KelvaneDataCore::PackageSet& m_packages;
    const KelvaneDataCore::Game& m_game;
    PackageList& m_list;
    SettingsStore& m_settings;
    Dialogs& m_dialogs;
    Activity& m_activity;
};

}  // namespace KelvaneData
