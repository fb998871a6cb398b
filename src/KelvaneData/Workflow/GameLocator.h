#pragma once

#include <filesystem>

#include "KelvaneData/Workflow/Tasks.h"

namespace KelvaneDataCore {
struct Game;
}

namespace KelvaneData {

class Activity;
class Dialogs;
class GameCheck;
class SettingsStore;

/// Finds out where the game lies: from the settings, a Steam library or the user.
class GameLocator {
public:
    GameLocator(KelvaneDataCore::Game& game, GameCheck& check, SettingsStore& settings, Dialogs& dialogs,
                Activity& activity)
        : m_game(game), m_check(check), m_settings(settings), m_dialogs(dialogs), m_activity(activity) {}

    /// Ends the program, after saying why, when it must not run from `baseDir`.
    QCoro::Task<> DetectLaunchLocation(const std::filesystem::path& baseDir);

    /// Completes when the game has been verified, cannot be written to, or the user gives up.
    QCoro::Task<> SelectPatchFile();

    /// The user's command to choose a game, whether or not there is one already.
    QCoro::Task<> PickAnotherGame();

private:
    bool FindOnSteamDeck();
    QCoro::Task<> PickUntilVerified();
    QCoro::Task<bool> PickExecutable();

    KelvaneDataCore::Game& m_game;
    GameCheck& m_check;
    SettingsStore& m_settings;
    Dialogs& m_dialogs;
    Activity& m_activity;
};

}  // namespace KelvaneData
