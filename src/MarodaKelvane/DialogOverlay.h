#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <memory>

#include <QCoro/QCoroTask>
#include <QtQml/qqmlregistration.h>

#include "KelvaneData/Workflow/Dialogs.h"
#include "KelvaneDataCore/Foundation/StopRequest.h"
#include "KelvaneDataCore/Game/GameProfile.h"

namespace MarodaKelvane {

/// The one overlay in which an edition window asks, tells and shows that it is busy.
///
/// Each dialog starts unanswered and with timers of its own; the first answer to it stands. A loading dialog stays at
/// least a second. A closed dialog is done for its caller at once, and gives the window its keys back. It stays a
/// moment for the next dialog, which takes its place, and then goes while the overlay fades out for 400 ms; a dialog
/// that the caller shows meanwhile takes the veil over from wherever the fade has got to. A dialog that follows an
/// answer takes none until the fade-out's time has passed since it.
class DialogOverlay : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The window base has the dialog overlay.")
    /// `animGrid` is shown and holds the window's pointer: true until the fade-out has ended, and throughout when one
    /// dialog follows another. The keys are the dialog's only until it has closed (see TakesKeys).
    Q_PROPERTY(bool shown READ Shown NOTIFY changed)
    /// "FadeInAnim" while opening or open, "FadeOutAnim" while closing.
    Q_PROPERTY(QString fadeClass READ FadeClass NOTIFY changed)
    Q_PROPERTY(bool loading READ Loading NOTIFY changed)
    /// Whether the player answered the dialog that shows or goes. The dialog that follows an answer, if any, mostly
    /// comes at once, so an answered dialog may go fast, for the player to see the answer taken (see DialogLayer.veil).
    Q_PROPERTY(bool answered READ Answered NOTIFY changed)
    Q_PROPERTY(QString header READ Header NOTIFY changed)
    Q_PROPERTY(QString desc READ Desc NOTIFY changed)
    Q_PROPERTY(QString okText READ OkText NOTIFY changed)
    Q_PROPERTY(QString nokText READ NokText NOTIFY changed)
    Q_PROPERTY(QString cancelText READ CancelText NOTIFY changed)
    Q_PROPERTY(bool okVisible READ OkVisible NOTIFY changed)
    Q_PROPERTY(bool nokVisible READ NokVisible NOTIFY changed)
    Q_PROPERTY(bool cancelVisible READ CancelVisible NOTIFY changed)
    Q_PROPERTY(bool inputVisible READ InputVisible NOTIFY changed)
    /// What has been typed into `dialog_input`.
    Q_PROPERTY(QString inputText READ InputText WRITE SetInputText NOTIFY inputTextChanged)
    Q_PROPERTY(bool buttonsEnabled READ ButtonsEnabled NOTIFY changed)
    /// 1 to 3 for the loading picture that is shown, 0 for none. Each loading dialog shows its picture afresh, from the
    /// first frame of its animations: one that takes another's place goes through 0 even where it draws the same
    /// picture.
    Q_PROPERTY(int loadingPicture READ LoadingPicture NOTIFY loadingPictureChanged)
    /// The arc of `progressBar`, in percent of a circle of `progressRadius`.
    Q_PROPERTY(bool progressVisible READ ProgressVisible NOTIFY changed)
    Q_PROPERTY(double progress READ Progress NOTIFY changed)
    Q_PROPERTY(int progressRadius READ ProgressRadius CONSTANT)
    /// Milliseconds, as FadeTime.
    Q_PROPERTY(int fadeTime READ FadeTimeMs CONSTANT)
    Q_PROPERTY(bool warnIconVisible READ WarnIconVisible NOTIFY changed)
    Q_PROPERTY(bool scriptLoadingVisible READ ScriptLoadingVisible NOTIFY changed)
    /// How many keys the dialogs have refused so far: keys of the window's that the dialog up does not take.
    Q_PROPERTY(int refusals READ Refusals NOTIFY keyRefused)

public:
    /// How long a loading dialog waits before it draws its arc, and how often it then grows.
    static constexpr std::chrono::milliseconds ArcDelay{15000};
    static constexpr std::chrono::milliseconds ArcStep{1000};
    static constexpr std::chrono::milliseconds HintStep{5000};
    static constexpr std::chrono::milliseconds OpeningTime{1000};
    static constexpr std::chrono::milliseconds FadeTime{400};
    /// How long a loading dialog that its owner closed stays up for the next dialog before the overlay fades: long
    /// enough for the short work that a flow does between two of its dialogs on a worker, such as looking for the
    /// backups before asking.
    static constexpr std::chrono::milliseconds HandoverTime{150};
    /// The same after an answer, which the player is to see taken at once: a turn of the event loop, in which the flow
    /// that waited for the answer shows its next dialog, if it has one straight away.
    static constexpr std::chrono::milliseconds AnswerHandoverTime{0};

