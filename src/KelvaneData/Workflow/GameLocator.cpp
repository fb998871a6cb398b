/*
 * Settles which game the program works on and stores its place in PatchFatPath. At the start a
 * stored path that leads to a file is kept; otherwise the Steam Deck libraries are searched. The
 * game is then tested for write access and verified, and the user is asked for the executable when
 * that fails. A newly found or picked path is saved before it is checked.
 */
#include "KelvaneData/Workflow/GameLocator.h"

#include "KelvaneData/Settings/SettingsStore.h"
#include "KelvaneData/Workflow/Activity.h"
#include "KelvaneData/Workflow/Dialogs.h"
#include "KelvaneData/Workflow/GameCheck.h"
#include "KelvaneData/Workflow/ProfileTexts.h"
#include "KelvaneData/Workflow/SteamLibraries.h"
#include "KelvaneDataCore/Foundation/Logging.h"
#include "KelvaneDataCore/Game/Game.h"
#include "KelvaneDataCore/Game/LaunchLocation.h"

namespace fs = std::filesystem;
using namespace KelvaneDataCore;

namespace KelvaneData {
namespace {

/// The folder itself or, when it has gone, the nearest of those that held it: a game that was moved or deleted is
/// looked for again from there. Nothing for a relative path, which names no place of its own.
fs::path NearestExistingFolder(fs::path folder) {
    // An empty path is not absolute either, so a game without a stored path ends here, and the
    // picker opens in the player's home.
    if (!folder.is_absolute())
        return {};
    // With /games/x/bin stored and only /games left, two steps up give /games. The error code
    // makes an unreadable folder count as missing instead of throwing.
    for (std::error_code unreadable; !fs::is_directory(folder, unreadable); folder = folder.parent_path()) {
        // A root is its own parent, so without this test a missing drive would keep the loop
        // running forever.
        if (folder == folder.parent_path())
            return {};
    }
    return folder;
}

PickerRequest ExecutableRequest(const Game& game) {
    const QString exeName = ToQString(game.Profile.ExeName);
    PickerRequest request{Languages::GetString(TextId::ChooseGameExe, ProfileTexts(game.Profile)), exeName, exeName};
    request.StartFolder = NearestExistingFolder((game.IsLocated() ? game.ExePath() : game.PatchFatPath).parent_path());
    return request;
}

/// An executable outside the game's `bin` folder stands for itself, which the verification then rejects.
fs::path PatchFatPathOf(const fs::path& executable, const GameProfile& profile) {
    // Two steps up from /games/x/bin/game.exe give the root /games/x. The game laid out from that
    // root must have its executable at exactly the picked path.
    const Game game = Game::AtRoot(profile.Type, executable.parent_path().parent_path());
    return game.ExePath() == executable ? game.PatchFatPath : executable;
}

}  // namespace

QCoro::Task<> GameLocator::DetectLaunchLocation(const fs::path& baseDir) {
    // The qualification is needed: inside the class the plain name means this method, not the
    // function of the core.
    const LaunchLocation location = KelvaneDataCore::DetectLaunchLocation(baseDir, m_game.Profile);
    if (location == LaunchLocation::Allowed)
        co_return;
    const TextId reason =
        location == LaunchLocation::TempFolder ? TextId::RunsFromTempFolder : TextId::RunsFromGameFolder;
    co_await m_dialogs.Message(TextId::WrongLocationTitle, reason);
    m_dialogs.EndProgram();
}

QCoro::Task<> GameLocator::SelectPatchFile() {
    const bool onSteamDeck = FindOnSteamDeck();
    if (onSteamDeck)
        co_await m_settings.SaveSettings();
    const bool writable = co_await m_check.WritePermission();
    if (!writable)
        co_return;
    const bool verified = co_await m_check.VerifyPatchFiles();
    // A game found in a Steam library does not lead to the picker when its verification fails; the
    // flow ends after the message.
    if (!verified && !onSteamDeck)
        co_await PickUntilVerified();
}

QCoro::Task<> GameLocator::PickAnotherGame() {
    if (m_activity.IsBusy())
        co_return;
    // Nothing suspends between the test and this line, and the scope lives in the coroutine's
    // frame, so it covers the picker and all checks.
    const Activity::Scope busy(m_activity);
    co_await PickUntilVerified();
}

// True means that the path has just changed and has to be saved, not merely that a game is there.
bool GameLocator::FindOnSteamDeck() {
    if (std::error_code unreadable; fs::is_regular_file(m_game.PatchFatPath, unreadable))
        return false;
    const std::optional<fs::path> found = FindInLibraries(m_game.Profile, SteamDeckLibraries());
    if (found)
        m_game.PatchFatPath = *found;
    return found.has_value();
}

// Repeats after a failed verification. Cancelling the picker leaves the game's path as it was and
// ends the loop, as does a game that cannot be written to.
QCoro::Task<> GameLocator::PickUntilVerified() {
    for (bool verified = false; !verified;) {
        const bool picked = co_await PickExecutable();
        if (!picked)
            co_return;
        co_await m_settings.SaveSettings();
        const bool writable = co_await m_check.WritePermission();
        if (!writable)
            co_return;
        verified = co_await m_check.VerifyPatchFiles();
    }
}

QCoro::Task<bool> GameLocator::PickExecutable() {
    try {
        auto picker = m_dialogs.PickFile(ExecutableRequest(m_game));
        const Dialogs::PickedPath executable = co_await picker;
        if (executable)
            m_game.PatchFatPath = PatchFatPathOf(*executable, m_game.Profile);
        co_return executable.has_value();
    } catch (const std::exception& error) {
        Logging::WriteCaught("", error);
    }
    // Reached only after an exception, since a handler cannot co_await; a cancelled picker has
    // already returned false without a message.
    co_await m_dialogs.Message(TextId::PickerFailedTitle, TextId::PickerFailed);
    co_return false;
}

}  // namespace KelvaneData
