#pragma once

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QVariantMap>
#include <memory>
#include <set>

#include <QtQml/qqmlregistration.h>

#include "KelvaneData/MainClass.h"
#include "MarodaKelvane/DialogOverlay.h"
#include "MarodaKelvane/Shortcuts.h"

class QQuickWindow;

namespace MarodaKelvane {

/// All that an edition window does. The edition's layout only draws: it binds to these properties and calls these
/// handlers, named after the element and event that call them. Each handler forwards to one operation of the window's
/// controller, which exists from `Window_Loaded` until the window has closed.
class KelvaneWindowBase : public QObject, public KelvaneData::Dialogs {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("SelectKV gives each edition window its base.")
    Q_PROPERTY(int gameType READ GameTypeCode CONSTANT)
    /// Null until the window has loaded.
    Q_PROPERTY(KelvaneData::MainClass* mainClass READ Main NOTIFY mainClassChanged)
    Q_PROPERTY(MarodaKelvane::DialogOverlay* dialog READ Overlay CONSTANT)
    /// The localised fixed texts of the layout by element name, once the window has loaded.
    Q_PROPERTY(QVariantMap texts READ Texts NOTIFY textsChanged)
    /// The conventions of the player's language, for the dates that the layout shows: `Qt.locale(localeName)`.
    Q_PROPERTY(QString localeName READ LocaleName NOTIFY textsChanged)
    /// The extra style class of the heading and the drop text, for a language that needs another font.
    Q_PROPERTY(QString headerFontClass READ HeaderFontClass NOTIFY textsChanged)
    /// `mainGrid` accepts dropped files: only while no side panel is open.
    Q_PROPERTY(bool dropsAllowed READ DropsAllowed NOTIFY panelsChanged)
    /// A drag is over the window: `packageInstallText` and `headerPictureViewerBg` show.
    Q_PROPERTY(bool dropHintShown READ DropHintShown NOTIFY dropHintChanged)
    Q_PROPERTY(QString packageInstallText READ PackageInstallText NOTIFY dropHintChanged)
    /// The row of `savesList` that delete and rename act on; empty before the pointer has entered one.
    Q_PROPERTY(QString currentSave READ CurrentSave NOTIFY currentSaveChanged)
    Q_PROPERTY(bool communityLinkShown READ CommunityLinkShown NOTIFY mainClassChanged)
    /// Where the description view and the option panel stand now: see PanelLayout::ToMap.
    Q_PROPERTY(QVariantMap panelLayout READ CurrentPanelLayout NOTIFY panelsChanged)

public:
    explicit KelvaneWindowBase(KelvaneDataCore::GameType type, QObject* parent = nullptr);
    ~KelvaneWindowBase() override;

    /// The window that this base drives; set once, before it is shown.
    void Attach(QQuickWindow& window);

    // The dialogs that the controller asks for.
    QCoro::Task<bool> ShowDialog(KelvaneData::DialogTexts texts) override;
    QCoro::Task<std::optional<QString>> ShowInputDialog(KelvaneData::DialogTexts texts) override;
    QCoro::Task<> ShowDialogLoading(KelvaneData::LoadingDialogTexts texts) override;
    QCoro::Task<> DialogClose() override;
    QCoro::Task<PickedPath> PickFile(KelvaneData::PickerRequest request) override;
    QCoro::Task<PickedPath> PickSaveFile(KelvaneData::PickerRequest request) override;
    QCoro::Task<PickedPath> PickFolder(KelvaneData::PickerRequest request) override;
    void RequestExit() override;
    /// The controller asked to end the program, possibly before the event loop has started.
    bool ExitRequested() const { return m_exitRequested; }

    // Life cycle and window chrome
    /// `themeColors` holds the theme's colours under "ui_mainColor", "ui_headerColor" and "ui_textColor".
    Q_INVOKABLE void Window_Loaded(const QVariantMap& themeColors);
    /// Whether the window may close now. The first time, it starts the closing sequence, which closes the window again
    /// once it has ended.
    Q_INVOKABLE bool MainWindow_Closing();
    Q_INVOKABLE void MainWindow_Deactivated();
    /// Closes the window as its close button does, on behalf of `cause`, such as "SIGTERM", which the log then names.
    void CloseFor(std::string cause);
    Q_INVOKABLE void Window_MouseDown(int clickCount);
    Q_INVOKABLE void Button_exit_Click();
    Q_INVOKABLE void MinimizeButton_Click();
    Q_INVOKABLE void mainWindow_SizeChanged();

