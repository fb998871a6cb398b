/*
 * Runs the saves panel: it lists the archive's saves, describes one, and carries out the player's
 * commands. A command such as SavesAddCurrent checks that Activity is idle, holds an
 * Activity::Scope while it runs, asks through Dialogs, and passes the file work to a worker
 * through Attempt. After a successful change ChangeArchive reads the archive again, so the list is
 * replaced rather than edited in place. ShowSaves is where m_saves, m_listed and the rows are set
 * together. Rows and saves are matched by key, written as a decimal number.
 */
#include "KelvaneData/Saves/SavesManager.h"

#include <QDir>

#include "KelvaneData/Description/DescriptionPane.h"
#include "KelvaneData/Saves/QuickSave.h"
#include "KelvaneData/Saves/Ticks.h"
#include "KelvaneData/Settings/SettingsStore.h"
#include "KelvaneData/Workflow/Activity.h"
#include "KelvaneData/Workflow/Dialogs.h"
#include "KelvaneData/Workflow/PanelState.h"
#include "KelvaneDataCore/Foundation/Helpers.h"
#include "KelvaneDataCore/Foundation/Logging.h"
#include "KelvaneDataCore/Foundation/Text.h"

namespace fs = std::filesystem;
using namespace KelvaneDataCore;

namespace KelvaneData {
namespace {

using Languages::GetString;

QString Describe(const SavesEntry& save) {
    const auto highlighted = [](TextId id) { return "[color=::main:color::]" + GetString(id) + "[/color]"; };
    // The three-argument form of arg fills all places in one pass, so a file name that contains
    // "%2" is shown as it is.
    const QString row = "[tr][td]%1[/td][td]%2[/td][td]%3[/td][/tr]";
    QString markup = "[mainheader]" + ToQString(save.Name) + "[/mainheader]\n[size=1][b]" +
                     highlighted(TextId::SaveDetailsHeader) + "[/b][/size]\n" + GetString(TextId::SaveDetailsIntro) +
                     "\n\n[table]" +
                     row.arg(highlighted(TextId::SaveFileColumn), highlighted(TextId::SaveTimeColumn),
                             highlighted(TextId::SaveSizeColumn));
    const QLocale locale = Languages::Locale();
    for (const StoredFile& file : save.Files) {
        markup += row.arg(ToQString(file.Name), locale.toString(Ticks::ToDateTime(file.Time), QLocale::ShortFormat),
                          ToQString(Helpers::ShowSizekB(file.Size)) + " kB");
    }
    return markup + "[/table]";
}

bool IsFolder(const fs::path& path) {
    // With an error code, a path that can't be examined counts as no folder instead of throwing
    // into a command or a property getter.
    std::error_code unreadable;
    return fs::is_directory(path, unreadable);
}

/// The folder itself, whether its path ends in a separator, as a stored saves folder does, or not.
fs::path WithoutClosingSeparator(const fs::path& folder) {
    // "/games/saves/" has an empty last part, so its parent is "/games/saves". The root also has
    // none, but is its own parent and stays "/".
    return folder.has_filename() ? folder : folder.parent_path();
}

}  // namespace

SavesManager::SavesManager(const fs::path& baseDir, GameType type, SettingsStore& settings,
                           DescriptionPane& description, PanelState& panels, Dialogs& dialogs, Activity& activity)
    : m_profile(GameProfile::Of(type)),
      m_archive(baseDir, type),
      m_settings(settings),
      m_description(description),
      m_panels(panels),
      m_dialogs(dialogs),
      m_activity(activity) {}

// Nothing suspends between the busy check and the Scope, so no other command can start in between.
// The Scope lives in the coroutine and keeps the controller busy across every co_await.
QCoro::Task<> SavesManager::SavesToggle(bool open) {
    if (m_activity.IsBusy())
        co_return;
    const Activity::Scope busy(m_activity);
    if (open) {
        co_await ShowPanel();
    } else {
        ClearDescription();
        // Marked as not listed, so that EmptyText stays silent instead of explaining an empty list
        // while the panel is closed.
        ShowSaves({}, false);
        m_panels.Show(PanelState::Page::Main);
        co_await m_settings.SavesSaveSettings();
    }
}

// Not a coroutine itself: it switches the page and hands the loading task to the caller. It takes
// no Scope, so SavesToggle can call it while holding its own.
QCoro::Task<> SavesManager::ShowPanel() {
    m_panels.Show(PanelState::Page::Saves);
    emit lastSaveChanged();
    return SavesLoadArchive();
}

void SavesManager::SavesParseDescription(const QString& id) {
    if (const auto save = Find(id))
        m_description.ParseDescription(Describe(*save));
}

// Asks again until the resulting folder exists or the player cancels. The setting is changed
// before it is checked, because SavesVerifyPath looks at the setting; it is stored only once the
// folder exists.
QCoro::Task<> SavesManager::SelectProfilePath() {
    if (m_activity.IsBusy())
        co_return;
    const Activity::Scope busy(m_activity);
    const std::string subFolder = m_profile.FindAndGetGameID();
    const std::string before = SavesFolder();
    bool exists = false;
    while (!exists) {
        auto picking = m_dialogs.PickFolder(SavesFolderRequest(subFolder));
        const Dialogs::PickedPath picked = co_await picking;
        if (!picked)
            break;
        // With the sub-folder "123", picking /games/saves gives /games/saves/123/; with "linux"
        // the picked folder is taken itself. Joining an empty path adds the closing separator,
        // which WithoutClosingSeparator later allows for.
        SavesFolder() = (subFolder == "linux" ? *picked : *picked / subFolder) / "";
        Logging::Write("Saves path " + SavesFolder());
        exists = co_await SavesVerifyPath();
    }
    if (exists)
        co_await m_settings.SavesSaveSettings();
    // A folder that was refused and then left by cancelling stays the saves folder too, and the panel says so.
    if (WithoutClosingSeparator(SavesFolder()) != WithoutClosingSeparator(before)) {
        emit folderChanged();
        emit emptyTextChanged();
    }
}

PickerRequest SavesManager::SavesFolderRequest(const std::string& subFolder) {
    PickerRequest request{.Title = GetString(TextId::ChooseSavesFolder)};
    // The folder that gives the saves folder back is chosen, in the folder that holds it, so that taking the picker's
    // answer at once keeps the saves folder as it is. Without one, the player's home rather than wherever the
    // program was started.
    fs::path kept = WithoutClosingSeparator(SavesFolder());
    // For the sub-folder "123", /games/saves/123/ is reduced to /games/saves, so the picker starts
    // in /games with "saves" chosen. Accepting that appends "123" again and gives the same folder.
    if (subFolder != "linux" && kept.filename() == subFolder)
        kept = kept.parent_path();
    // Also taken when no saves folder was ever set, since an empty path is no folder.
    if (!IsFolder(kept)) {
        request.StartFolder = ToPath(QDir::homePath());
    } else if (kept.has_relative_path()) {
        request.StartFolder = kept.parent_path();
        request.Chosen = kept.filename();
    } else {
        request.StartFolder = kept;  // the root, which no folder holds
    }
    return request;
}

QCoro::Task<> SavesManager::SavesAddCurrent() {
    if (m_activity.IsBusy())
        co_return;
    const Activity::Scope busy(m_activity);
    // Checked before the question, so the player doesn't type a name for a save that can't be
    // made.
    if (const bool exists = co_await SavesVerifyPath(); !exists)
        co_return;
    auto asking = m_dialogs.Input(TextId::AddSave, GetString(TextId::AddSavePrompt), TextId::AddSaveConfirm);
    // No value means that the player cancelled. An empty text is accepted and makes
    // SavesArchive::Add number the save.
    const std::optional<QString> name = co_await asking;
    if (!name)
        co_return;
    // The folder is copied into the work, which runs on a worker, so it doesn't read the settings
    // from there. `name` stays in this coroutine, which waits for the work to end.
    auto adding = ChangeArchive([&, folder = SavesFolder()] { m_archive.Add(folder, name->toStdString()); },
                                TextId::AddSave, TextId::SaveNotStored);
    co_await adding;
}

QCoro::Task<> SavesManager::SavesDelete(QString id) {
    // A copy, because the list is replaced when the archive is read again, while the save is still
    // needed afterwards for FollowLastSave.
    const std::optional<SavesEntry> save = Find(id);
    if (m_activity.IsBusy() || !save)
        co_return;
    const Activity::Scope busy(m_activity);
    auto asking = m_dialogs.Confirm(TextId::DeleteSaveTitle, TextId::DeleteSaveQuestion, {{"savegame", save->Name}});
    if (const bool confirmed = co_await asking; !confirmed)
        co_return;
    const auto remove = [&] {
        m_archive.Delete(save->Index);
        Logging::Write("Deleted savegame file " + save->Name);
    };
    auto deleting = ChangeArchive(remove, TextId::DeleteSaveTitle, TextId::SavesArchiveNotChanged);
    // Runs only after a successful change, when m_saves already holds the new list that
    // FollowLastSave searches.
    if (const bool deleted = co_await deleting; deleted) {
        auto following = FollowLastSave(*save, {});
        co_await following;
    }
}

QCoro::Task<> SavesManager::SavesRename(QString id) {
    const std::optional<SavesEntry> save = Find(id);
    if (m_activity.IsBusy() || !save)
        co_return;
    const Activity::Scope busy(m_activity);
    auto asking = m_dialogs.Input(TextId::RenameSave, GetString(TextId::RenameSavePrompt, {{"savegame", save->Name}}),
                                  TextId::RenameSave);
    const std::optional<QString> name = co_await asking;
    // A blank name would leave a row that shows nothing; it keeps the name it had.
    if (!name || name->trimmed().isEmpty())
        co_return;
    const auto rename = [&] {
        // The name is stored as typed: trimming serves only to detect a blank one.
        m_archive.Rename(save->Index, name->toStdString());
        Logging::Write("Renamed savegame file " + name->toStdString());
    };
    auto renaming = ChangeArchive(rename, TextId::RenameSave, TextId::SavesArchiveNotChanged);
    if (const bool renamed = co_await renaming; renamed) {
        auto following = FollowLastSave(*save, name->toStdString());
        co_await following;
    }
}

QCoro::Task<> SavesManager::SavesUse(QString id) {
    const std::optional<SavesEntry> save = Find(id);
    if (m_activity.IsBusy() || !save)
        co_return;
    const Activity::Scope busy(m_activity);
    if (const bool exists = co_await SavesVerifyPath(); !exists)
        co_return;
    if (const bool confirmed = co_await m_dialogs.Confirm(TextId::UseSaveTitle, TextId::UseSaveQuestion); !confirmed)
        co_return;

    // Goes straight to Attempt, not through ChangeArchive: restoring writes to the game's folder
    // and leaves the archive alone, so the list needs no new reading.
    auto restoring =
        Attempt([&, folder = SavesFolder()] { m_archive.Restore(save->Index, folder); }, "Can't write saves!");
    if (const auto error = co_await restoring) {
        co_await m_dialogs.Message(TextId::UseSaveTitle, TextId::UseSaveFailed);
        co_return;
    }
    // Set only after the files were written, so a failed restore leaves the previous save named as
    // the last one used.
    m_settings.Values.LastSelectedSaveSlot = save->Name;
    emit lastSaveChanged();
    Logging::Write("Applied savegame file " + save->Name);
    co_await m_settings.SavesSaveSettings();
}

QString SavesManager::LastSave() const {
    return ToQString(m_settings.Values.LastSelectedSaveSlot);
}

QString SavesManager::EmptyText() const {
    // Before the first reading and after closing, an empty list says nothing about the archive, so
    // there is no text.
    if (!m_listed || !m_saves.empty())
        return {};
    const std::string& folder = m_settings.Values.ProfileLocationLinux;
    const Placeholder add{"add", GetString(TextId::AddSave)};
    if (folder.empty())
        return GetString(TextId::SavesNoneWithoutFolder, {add});
    // An empty archive and a saves folder that has disappeared get different texts, as the second
    // must be put right before a save can be added.
    return GetString(IsFolder(folder) ? TextId::SavesNoneKept : TextId::SavesNoneFolderGone, {add, {"folder", folder}});
}

QCoro::Task<> SavesManager::SavesLoadArchive() {
    Logging::Write("Loading saves...");
    ClearDescription();
    co_await m_dialogs.Loading(TextId::LoadingSavesTitle, TextId::LoadingSaves);
    std::vector<SavesEntry> saves;
    auto reading = Attempt([&] { m_archive.Read(saves); }, "Can't read saves!");
    const std::optional<QString> error = co_await reading;
    co_await m_dialogs.DialogClose();
    // Shown even after an error, as Read leaves the saves that it could read in `saves`. The
    // message follows once the loading dialog is closed and the list is in place.
    ShowSaves(std::move(saves), true);
    Logging::Write("Saves loaded.");
    if (error) {
        auto told = m_dialogs.Message(TextId::LoadingSavesTitle, TextId::SavesArchiveUnreadable, {{"error", *error}});
        co_await told;
    }
}

QCoro::Task<bool> SavesManager::SavesVerifyPath() {
    if (IsFolder(SavesFolder()))
        co_return true;
    Logging::Write(IncorrectSavesPath(SavesFolder()));
    co_await m_dialogs.Message(TextId::SavesFolderMissingTitle, TextId::SavesFolderMissing);
    co_return false;
}

// Turns an exception from the worker into a value: nothing means success, a text means failure.
// Callers can thus await a dialog about it, which a catch block does not allow.
QCoro::Task<std::optional<QString>> SavesManager::Attempt(std::function<void()> work, std::string_view logContext) {
    try {
        auto done = m_activity.OnWorker(std::move(work));
        co_await done;
        co_return std::nullopt;
    } catch (const std::exception& error) {
        Logging::WriteCaught(logContext, error);
        co_return QString(error.what());
    }
}

// After a failure the old list stays on show. True means that the change itself was made, even if
// reading the archive again then fails; SavesLoadArchive reports that separately.
QCoro::Task<bool> SavesManager::ChangeArchive(std::function<void()> change, TextId header, TextId failure) {
    auto changing = Attempt(std::move(change), "Can't change the saves archive!");
    if (const auto error = co_await changing) {
        auto told = m_dialogs.Message(header, failure, {{"error", *error}});
        co_await told;
        co_return false;
    }
    co_await SavesLoadArchive();
    co_return true;
}

QCoro::Task<> SavesManager::FollowLastSave(SavesEntry changed, std::string name) {
    // The settings keep the name only, and read it back in lower case. While another save still has that name, the
    // text still names a save, which may well be the one that was used.
    std::string& last = m_settings.Values.LastSelectedSaveSlot;
    const auto named = [&](const SavesEntry& save) { return ToLower(save.Name) == ToLower(last); };
    // `changed` still has the old name, while m_saves is the new list, so the changed save is left
    // out by key. With "boss" as the last save, renaming "Boss" to "Final" makes it "Final",
    // unless another save is called "BOSS".
    if (last.empty() || !named(changed) || std::ranges::any_of(m_saves, [&](const SavesEntry& save) {
            return save.Index != changed.Index && named(save);
        }))
        co_return;
    last = std::move(name);
    emit lastSaveChanged();
    co_await m_settings.SavesSaveSettings();
}

// The decimal key becomes the ButtonID, which Find compares in the same form. The signal comes
// last, because EmptyText depends on both m_saves and m_listed.
void SavesManager::ShowSaves(std::vector<SavesEntry> saves, bool listed) {
    m_saves = std::move(saves);
    m_listed = listed;
    std::vector<ListButton> rows;
    for (const SavesEntry& save : m_saves)
        rows.push_back({.ButtonContent = ToQString(save.Name), .ButtonID = QString::number(save.Index)});
    m_rows.SetRows(std::move(rows));
    emit emptyTextChanged();
}

void SavesManager::ClearDescription() {
    m_description.Clear();
    m_panels.ChangeUI(PanelState::Layout::Base);
}

// Returns a copy that outlives the list, or nothing for an id whose save is gone.
std::optional<SavesEntry> SavesManager::Find(const QString& id) const {
    const auto found =
        std::ranges::find(m_saves, id, [](const SavesEntry& save) { return QString::number(save.Index); });
    return found == m_saves.end() ? std::nullopt : std::optional(*found);
}

// A reference into the settings: assigning to it changes the value in memory at once, but
// SavesSaveSettings must follow to store it.
std::string& SavesManager::SavesFolder() {
    return m_settings.Values.ProfileLocationLinux;
}

}  // namespace KelvaneData
