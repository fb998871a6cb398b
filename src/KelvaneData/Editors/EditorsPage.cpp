/*
 * Moves the page between the chooser, one open editor and the main page, and runs the work on the
 * editor's package. Each of these moves goes through Show, which empties the rows and replaces the
 * editor. Open fills the rows from the game and then lays the values of an existing package over
 * them. Save builds the package from those rows, and refuses unless the last reading completed.
 * Open, Save and Delete hold a busy scope until they end, and no public step that changes the page
 * starts its work while another is busy.
 */
#include "KelvaneData/Editors/EditorsPage.h"

#include <QCoro/QCoroTimer>

#include "KelvaneData/Editors/EditorPackage.h"
#include "KelvaneData/Workflow/Activity.h"
#include "KelvaneData/Workflow/Dialogs.h"
#include "KelvaneData/Workflow/PanelState.h"
#include "KelvaneData/Workflow/ProfileTexts.h"
#include "KelvaneDataCore/CoreClass.h"
#include "KelvaneDataCore/Foundation/Logging.h"

using namespace KelvaneDataCore;
namespace fs = std::filesystem;

namespace KelvaneData {
namespace {

bool Exists(const fs::path& file) {
    // With an error code, exists does not throw: a path that cannot be queried counts as absent.
    std::error_code unreachable;
    return fs::exists(file, unreachable);
}

}  // namespace

void EditorsPage::ShowChooser() {
    if (!m_activity.IsBusy() && m_panels.MainPageOpen())
        Show(Chooser::Waiting);
}

QCoro::Task<> EditorsPage::Choose(std::optional<EditorKind> kind) {
    if (!ChooserOpened())
        co_return;
    // While Leaving, ChooserShown is still true but ChooserOpened is not, so a second choice made
    // during the delay returns at the check above.
    Show(Chooser::Leaving);
    m_chooserTimer.setSingleShot(true);
    m_chooserTimer.start(ChooserDelay);
    co_await m_chooserTimer;
    if (kind)
        co_await Open(*kind);
    // Covers both a choice without an editor and an Open that returned early because something
    // else had become busy. Without this the chooser would stay in Leaving.
    if (!m_editor)
        Show(Chooser::Hidden);
}

QCoro::Task<> EditorsPage::Open(EditorKind kind) {
    if (m_activity.IsBusy() || m_editor)
        co_return;
    // Lives in the coroutine's frame, so it spans each co_await below, the whole of ReadRows
    // included.
    const Activity::Scope busy(m_activity);

    Show(Chooser::Hidden, Editor::Of(kind, m_core.Game.Profile.Type));
    if (m_editor)
        co_await ReadRows();
}

// Needs an open editor. The package is read before the game: if it is unreadable, the rows stay
// empty and m_hasAllRows stays false, so a later Save cannot overwrite it.
QCoro::Task<> EditorsPage::ReadRows() {
    const EditorTexts& texts = m_editor->Texts;
    EditorPackage::Records saved;
    if (Exists(PackageFile())) {
        auto reading = WithPackage([&](const fs::path& file) { saved = EditorPackage::Read(file, *m_editor); });
        const bool readable = co_await reading;
        if (!readable)
            co_return;
        Log(m_editor->Log.PackageFound);
    }

    if (!m_core.Game.GameFilesVerified) {
        const LangRepl game = ProfileTexts(m_core.Game.Profile);
        co_await m_dialogs.Message(texts.Title, TextId::ChooseGameExe, game);
        Logging::Write("patch.fat was not found.");
        co_return;
    }

    Log(m_editor->Log.Reading);
    EditorRows rows;
    // Kept for after the try block, since a handler may not contain co_await. A missing game file
    // replaces this general text with its own.
    std::pair problem{TextId::NoAccessTitle, TextId::NoAccess};
    try {
        const auto read = [&] { m_editor->ReadRows(m_core.Game, rows); };
        auto reading = texts.Loading ? m_dialogs.WhileLoading(texts.Title, *texts.Loading, m_activity, read)
                                     : m_activity.OnWorker(read);
        co_await reading;
        // Reached only when nothing was thrown. If the eleventh sight fails, the ten rows before
        // it are still shown, but saving is refused.
        m_hasAllRows = true;
    } catch (const GameFileMissing& error) {
        Log(error.what());
        problem = {texts.Title, error.Message};
    } catch (const std::exception& error) {
        Logging::WriteCaught("", error);
    }

    // Matched by ID, so a record of the package that has no row is passed over.
    for (const auto& row : rows) {
        if (const auto record = saved.find(row->ID); record != saved.end())
            row->TakeFromPackage(record->second);
    }
    m_rows.SetRows(std::move(rows), m_editor->ShownColumns);
    if (m_hasAllRows)
        Log("Opened.");
    else
        co_await m_dialogs.Message(problem.first, problem.second);
}

QCoro::Task<> EditorsPage::Save() {
    if (m_activity.IsBusy() || !m_editor)
        co_return;
    const Activity::Scope busy(m_activity);

    // The package is written from the rows alone, so it would lose whatever it says of the missing ones.
    if (!m_hasAllRows) {
        co_await m_dialogs.Message(m_editor->Texts.Title, TextId::EditorSaveRefused);
        co_return;
    }
    // Takes over a value still being typed, which would otherwise be missing from the descriptor
    // built next.
    m_rows.FinishTyping();
    const KVXDocument descriptor = EditorPackage::Describe(*m_editor, m_core.Game.Profile, m_rows.AllRows());
    auto writing = WithPackage([&](const fs::path& file) { EditorPackage::Write(file, descriptor); });
    const bool written = co_await writing;
    if (!written)
        co_return;
    m_rows.MarkSaved();
    Log("Saved.");
    co_await m_dialogs.Message(m_editor->Texts.Title, m_editor->Texts.Saved);
}

QCoro::Task<> EditorsPage::Delete() {
    // The order matters: PackageFile dereferences m_editor, so the editor is tested first.
    if (m_activity.IsBusy() || !m_editor || !Exists(PackageFile()))
        co_return;
    const Activity::Scope busy(m_activity);

    const bool wanted = co_await m_dialogs.Confirm(m_editor->Texts.Delete, m_editor->Texts.DeleteQuestion);
    if (!wanted)
        co_return;
    auto deleting = WithPackage([](const fs::path& file) { fs::remove(file); });
    const bool deleted = co_await deleting;
    if (deleted) {
        Show(Chooser::Hidden);
        emit editorClosed();
    }
}

void EditorsPage::Close() {
    if (m_activity.IsBusy() || !m_editor)
        return;
    Show(Chooser::Hidden);
    emit editorClosed();
}

// Needs an open editor for its path and texts. What `work` throws on the worker comes out of the
// co_await and is caught here. The message waits until after the handler, where co_await is
// allowed.
QCoro::Task<bool> EditorsPage::WithPackage(std::function<void(const fs::path&)> work) {
    LangRepl failure;
    try {
        auto working = m_activity.OnWorker([&] { work(PackageFile()); });
        co_await working;
        co_return true;
    } catch (const std::exception& error) {
        Logging::WriteCaught(m_editor->Log.Prefix + "Error in the custom package.", error);
        failure = {{"error", error.what()}};
    }
    co_await m_dialogs.Message(m_editor->Texts.Title, TextId::EditorPackageFailed, failure);
    co_return false;
}

void EditorsPage::EditorSetColumnDesc(const QString& key) {
    if (key.isEmpty()) {
        // Place 0 is the name column, so the shown columns start at 1: place 3 means
        // ShownColumns[2]. With no editor open there are no keys, so m_editor is not touched.
        m_columnDescription.clear();
    } else if (const qsizetype place = ColumnKeys().indexOf(key); place >= 0) {
        m_columnDescription = Languages::GetString(
            place == 0 ? m_editor->Texts.NameHelp : m_editor->Columns[m_editor->ShownColumns[place - 1]].Help);
    }
    emit columnDescriptionChanged();
}

QStringList EditorsPage::ColumnKeys() const {
    if (!m_editor)
        return {};
    QStringList keys{ToQString(m_editor->Texts.NameKey)};
    for (const std::size_t column : m_editor->ShownColumns)
        keys += ToQString(m_editor->Columns[column].Key);
    return keys;
}

// Called without an editor, this closes the open one and drops its unsaved edits. The members are
// set before `changed` is emitted, so that whoever reads the properties then sees the new state.
void EditorsPage::Show(Chooser chooser, std::optional<Editor> editor) {
    m_rows.SetRows({}, {});
    m_hasAllRows = false;
    m_chooser = chooser;
    m_editor = std::move(editor);
    EditorSetColumnDesc({});
    emit changed();
    m_panels.Show(ChooserShown() || m_editor ? PanelState::Page::Editors : PanelState::Page::Main);
}

void EditorsPage::Log(const std::string& text) const {
    Logging::Write(m_editor->Log.Prefix + text);
}

fs::path EditorsPage::PackageFile() const {
    return m_core.PackagesFolder() / m_editor->Package.FileName;
}

}  // namespace KelvaneData