    // Keys
    Q_INVOKABLE void OnKeyDown(int key);
    Q_INVOKABLE void OnKeyUp(int key);
    /// The objectName of the button that the key is to click, or an empty text. `focusedField` is the objectName of
    /// the text field that has the focus, if one has it. A key of the window's that an open dialog does not take is
    /// refused where the player sees it.
    Q_INVOKABLE QString Window_KeyDown(int key, const QString& focusedField, bool okTakesEnter);
    /// Whether that key is held down, as the package list asks for Alt.
    static bool IsKeyDown(int key);

    // The package list, search and hover help
    Q_INVOKABLE void Button_Click(const QString& tag);
    Q_INVOKABLE void Button_MouseDoubleClick(const QString& tag, int clickCount);
    Q_INVOKABLE void Button_MouseEnter(const QString& tag);
    Q_INVOKABLE void Search_input_TextChanged(const QString& text);
    Q_INVOKABLE void Search_input_MouseEnter();
    Q_INVOKABLE void Button_editor_MouseEnter(const QString& tag);
    Q_INVOKABLE void Button_editor_MouseLeave();
    Q_INVOKABLE void ProfilePath_MouseEnter();
    Q_INVOKABLE void ProfilePath_MouseLeave();
    /// A step of an option selector: `step` is 1 for the next value, 2 for the one before.
    Q_INVOKABLE void SelectButton_Click(int optionIndex, int step);

    // The main actions
    Q_INVOKABLE void Button_pack_Click();
    Q_INVOKABLE void Button_clear_Click();
    Q_INVOKABLE void Button_restore_Click();
    Q_INVOKABLE void Button_run_Click();
    Q_INVOKABLE void button_conflicting_Click();
    Q_INVOKABLE void PatchButton_Click();
    Q_INVOKABLE void UpdatesButton_Click();
    Q_INVOKABLE void expandButton_Click();
    Q_INVOKABLE void PresetButton_Click();
    Q_INVOKABLE void InstalledButton_Click();
    Q_INVOKABLE void button_ipclose_Click();
    Q_INVOKABLE void button_ip_apply_Click();
    Q_INVOKABLE void HeaderPictureViewerBg_MouseUp();
    Q_INVOKABLE void noPkgsText_Click();
    /// A link in the description view; `isHeaderPicture` when it is a header picture.
    Q_INVOKABLE void packageDescription_LinkClick(const QString& link, bool isHeaderPicture);

    // The side panels
    Q_INVOKABLE void WikiButton_Click();
    Q_INVOKABLE void Button_wclose_Click();
    Q_INVOKABLE void wButton_MouseEnter(const QString& tag);
    Q_INVOKABLE void button_scripts_Click();
    Q_INVOKABLE void button_scrclose_Click();
    Q_INVOKABLE void SavesButton_Click();
    Q_INVOKABLE void Button_sexit_Click();
    Q_INVOKABLE void sButton_MouseEnter(const QString& tag);
    Q_INVOKABLE void sButton_Click(const QString& tag);
    Q_INVOKABLE void ProfilePath_Click();
    Q_INVOKABLE void Button_sadd_Click();
    Q_INVOKABLE void Button_sdel_Click();
    Q_INVOKABLE void Button_sren_Click();

    // The first-run panel
    Q_INVOKABLE void Button_fric_langs_Click(const QString& tag);
    Q_INVOKABLE void Button_fric_settings_Click(const QString& tag);
    Q_INVOKABLE void fric_langs_Button_MouseEnter(const QString& tag);
    Q_INVOKABLE void fric_Button_MouseEnter(const QString& tag);
    Q_INVOKABLE void Button_fi_continue_Click();

