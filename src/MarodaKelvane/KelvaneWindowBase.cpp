/*
 * Turns what the player does in a window into operations of one controller, m_main, and puts the
 * controller's questions to the player. Window_Loaded creates the controller, connects its signals
 * and starts LoadWindow; until then m_main is empty and the handlers that need it do nothing.
 * Longer operations are coroutines passed to Forward, so a handler may return before its operation
 * has ended. In the other direction the controller calls the dialog methods, which m_overlay or
 * the signals pickerRequested and picked answer. Closing takes two rounds: the first attempt is
 * refused and starts Close, which sets m_mayClose and asks again.
 */
#include "MarodaKelvane/KelvaneWindowBase.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QKeyEvent>
#include <QQuickWindow>
#include <QScreen>

#include <QCoro/QCoroSignal>

#include "KelvaneData/QtText.h"
#include "KelvaneData/Settings/WindowShape.h"
#include "KelvaneDataCore/Foundation/Helpers.h"
#include "MarodaKelvane/KeyboardHome.h"
#include "MarodaKelvane/PanelLayout.h"
#include "MarodaKelvane/WindowTexts.h"

namespace MarodaKelvane {

using namespace KelvaneData;
using KelvaneDataCore::GameType;

// Shared by the windows of the program, as IsKeyDown is static. It holds Qt key codes, and being a
// set it keeps one entry for a key however often its press repeats.
std::set<int> KelvaneWindowBase::s_heldKeys;

namespace {

KelvaneDataCore::Arguments CommandLine() {
    std::vector<std::string> words;
    const QStringList arguments = QCoreApplication::arguments();
    // Starts at 1, because the first argument is the name of the program itself.
    for (qsizetype index = 1; index < arguments.size(); ++index)
        words.push_back(arguments[index].toStdString());
    return KelvaneDataCore::Arguments(words);
}

// The number in a button's tag, or nothing when the tag is not a whole number. "10" gives 10 and
// "0" gives 0, while "" and "abc" give nothing, so that row 0 is not mistaken for a failed
// reading.
std::optional<int> TagNumber(const QString& tag) {
    bool ok = false;
    const int number = tag.toInt(&ok);
    return ok ? std::optional(number) : std::nullopt;
}

ShortcutKey KeyOf(int key) {
    switch (key) {
        case Qt::Key_Escape: return ShortcutKey::Escape;
        case Qt::Key_Space: return ShortcutKey::Space;
        // The Enter key of the number pad has a code of its own and is to work like the main one.
        case Qt::Key_Return:
        case Qt::Key_Enter: return ShortcutKey::Enter;
        case Qt::Key_Delete: return ShortcutKey::Delete;
        case Qt::Key_A: return ShortcutKey::A;
        case Qt::Key_C: return ShortcutKey::C;
        case Qt::Key_F: return ShortcutKey::F;
        case Qt::Key_P: return ShortcutKey::P;
        case Qt::Key_R: return ShortcutKey::R;
        case Qt::Key_T: return ShortcutKey::T;
        case Qt::Key_W: return ShortcutKey::W;
        // Window_KeyDown does not refuse an Other key during a dialog, so a key missing here is
        // passed over silently.
        default: return ShortcutKey::Other;
    }
}

}  // namespace

KelvaneWindowBase::KelvaneWindowBase(GameType type, QObject* parent)
    : QObject(parent), m_type(type), m_overlay(type, [this](const QString& current) {
          // The overlay gets a callback, since there is no controller yet. Until Window_Loaded has
          // stored one, the text comes back unchanged.
          return m_main ? m_main->Hints.LoadingTextSelect(current) : current;
      }) {
    // The version can be shown before anything has loaded. Localise later replaces the whole map.
    m_texts.insert("versionText", VersionText());
}

KelvaneWindowBase::~KelvaneWindowBase() = default;

void KelvaneWindowBase::Attach(QQuickWindow& window) {
    m_window = &window;
    window.installEventFilter(this);
    connect(new KeyboardHome(window), &KeyboardHome::keysReturned, this, &KelvaneWindowBase::keyboardReturned);
    // The signal comes on gaining the focus as well as on losing it; only the loss matters here.
    connect(&window, &QWindow::activeChanged, this, [this] {
        if (m_window && !m_window->isActive())
            MainWindow_Deactivated();
    });
    // Width and height share one handler, which derives the width from the height. Dragging only a
    // side edge is therefore undone.
    connect(&window, &QWindow::heightChanged, this, &KelvaneWindowBase::mainWindow_SizeChanged);
    connect(&window, &QWindow::widthChanged, this, &KelvaneWindowBase::mainWindow_SizeChanged);
    ApplyStoredScale();  // the settings are read while the layout is built, before the window is handed over
}

// Watches the window's keys to keep s_heldKeys up to date. A key that repeats while held can send
// releases marked as auto-repeat; these are skipped, or the key would seem to be let go again and
// again.
bool KelvaneWindowBase::eventFilter(QObject* watched, QEvent* event) {
    // Every key counts as held, also one that a text field takes.
    if (event->type() == QEvent::KeyPress)
        OnKeyDown(static_cast<QKeyEvent*>(event)->key());
    else if (event->type() == QEvent::KeyRelease && !static_cast<QKeyEvent*>(event)->isAutoRepeat())
        OnKeyUp(static_cast<QKeyEvent*>(event)->key());
    // The base class returns false, so the key is only noted here and still reaches the item it
    // was meant for.
    return QObject::eventFilter(watched, event);
}

// ---- Dialogs -------------------------------------------------------------------------------------------------------

QCoro::Task<bool> KelvaneWindowBase::ShowDialog(DialogTexts texts) {
    // Calls for attention in the task bar if the player is in another program; 0 keeps the alert
    // up until the window becomes active.
    if (m_window)
        m_window->alert(0);
    return m_overlay.ShowDialog(texts);
}

QCoro::Task<std::optional<QString>> KelvaneWindowBase::ShowInputDialog(DialogTexts texts) {
    return m_overlay.ShowInputDialog(std::move(texts));
}

QCoro::Task<> KelvaneWindowBase::ShowDialogLoading(LoadingDialogTexts texts) {
    // The controller is given this object while MainClass::Create is still running, and m_main is
    // set only when that returns. A loading dialog asked for before then gets no cancel flag.
    return m_overlay.ShowDialogLoading(std::move(texts), m_main ? &m_main->Core.CancelRequested : nullptr);
}

QCoro::Task<> KelvaneWindowBase::DialogClose() {
    return m_overlay.DialogClose();
}

QCoro::Task<Dialogs::PickedPath> KelvaneWindowBase::PickFile(PickerRequest request) {
    return Pick("file", request);
}

QCoro::Task<Dialogs::PickedPath> KelvaneWindowBase::PickSaveFile(PickerRequest request) {
    return Pick("save", request);
}

QCoro::Task<Dialogs::PickedPath> KelvaneWindowBase::PickFolder(PickerRequest request) {
    return Pick("folder", request);
}

// Both parameters are references to values of the calling method, which are gone once it returns
// at the first suspension. They may therefore be read only before the co_await; after it the code
// uses nothing but the answer.
QCoro::Task<Dialogs::PickedPath> KelvaneWindowBase::Pick(const QString& kind, const PickerRequest& request) {
    // Without a folder of its own a picker would open in the folder the program was started from.
    const QUrl start =
        QUrl::fromLocalFile(request.StartFolder.empty() ? QDir::homePath() : ToQString(request.StartFolder));
    // The preselected entry is taken relative to the start folder: "/home/me/mods" and "a.zip"
    // give the file URL of "/home/me/mods/a.zip".
    const QUrl chosen =
        request.Chosen.empty() ? QUrl() : QUrl::fromLocalFile(ToQString(request.StartFolder / request.Chosen));
    // The wait is set up before the request goes out, so that an answer given while
    // pickerRequested is still being handled is not missed.
    auto answer = qCoro(this, &KelvaneWindowBase::picked);
    emit pickerRequested(kind, request.Title, request.FilterName, request.FilterPattern, start, chosen,
                         request.SuggestedName, request.AcceptText);
    const QUrl answered = co_await answer;
    // An empty URL, as from a cancelled picker, is not a local file and gives no path; so does a
    // URL with a scheme other than "file".
    if (answered.isLocalFile())
        co_return ToPath(answered.toLocalFile());
    co_return std::nullopt;
}

// Resumes the Pick that is waiting. The signal does not say which kind of picker it answers.
void KelvaneWindowBase::PickerAnswered(const QUrl& chosen) {
    emit picked(chosen);
}

void KelvaneWindowBase::RequestExit() {
    // Kept as a flag too, because QCoreApplication::exit has no effect before the event loop runs.
    // Window_Loaded and ExitRequested read it.
    m_exitRequested = true;
    // Lets the window go at once, without the closing sequence.
    m_mayClose = true;
    QCoreApplication::exit(0);
}

// ---- Life cycle ----------------------------------------------------------------------------------------------------

void KelvaneWindowBase::Window_Loaded(const QVariantMap& themeColors) {
    // A second load would replace a controller that is in use, and after a request to exit none is
    // to be made.
    if (m_main || m_exitRequested)
        return;
    // Each colour that the theme leaves out keeps the default that ThemeColors starts with.
    ThemeColors colors;
    colors.MainColor = themeColors.value("ui_mainColor", colors.MainColor).toString();
    colors.HeaderColor = themeColors.value("ui_headerColor", colors.HeaderColor).toString();
    colors.TextColor = themeColors.value("ui_textColor", colors.TextColor).toString();
    m_main = MainClass::Create(
        {.Type = m_type, .BaseDir = KelvaneDataCore::Helpers::BaseDir(), .Args = CommandLine(), .Colors = colors},
        *this);
    // Without a controller the window stays inert, and MainWindow_Closing lets it close straight
    // away.
    if (!m_main)
        return;
    // Three sources feed one signal, because the properties behind it mix them: dropsAllowed
    // depends on the panels and the editor chooser, panelLayout on the panels and the number of
    // option rows.
    connect(&m_main->Panels, &PanelState::changed, this, &KelvaneWindowBase::panelsChanged);
    connect(&m_main->Editors, &EditorsPage::changed, this, &KelvaneWindowBase::panelsChanged);
    connect(&m_main->Details.OptionRows, &PackageOptionUI::countChanged, this, &KelvaneWindowBase::panelsChanged);
    connect(&m_main->Editors, &EditorsPage::editorClosed, this, &KelvaneWindowBase::editorClosed);
    // The flag is set first, since ApplyStoredScale reads it to decide whether the stored height
    // counts and whether this scaling is the final one.
    connect(&m_main->Settings, &SettingsStore::loaded, this, [this] {
        m_settingsLoaded = true;
        ApplyStoredScale();
    });
    connect(&m_main->Description, &DescriptionPane::externalLinkClicked, this,
            [](const QUrl& url) { QDesktopServices::openUrl(url); });
    // After this countdown the window closes without running the closing sequence.
    connect(&m_main->Lost, &Countdown::ranOut, this, [this] { m_mayClose = true; });
    // Connections and announcements come before LoadWindow, whose first part runs within this call
    // and already changes the panels.
    emit mainClassChanged();
    emit panelsChanged();
    Detach(LoadWindow());
}

QCoro::Task<> KelvaneWindowBase::LoadWindow() {
    m_main->Panels.Show(PanelState::Page::Main);
    m_main->Panels.Show(PanelState::ActionRow::Main);
    // When the first-run panel opens, start-up stops here; Button_fi_continue_Click runs PostInit
    // later. Otherwise PostInit follows directly.
    m_firstRunOpened = m_main->FirstRun.PrepareFirstRunWindow();
    if (!m_firstRunOpened) {
        auto start = PostInit();
        co_await start;
    }
}

// The second half of start-up. The texts come first, so that they are in the right language before
// InitWindow begins; the language must therefore be settled by the time this is called.
QCoro::Task<> KelvaneWindowBase::PostInit() {
    Localise();
    auto start = m_main->InitWindow();
    co_await start;
}

void KelvaneWindowBase::Localise() {
    m_texts = WindowTexts(m_type, m_main->Modes.Saves);
    // Both conditions must hold. With "chs" in another edition, or another language in VTOK, the
    // class is set back to empty.
    const bool wideScript = m_main->Settings.Values.Language == "chs" && m_type == GameType::VTOK;
    m_headerFontClass = wideScript ? "Header_VTZ_F" : "";
    // One signal covers texts, localeName and headerFontClass, so it is sent only after the fields
    // are set.
    emit textsChanged();
}

// Called from Attach and again when the settings have loaded, in whichever order these happen. It
// does nothing until both the window and the controller exist, and nothing more once it has run
// with the settings loaded, so a later reload does not resize the window under the player.
void KelvaneWindowBase::ApplyStoredScale() {
    if (m_scaled || !m_main || !m_window)
        return;
    // Until the first-run panel has chosen the settings, only a low screen makes the window smaller.
    m_scaled = m_settingsLoaded;
    const QScreen* screen = m_window->screen();
    if (!screen)
        return;
    // The area leaves out task bars and need not start at 0,0. The scaling works on its size
    // alone, so the result is moved by its corner: with an area at 1920,30, a window placed at
    // 100,50 goes to 2020,80.
    const QRect area = screen->availableGeometry();
    // Before the settings have loaded, 0 is passed as the height. An empty result leaves the
    // window as it is.
    if (const auto geometry = ScaleWindow(area.size(), m_settingsLoaded ? m_main->Settings.Values.ScaleLinux : 0))
        m_window->setGeometry(geometry->translated(area.topLeft()).toRect());
}

bool KelvaneWindowBase::MainWindow_Closing() {
    if (m_mayClose || !m_main)
        return true;
    // Further clicks on the close button while the sequence runs are refused without starting it a
    // second time.
    if (!m_closing) {
        m_closing = true;
        Detach(Close());
    }
    return false;
}

QCoro::Task<> KelvaneWindowBase::Close() {
    // The cause is handed over here, so CloseFor must have stored it before the first close.
    auto closing = m_main->CloseWindow(m_closedFor);
    co_await closing;
    // Must be set before the queued close arrives, or MainWindow_Closing would refuse that one too
    // and the window would stay open.
    m_mayClose = true;
    // Queued, because the closing sequence may have ended within the close that it answers, which closes nothing.
    QMetaObject::invokeMethod(
        this, [this] { Button_exit_Click(); }, Qt::QueuedConnection);
}

void KelvaneWindowBase::CloseFor(std::string cause) {
    // Once closing has begun its cause is fixed. A later call only repeats the close, which is
    // refused until the sequence has ended.
    if (!m_closing)
        m_closedFor = std::move(cause);
    Button_exit_Click();
}

void KelvaneWindowBase::MainWindow_Deactivated() {
    // Keys let go in another window send no release here. After switching away with Alt+Tab, Alt
    // would otherwise still count as held and the next click on a package would be taken as an Alt
    // click.
    s_heldKeys.clear();
}

void KelvaneWindowBase::Window_MouseDown(int clickCount) {
    if (!m_window)
        return;
    if (clickCount == 1) {
        // The window system takes over the drag, which moves the window until the button is
        // released.
        m_window->startSystemMove();
    } else if (clickCount == 2) {
        // A double click switches between maximised and normal size; higher click counts do
        // nothing.
        if (m_window->visibility() == QWindow::Maximized)
            m_window->showNormal();
        else if (m_window->visibility() != QWindow::Minimized)
            m_window->showMaximized();
    }
}

void KelvaneWindowBase::Button_exit_Click() {
    if (m_window)
        m_window->close();
}

void KelvaneWindowBase::MinimizeButton_Click() {
    if (m_window)
        m_window->showMinimized();
}

void KelvaneWindowBase::mainWindow_SizeChanged() {
    // A maximised or full-screen window keeps the size of the screen, and that size is not stored
    // as the player's choice.
    if (!m_main || !m_window || m_window->visibility() == QWindow::Maximized ||
        m_window->visibility() == QWindow::FullScreen)
        return;
    const int height = m_window->height();
    // Rounded: 900 × 1.7777 is 1599.93, and a window restored to 900 high is 1600 wide again.
    m_window->setWidth(qRound(height * WindowAspect));
    // The height alone is stored, as the width follows from it; ApplyStoredScale reads it back.
    // The setWidth above may call this handler again, but then the width already fits, no further
    // change is signalled, and the calls end.
    m_main->Settings.Values.ScaleLinux = height;
}

// ---- Keys ----------------------------------------------------------------------------------------------------------

void KelvaneWindowBase::OnKeyDown(int key) {
    s_heldKeys.insert(key);
}

void KelvaneWindowBase::OnKeyUp(int key) {
    // Removing a key that is not in the set does nothing, as when it was pressed before the window
    // had the focus.
    s_heldKeys.erase(key);
}

bool KelvaneWindowBase::IsKeyDown(int key) {
    return s_heldKeys.contains(key);
}

// Collects what ShortcutTarget needs to know. A dialog button counts as shown only while it can
// also be pressed. Before the controller exists, just the dialog's part is filled in and the rest
// keeps its defaults.
ShortcutState KelvaneWindowBase::CurrentShortcutState() const {
    ShortcutState state{
        .DialogOpen = m_overlay.TakesKeys(),
        .DialogLoading = m_overlay.Loading(),
        .OkShown = m_overlay.OkVisible() && m_overlay.ButtonsEnabled(),
        .NokShown = m_overlay.NokVisible() && m_overlay.ButtonsEnabled(),
        .CancelShown = m_overlay.CancelVisible() && m_overlay.ButtonsEnabled(),
    };
    if (!m_main)
        return state;
    const PanelState& panels = m_main->Panels;
    state.FirstRun = panels.FirstRunOpen();
    // Needs the main page as well, since the panel's own flag can be set while another page covers
    // it; the scripts panel below is treated likewise.
    state.InstalledPackages = panels.InstalledPackagesShown() && panels.MainPageOpen();
    state.Wiki = panels.WikiOpen();
    state.Saves = panels.SavesOpen();
    state.Scripts = panels.ScriptsPanelOpen() && panels.MainPageOpen();
    state.EditorChooser = m_main->Editors.ChooserShown();
    // The chooser is still on screen but no longer open.
    state.ChooserLeaving = m_main->Editors.ChooserShown() && !m_main->Editors.ChooserOpened();
    state.Editor = m_main->Editors.OpenEditorTag();
    state.ConflictsShown = m_main->List.IsConflicting();
    return state;
}

QString KelvaneWindowBase::Window_KeyDown(int key, const QString& focusedField, bool okTakesEnter) {
    // The window has its keys back as soon as a dialog has closed. A key that answers dialogs is still meant for one
    // while the closed dialog shows, and a moment after an answer, when it is a second press: Escape would close the
    // window.
    const ShortcutKey pressed = KeyOf(key);
    const bool answers =
        pressed == ShortcutKey::Space || pressed == ShortcutKey::Escape || pressed == ShortcutKey::Enter;
    // Say Enter is pressed twice quickly: the first press answers the dialog, the second finds it
    // shown, taking no keys and just answered, and is dropped. An Escape later in the fade finds
    // JustAnswered false and goes on to the window.
    if (answers && m_overlay.Shown() && !m_overlay.TakesKeys() && (!m_overlay.FadingOut() || m_overlay.JustAnswered()))
        return {};
    ShortcutState state = CurrentShortcutState();
    state.OkTakesEnter = okTakesEnter;
    // An open picture viewer counts as typing, just as the focus in a search box does.
    state.Typing = IsSearchBox(focusedField) || (m_main && !m_main->Description.ViewerPicture().isEmpty());
    QString target = ShortcutTarget(pressed, state);
    // While a dialog is up, such as the loading dialog of a busy window, a key that would act without it is not lost
    // in silence.
    if (target.isEmpty() && state.DialogOpen && pressed != ShortcutKey::Other)
        m_overlay.RefuseKey();
    return target;
}

// ---- Handlers ------------------------------------------------------------------------------------------------------

void KelvaneWindowBase::Forward(QCoro::Task<> operation) {
    Detach(std::move(operation));
}

void KelvaneWindowBase::Button_Click(const QString& tag) {
    // AltGr counts as Alt. The key is read now, at the click, and not when the operation gets
    // round to it.
    if (m_main)
        Forward(m_main->Selection.HandlePkgSelect(tag, IsKeyDown(Qt::Key_Alt) || IsKeyDown(Qt::Key_AltGr)));
}

void KelvaneWindowBase::Button_MouseDoubleClick(const QString& tag, int clickCount) {
    // A double click is passed on as one without Alt, even if Alt is held.
    if (m_main && clickCount == 2)
        Forward(m_main->Selection.HandlePkgSelect(tag, false));
}

void KelvaneWindowBase::Button_MouseEnter(const QString& tag) {
    if (m_main)
        m_main->Details.BuildPackageDescription(tag);
}

void KelvaneWindowBase::Search_input_TextChanged(const QString& text) {
    if (m_main)
        m_main->List.SearchPackages(text);
}

void KelvaneWindowBase::Search_input_MouseEnter() {
    if (m_main)
        m_main->Help.UIHelpDescriptions("search_field");
}

void KelvaneWindowBase::Button_editor_MouseEnter(const QString& tag) {
    if (m_main)
        m_main->Help.UIHelpDescriptions(tag);
}

void KelvaneWindowBase::Button_editor_MouseLeave() {
    if (m_main)
        m_main->Help.UIHelpDescriptions({});
}

void KelvaneWindowBase::ProfilePath_MouseEnter() {
    Button_editor_MouseEnter("profile_path");
}

void KelvaneWindowBase::ProfilePath_MouseLeave() {
    Button_editor_MouseLeave();
}

void KelvaneWindowBase::SelectButton_Click(int optionIndex, int step) {
    // Checked before the cast, so that a number other than these two never becomes a Step.
    if (m_main && (step == 1 || step == 2))
        Forward(m_main->Selection.OptionChangeSelected(PackageSelection::Step(step), optionIndex));
}

void KelvaneWindowBase::Button_pack_Click() {
    if (m_main)
        Forward(m_main->Packing.Pack());
}

void KelvaneWindowBase::Button_clear_Click() {
    if (m_main)
        Forward(m_main->Loader.ClearSelection());
}

void KelvaneWindowBase::Button_restore_Click() {
    if (m_main)
        Forward(m_main->Restoring.RestorePatchFiles());
}

void KelvaneWindowBase::Button_run_Click() {
    // The games are not started from here on this platform.
}

void KelvaneWindowBase::button_conflicting_Click() {
    // The conflict filter stays as it is while the scripts panel is open.
    if (m_main && !m_main->Panels.ScriptsPanelOpen())
        m_main->List.ToggleConflictsOnly();
}

void KelvaneWindowBase::PatchButton_Click() {
    if (m_main)
        Forward(m_main->Locator.PickAnotherGame());
}

void KelvaneWindowBase::UpdatesButton_Click() {
    if (m_main)
        Forward(m_main->Updates.Updater());
}

void KelvaneWindowBase::expandButton_Click() {
    if (m_main)
        m_main->Panels.ExpandMenuToggle();
}

void KelvaneWindowBase::PresetButton_Click() {
    if (m_main)
        Forward(m_main->Presets.Export());
}

void KelvaneWindowBase::InstalledButton_Click() {
    if (m_main)
        Forward(m_main->Report.Show());
}

void KelvaneWindowBase::button_ipclose_Click() {
    if (m_main)
        m_main->Report.Close();
}

void KelvaneWindowBase::button_ip_apply_Click() {
    if (m_main)
        Forward(m_main->Report.Reselect());
}

void KelvaneWindowBase::HeaderPictureViewerBg_MouseUp() {
    if (m_main)
        m_main->Description.HideViewer();
}

bool KelvaneWindowBase::CommunityLinkShown() const {
    return m_main && !m_main->Sites.CommunitySite.empty();
}

void KelvaneWindowBase::noPkgsText_Click() {
    // This check also covers a missing controller, which the next line relies on.
    if (CommunityLinkShown())
        QDesktopServices::openUrl(QUrl(ToQString(m_main->Sites.CommunitySite)));
}

void KelvaneWindowBase::packageDescription_LinkClick(const QString& link, bool isHeaderPicture) {
    if (m_main)
        m_main->Description.OnLinkClicked(link, isHeaderPicture);
}

void KelvaneWindowBase::WikiButton_Click() {
    if (m_main)
        m_main->Wiki.WikiToggle(true);
}

void KelvaneWindowBase::Button_wclose_Click() {
    if (m_main)
        m_main->Wiki.WikiToggle(false);
}

void KelvaneWindowBase::wButton_MouseEnter(const QString& tag) {
    if (m_main)
        m_main->Wiki.WikiParseDescription(tag);
}

void KelvaneWindowBase::button_scripts_Click() {
    // ScriptsToggle works both ways, so without this check a second click on the opening button
    // would close the panel again.
    if (m_main && !m_main->Panels.ScriptsPanelOpen())
        m_main->Scripts.ScriptsToggle();
}

void KelvaneWindowBase::button_scrclose_Click() {
    if (!m_main)
        return;
    // When the program runs in its scripts mode, closing the panel closes the whole window.
    if (m_main->Modes.Scripts)
        Button_exit_Click();
    else if (m_main->Panels.ScriptsPanelOpen())
        m_main->Scripts.ScriptsToggle();
}

void KelvaneWindowBase::SavesButton_Click() {
    if (m_main)
        Forward(m_main->Saves.SavesToggle(true));
}

void KelvaneWindowBase::Button_sexit_Click() {
    if (!m_main)
        return;
    // As with the scripts: in saves mode the panel's exit button ends the program's window instead
    // of going back.
    if (m_main->Modes.Saves)
        Button_exit_Click();
    else
        Forward(m_main->Saves.SavesToggle(false));
}

// Only rows whose tag is a number are saves; for another tag the current save stays as it was. The
// tag is read as 64 bits, so 3000000000, which is more than an int holds, is accepted. The number
// itself is not used, only the text.
void KelvaneWindowBase::sButton_MouseEnter(const QString& tag) {
    bool isKey = false;
    tag.toLongLong(&isKey);
    if (!m_main || !isKey)
        return;
    m_main->Saves.SavesParseDescription(tag);
    // Kept after the pointer has left the row, so that it can travel to the delete or rename
    // button.
    m_currentSave = tag;
    emit currentSaveChanged();
}

void KelvaneWindowBase::sButton_Click(const QString& tag) {
    if (m_main)
        Forward(m_main->Saves.SavesUse(tag));  // the row that was clicked, whichever was entered last
}

void KelvaneWindowBase::ProfilePath_Click() {
    if (m_main)
        Forward(m_main->Saves.SelectProfilePath());
}

void KelvaneWindowBase::Button_sadd_Click() {
    if (m_main)
        Forward(m_main->Saves.SavesAddCurrent());
}

void KelvaneWindowBase::Button_sdel_Click() {
    if (m_main)
        Forward(m_main->Saves.SavesDelete(m_currentSave));
}

void KelvaneWindowBase::Button_sren_Click() {
    if (m_main)
        Forward(m_main->Saves.SavesRename(m_currentSave));
}

void KelvaneWindowBase::Button_fric_langs_Click(const QString& tag) {
    if (const auto row = TagNumber(tag); m_main && row)
        m_main->FirstRun.SelectLanguage(*row);
}

void KelvaneWindowBase::Button_fric_settings_Click(const QString& tag) {
    if (const auto row = TagNumber(tag); m_main && row)
        m_main->FirstRun.SelectProfile(*row);
}

void KelvaneWindowBase::fric_langs_Button_MouseEnter(const QString& tag) {
    if (const auto row = TagNumber(tag); m_main && row)
        m_main->FirstRun.DescribeLanguage(*row);
}

void KelvaneWindowBase::fric_Button_MouseEnter(const QString& tag) {
    if (const auto row = TagNumber(tag); m_main && row)
        m_main->FirstRun.DescribeProfile(*row);
}

void KelvaneWindowBase::Button_fi_continue_Click() {
    // A click that arrives when the panel is not open is ignored, as it would start PostInit
    // again.
    if (!m_main || !m_main->Panels.FirstRunOpen())
        return;
    // Comes before PostInit, which reads the chosen language for the window's texts.
    m_main->FirstRun.PrepareFirstRunWindowContinue();
    Forward(PostInit());
}

void KelvaneWindowBase::Button_editor_Click() {
    if (m_main)
        m_main->Editors.ShowChooser();
}

void KelvaneWindowBase::buttonsEditor_Click(const QString& tag) {
    const auto choice = TagNumber(tag);
    if (!m_main || !choice)
        return;
    std::optional<EditorKind> kind;
    // Relies on Rewards being the lowest and Sights the highest kind, with no gaps between. Tag
    // "1" gives weapons, "10" leaves the kind empty, which means going back, and "3" or "-1" is
    // ignored.
    if (*choice >= static_cast<int>(EditorKind::Rewards) && *choice <= static_cast<int>(EditorKind::Sights))
        kind = EditorKind(*choice);
    else if (*choice != 10)
        return;
    Forward(m_main->Editors.Choose(kind));
}

void KelvaneWindowBase::CloseEditor() {
    if (!m_main)
        return;
    m_main->Editors.Close();
}

void KelvaneWindowBase::button_weclose_Click() {
    CloseEditor();
}

void KelvaneWindowBase::Button_reclose_Click() {
    CloseEditor();
}

void KelvaneWindowBase::Button_seclose_Click() {
    CloseEditor();
}

void KelvaneWindowBase::button_wesave_Click() {
    if (m_main)
        Forward(m_main->Editors.Save());
}

void KelvaneWindowBase::Button_resave_Click() {
    button_wesave_Click();  // only the open editor has a save button
}

void KelvaneWindowBase::Button_sesave_Click() {
    button_wesave_Click();
}

void KelvaneWindowBase::button_wedelete_Click() {
    if (m_main)
        Forward(m_main->Editors.Delete());
}

void KelvaneWindowBase::button_redelete_Click() {
    button_wedelete_Click();
}

void KelvaneWindowBase::button_sedelete_Click() {
    button_wedelete_Click();
}

// Searches only if the box belongs to the open editor. When an editor closes, its box is emptied,
// and that change of text arrives here too; it must not reach the rows of another editor or of
// none.
void KelvaneWindowBase::SearchEditor(EditorKind kind, const QString& text) {
    if (m_main && m_main->Editors.OpenEditorTag() == static_cast<int>(kind))
        m_main->Editors.Rows()->Search(text);
}

void KelvaneWindowBase::weaponsListSearch_TextChanged(const QString& text) {
    SearchEditor(EditorKind::Weapons, text);
}

void KelvaneWindowBase::rewardsListSearch_TextChanged(const QString& text) {
    SearchEditor(EditorKind::Rewards, text);
}

void KelvaneWindowBase::TextBox_MouseEnter(const QString& tag) {
    if (m_main)
        m_main->Editors.EditorSetColumnDesc(tag);
}

void KelvaneWindowBase::TextBox_MouseLeave() {
    // An empty key stands for no column.
    TextBox_MouseEnter({});
}

QVariantMap KelvaneWindowBase::CurrentPanelLayout() const {
    // The layout reads this property before the window has loaded too; it then gets the base
    // layout with no options.
    const auto layout = m_main ? m_main->Panels.CurrentLayout() : PanelState::Layout::Base;
    const int options = m_main ? m_main->Details.OptionRows.rowCount() : 0;
    return PanelLayout::Of(m_type, layout, options).ToMap();
}

bool KelvaneWindowBase::DropsAllowed() const {
    return m_main && m_main->Panels.MainPageOpen() && !m_main->Panels.ScriptsPanelOpen() &&
           !m_main->Editors.ChooserShown();
}

void KelvaneWindowBase::Grid_DragEnter(const QList<QUrl>& files) {
    // The text is ready before the signal, which announces both the text and the hint.
    // Grid_DragLeave leaves the text alone, so it does not change while the hint goes.
    m_packageInstallText = PackageDrops::DragDropInstallFileText(files);
    m_dropHintShown = true;
    emit dropHintChanged();
}

void KelvaneWindowBase::Grid_DragLeave() {
    m_dropHintShown = false;
    emit dropHintChanged();
}

void KelvaneWindowBase::main_Drop(const QList<QUrl>& files) {
    // A drop ends the drag, so the hint is taken down first, even if the files are then not
    // accepted.
    Grid_DragLeave();
    // Asked again at the drop, since a panel may have opened during the drag.
    if (m_main && DropsAllowed())
        Forward(m_main->Drops.DragDropInstallFile(files));
}

}  // namespace MarodaKelvane