    /// `hint` gives the next loading text for the current one.
    DialogOverlay(KelvaneDataCore::GameType type, std::function<QString(const QString&)> hint);
    ~DialogOverlay() override;

    QCoro::Task<bool> ShowDialog(const KelvaneData::DialogTexts& texts);
    QCoro::Task<std::optional<QString>> ShowInputDialog(KelvaneData::DialogTexts texts);
    /// Completes a second after the overlay opened. It stays until DialogClose; its cancel button sets `cancel`.
    QCoro::Task<> ShowDialogLoading(KelvaneData::LoadingDialogTexts texts, KelvaneDataCore::StopRequest* cancel);
    QCoro::Task<> DialogClose();

    Q_INVOKABLE void button_ok_Click();
    Q_INVOKABLE void button_nok_Click();
    Q_INVOKABLE void button_cancel_Click();
    /// A key that the dialog up does not take, such as a shortcut of the window while it is busy: the dialog is to
    /// show that it was pressed and refused.
    void RefuseKey();

    bool Shown() const { return m_shown; }
    QString FadeClass() const { return m_fadingOut ? "FadeOutAnim" : "FadeInAnim"; }
    /// Whether the dialog that shows takes the window's keys: only until it has closed.
    bool TakesKeys() const;
    bool FadingOut() const { return m_shown && m_fadingOut; }
    /// Whether the last answer came within the fade-out's time: a press of a key that answers dialogs is then taken for
    /// a second press meant for that dialog.
    bool JustAnswered() const { return m_answered.isValid() && !m_answered.hasExpired(FadeTime.count()); }
    bool Loading() const { return m_loading; }
    bool Answered() const;
    QString Header() const { return m_header; }
    QString Desc() const { return m_desc; }
    QString OkText() const { return m_okText; }
    QString NokText() const { return m_nokText; }
    QString CancelText() const { return m_loadingTexts.CancelText; }
    bool OkVisible() const { return m_okVisible; }
    bool NokVisible() const { return m_nokVisible; }
    bool CancelVisible() const { return m_cancelVisible; }
    bool InputVisible() const { return m_inputVisible; }
    QString InputText() const { return m_inputText; }
    void SetInputText(const QString& text);
    bool ButtonsEnabled() const { return m_buttonsEnabled; }
    int LoadingPicture() const { return m_loadingPicture; }
    bool ProgressVisible() const { return m_progressVisible; }
    double Progress() const { return m_progress; }
    int ProgressRadius() const;
    static int FadeTimeMs() { return static_cast<int>(FadeTime.count()); }
    bool WarnIconVisible() const { return m_shown && !m_loading; }
    bool ScriptLoadingVisible() const { return m_loading && !m_cancelVisible; }
    int Refusals() const { return m_refusals; }

signals:
    void changed();
    void inputTextChanged();
    void loadingPictureChanged();
    /// The keyboard focus is to leave whatever text box behind the overlay has it.
    void focusCleared();
    void keyRefused();

private:
    struct Open;

    /// Shows a message or input dialog and completes with whether OK closed it.
    QCoro::Task<bool> Ask(const KelvaneData::DialogTexts& texts, bool input);
    void DialogOpen(bool loading);
    void SetHeader(const QString& title);
    void ShowLoadingPicture(int picture);
    void Answer(bool ok);
    /// Fades the overlay out and hides it, unless a dialog opens meanwhile.
    void FadeOut();
    void ArcTick();

    KelvaneDataCore::GameType m_type;
    std::function<QString(const QString&)> m_hint;

    bool m_shown = false;
    bool m_fadingOut = false;
    bool m_loading = false;
    QString m_header;
    QString m_desc;
    QString m_okText;
    QString m_nokText;
    bool m_okVisible = false;
    bool m_nokVisible = false;
    bool m_cancelVisible = false;
    bool m_inputVisible = false;
    QString m_inputText;
    bool m_buttonsEnabled = false;
    int m_loadingPicture = 0;
    bool m_progressVisible = false;
    double m_progress = 50;
    int m_refusals = 0;

    KelvaneData::LoadingDialogTexts m_loadingTexts;
    KelvaneDataCore::StopRequest* m_cancel = nullptr;
    /// What belongs to the dialog that is up: its answer and its timers. A new dialog gets a new one.
    std::shared_ptr<Open> m_open;
    /// Since the last answer.
    QElapsedTimer m_answered;
};

}  // namespace MarodaKelvane
