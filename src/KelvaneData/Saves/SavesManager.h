#pragma once

#include <optional>

#include "KelvaneData/Localisation/TextId.h"
#include "KelvaneData/Saves/SavesArchive.h"
#include "KelvaneData/Workflow/ListButton.h"
#include "KelvaneData/Workflow/Tasks.h"

namespace KelvaneData {

class Activity;
class DescriptionPane;
class Dialogs;
struct PickerRequest;
class PanelState;
class SettingsStore;

/// The saves panel. Its commands do nothing while the controller is busy, and tell the user of every failure.
class SavesManager : public QObject {
    Q_OBJECT
    Q_PROPERTY(KelvaneData::ListButtonModel* rows READ Rows CONSTANT)
    /// The name of the save that was last written back.
    Q_PROPERTY(QString lastSave READ LastSave NOTIFY lastSaveChanged)
    /// Why the list is empty once it has been read, and what to do; empty while it lists a save.
    Q_PROPERTY(QString emptyText READ EmptyText NOTIFY emptyTextChanged)

public:
    SavesManager(const std::filesystem::path& baseDir, KelvaneDataCore::GameType type, SettingsStore& settings,
                 DescriptionPane& description, PanelState& panels, Dialogs& dialogs, Activity& activity);

    QCoro::Task<> SavesToggle(bool open);
    /// Opens the panel even while the controller is busy, as it is during the start sequence.
    QCoro::Task<> ShowPanel();

    QCoro::Task<> SelectProfilePath();
    QCoro::Task<> SavesAddCurrent();

    // These take the ButtonID of a row, and do nothing when the list has no such row.
    void SavesParseDescription(const QString& id);
    QCoro::Task<> SavesDelete(QString id);
    QCoro::Task<> SavesRename(QString id);
    /// Writes the save back into the game's saves folder.
    QCoro::Task<> SavesUse(QString id);

    ListButtonModel* Rows() { return &m_rows; }
    QString LastSave() const;
    QString EmptyText() const;

signals:
    void lastSaveChanged();
    void emptyTextChanged();
    /// The player has chosen another saves folder.
    void folderChanged();

private:
    QCoro::Task<> SavesLoadArchive();
    QCoro::Task<bool> SavesVerifyPath();
    PickerRequest SavesFolderRequest(const std::string& subFolder);
    /// Runs `work` on a worker. Its error is logged behind `logContext`, and comes back as a text.
    QCoro::Task<std::optional<QString>> Attempt(std::function<void()> work, std::string_view logContext);
    /// Makes a change to the archive and shows its outcome: the new list, or the message `failure`. Completes with
    /// whether the change was made.
    QCoro::Task<bool> ChangeArchive(std::function<void()> change, TextId header, TextId failure);
    /// The last save used has been renamed to `name`, or deleted when `name` is empty: the text that names it follows.
    QCoro::Task<> FollowLastSave(SavesEntry changed, std::string name);
    void ShowSaves(std::vector<SavesEntry> saves, bool listed);
    void ClearDescription();
    std::optional<SavesEntry> Find(const QString& id) const;
    std::string& SavesFolder();

    const KelvaneDataCore::GameProfile& m_profile;
    const SavesArchive m_archive;
    SettingsStore& m_settings;
    DescriptionPane& m_description;
    PanelState& m_panels;
    Dialogs& m_dialogs;
    Activity& m_activity;

    std::vector<SavesEntry> m_saves;
    ListButtonModel m_rows{this};
    /// The list shows what the archive holds; it is empty while it is read, and while the panel is closed.
    bool m_listed = false;
};

}  // namespace KelvaneData
