#pragma once

#include <QTimer>

#include "KelvaneData/Editors/EditorRowModel.h"
#include "KelvaneData/Workflow/Tasks.h"

namespace KelvaneDataCore {
class CoreClass;
}

namespace KelvaneData {

class Activity;
class Dialogs;
class PanelState;

/// The editor chooser, and the one editor that is open. A property named after an element says whether that is shown.
class EditorsPage : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool selectEditorControls READ ChooserShown NOTIFY changed)
    Q_PROPERTY(bool buttonsEditorIn READ ChooserOpened NOTIFY changed)
    Q_PROPERTY(int openEditor READ OpenEditorTag NOTIFY changed)
    Q_PROPERTY(QStringList columnKeys READ ColumnKeys NOTIFY changed)
    Q_PROPERTY(KelvaneData::EditorRowModel* rows READ Rows CONSTANT)
    Q_PROPERTY(QString editorListColumnDesc READ ColumnDescription NOTIFY columnDescriptionChanged)

public:
    /// How long the chooser's buttons take to leave.
    static constexpr std::chrono::milliseconds ChooserDelay{500};

    EditorsPage(const KelvaneDataCore::CoreClass& core, PanelState& panels, Dialogs& dialogs, Activity& activity)
        : m_core(core), m_panels(panels), m_dialogs(dialogs), m_activity(activity) {}

    void ShowChooser();
    /// Lets the chooser leave, then opens that editor; without one, the main page.
    QCoro::Task<> Choose(std::optional<EditorKind> kind);

    /// An editor that cannot read its rows says so and stays open, so that its package can still be deleted.
    QCoro::Task<> Open(EditorKind kind);
    QCoro::Task<> Save();
    /// Asks, then deletes the editor's package and closes the editor.
    QCoro::Task<> Delete();
    /// Drops unsaved edits.
    void Close();

    /// Explains the column with that key. An empty key clears the explanation, an unknown one leaves it.
    Q_INVOKABLE void EditorSetColumnDesc(const QString& key);

    bool ChooserShown() const { return m_chooser != Chooser::Hidden; }
    bool ChooserOpened() const { return m_chooser == Chooser::Waiting; }
    /// -1 while no editor is open.
    int OpenEditorTag() const { return m_editor ? static_cast<int>(m_editor->Kind) : -1; }
    /// The key of the name column, then those of the shown columns.
    QStringList ColumnKeys() const;
    EditorRowModel* Rows() { return &m_rows; }
    QString ColumnDescription() const { return m_columnDescription; }

signals:
    void changed();
    void columnDescriptionChanged();
    /// The open editor has closed, by its close button or after its package was deleted.
    void editorClosed();

private:
    enum class Chooser { Hidden, Waiting, Leaving };

    QCoro::Task<> ReadRows();
    /// Hands the path of the package to `work` on a worker. False after a failure, of which the user has been told.
    QCoro::Task<bool> WithPackage(std::function<void(const std::filesystem::path&)> work);
    void Show(Chooser chooser, std::optional<Editor> editor = {});
    void Log(const std::string& text) const;
    std::filesystem::path PackageFile() const;

    const KelvaneDataCore::CoreClass& m_core;
    PanelState& m_panels;
    Dialogs& m_dialogs;
    Activity& m_activity;

    Chooser m_chooser = Chooser::Hidden;
    QTimer m_chooserTimer;
    std::optional<Editor> m_editor;
    EditorRowModel m_rows{this};
    bool m_hasAllRows = false;
    QString m_columnDescription;
};

}  // namespace KelvaneData