    // The editor chooser and the editors. A chooser button's tag is "0" rewards, "1" weapons, "2" sights, "10" back.
    Q_INVOKABLE void Button_editor_Click();
    Q_INVOKABLE void buttonsEditor_Click(const QString& tag);
    Q_INVOKABLE void button_weclose_Click();
    Q_INVOKABLE void Button_reclose_Click();
    Q_INVOKABLE void Button_seclose_Click();
    Q_INVOKABLE void button_wesave_Click();
    Q_INVOKABLE void Button_resave_Click();
    Q_INVOKABLE void Button_sesave_Click();
    Q_INVOKABLE void button_wedelete_Click();
    Q_INVOKABLE void button_redelete_Click();
    Q_INVOKABLE void button_sedelete_Click();
    Q_INVOKABLE void weaponsListSearch_TextChanged(const QString& text);
    Q_INVOKABLE void rewardsListSearch_TextChanged(const QString& text);
    /// The pointer on a cell of an editor's row: `tag` is its column's key.
    Q_INVOKABLE void TextBox_MouseEnter(const QString& tag);
    Q_INVOKABLE void TextBox_MouseLeave();

    // Dragging files onto the window
    Q_INVOKABLE void Grid_DragEnter(const QList<QUrl>& files);
    Q_INVOKABLE void Grid_DragLeave();
    Q_INVOKABLE void main_Drop(const QList<QUrl>& files);

    // Answers of the window's pickers
    Q_INVOKABLE void PickerAnswered(const QUrl& chosen);

    int GameTypeCode() const { return static_cast<int>(m_type); }
    KelvaneData::MainClass* Main() const { return m_main.get(); }
    DialogOverlay* Overlay() { return &m_overlay; }
    QVariantMap Texts() const { return m_texts; }
    static QString LocaleName() { return KelvaneData::Languages::Locale().name(); }
    QString HeaderFontClass() const { return m_headerFontClass; }
    bool DropsAllowed() const;
    bool DropHintShown() const { return m_dropHintShown; }
    QString PackageInstallText() const { return m_packageInstallText; }
    QString CurrentSave() const { return m_currentSave; }
    bool CommunityLinkShown() const;
    QVariantMap CurrentPanelLayout() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void mainClassChanged();
    void textsChanged();
    void panelsChanged();
    void dropHintChanged();
    void currentSaveChanged();
    /// The window is to show a picker: "file", "save" or "folder", in the start folder with the entry `chosen` of it
    /// chosen, or none when it is empty. It answers through PickerAnswered.
    void pickerRequested(const QString& kind, const QString& title, const QString& filterName,
                         const QString& filterPattern, const QUrl& startFolder, const QUrl& chosen,
                         const QString& suggestedName, const QString& acceptText);
    void picked(const QUrl& chosen);
    /// An editor has closed: its search box is to be emptied.
    void editorClosed();
    /// The keyboard is to go back to the window's own keys, away from a field that the player has left.
    void keyboardReturned();

private:
    QCoro::Task<> LoadWindow();
    QCoro::Task<> PostInit();
    QCoro::Task<> Close();
    QCoro::Task<PickedPath> Pick(const QString& kind, const KelvaneData::PickerRequest& request);
    void Localise();
    void ApplyStoredScale();
    /// Runs an operation of the controller, which may go on after the handler has returned.
    void Forward(QCoro::Task<> operation);
    ShortcutState CurrentShortcutState() const;
    void CloseEditor();
    void SearchEditor(KelvaneData::EditorKind kind, const QString& text);

    const KelvaneDataCore::GameType m_type;
    QPointer<QQuickWindow> m_window;
    DialogOverlay m_overlay;
    std::unique_ptr<KelvaneData::MainClass> m_main;

    QVariantMap m_texts;
    QString m_headerFontClass;
    bool m_firstRunOpened = false;
    bool m_closing = false;
    bool m_mayClose = false;
    std::string m_closedFor = "closing the window";
    bool m_settingsLoaded = false;
    bool m_scaled = false;
    bool m_dropHintShown = false;
    QString m_packageInstallText;
    QString m_currentSave;
    bool m_exitRequested = false;

    static std::set<int> s_heldKeys;
};

}  // namespace MarodaKelvane
