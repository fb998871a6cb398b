#include "MarodaKelvane/DialogOverlay.h"

#include <QRandomGenerator>
#include <utility>

#include <QCoro/QCoroSignal>

namespace MarodaKelvane {
namespace {

using KelvaneDataCore::GameType;

/// Every edition has the first loading picture; these have more.
bool HasLoadingPicture(GameType type, int picture) {
    switch (picture) {
        case 1: return true;
        case 2: return type == GameType::VT3 || type == GameType::VTOK || type == GameType::VT5;
        case 3: return type == GameType::VT3 || type == GameType::VT5;
        default: return false;
    }
}

}  // namespace

/// One dialog, from its opening to the end of its fade-out.
class DialogState : public QObject {
    Q_OBJECT

public:
    std::optional<bool> Answer;
    /// Within the first second, or fading out.
    bool Busy = false;
    bool Closing = false;
    bool Closed = false;
    QTimer Opening;
    QTimer Arc;
    QTimer Hints;
    QTimer Fade;
    QTimer Answerable;

    void Settle() {
        Busy = false;
        emit settled();
    }
    void Close() {
        if (Closed)
            return;
        Closed = true;
        Busy = false;
        Arc.stop();
        Hints.stop();
        emit settled();
        emit closed();
    }

    QCoro::Task<> UntilSettled() {
        while (Busy) {
            auto settling = qCoro(this, &DialogState::settled);
            co_await settling;
        }
    }
    QCoro::Task<> UntilClosed() {
        while (!Closed) {
            auto closing = qCoro(this, &DialogState::closed);
            co_await closing;
        }
    }

signals:
    void settled();
    void closed();
};

struct DialogOverlay::Open : DialogState {};

DialogOverlay::DialogOverlay(GameType type, std::function<QString(const QString&)> hint)
    : m_type(type), m_hint(std::move(hint)) {}

DialogOverlay::~DialogOverlay() {
    if (m_open)
        m_open->Close();
}

int DialogOverlay::ProgressRadius() const {
    switch (m_type) {
        case GameType::VT2:
        case GameType::VT3:
        case GameType::VT4:
        case GameType::VT5: return 60;
        default: return 50;
    }
}

bool DialogOverlay::Answered() const {
    return m_open && m_open->Answer;
}

bool DialogOverlay::TakesKeys() const {
    return m_shown && m_open && !m_open->Closed;
}

void DialogOverlay::SetInputText(const QString& text) {
    if (text == m_inputText)
        return;
    m_inputText = text;
    emit inputTextChanged();
}

QCoro::Task<bool> DialogOverlay::ShowDialog(const KelvaneData::DialogTexts& texts) {
    return Ask(texts, false);
}

QCoro::Task<std::optional<QString>> DialogOverlay::ShowInputDialog(KelvaneData::DialogTexts texts) {
    SetInputText({});
    auto asking = Ask(texts, true);
    const bool ok = co_await asking;
    co_return ok ? std::optional(m_inputText) : std::nullopt;
}

QCoro::Task<bool> DialogOverlay::Ask(const KelvaneData::DialogTexts& texts, bool input) {
    SetHeader(texts.Header);
    m_desc = texts.Body;
    m_okText = texts.OkText;
    m_nokText = texts.SecondText;
    m_okVisible = true;
    m_nokVisible = input || !texts.SecondText.isEmpty();
    m_inputVisible = input;
    DialogOpen(false);
    const std::shared_ptr<Open> open = m_open;
    auto closing = open->UntilClosed();
    co_await closing;
    co_return open->Answer.value_or(false);
}

QCoro::Task<> DialogOverlay::ShowDialogLoading(KelvaneData::LoadingDialogTexts texts,
                                               KelvaneDataCore::StopRequest* cancel) {
    SetHeader(texts.Header);
    m_desc = texts.Body;
    m_okText.clear();
    m_nokText.clear();
    m_okVisible = m_nokVisible = m_inputVisible = false;
    m_loadingTexts = std::move(texts);
    m_cancel = cancel;
    DialogOpen(true);
    const std::shared_ptr<Open> open = m_open;
    auto settling = open->UntilSettled();
    co_await settling;
}

void DialogOverlay::DialogOpen(bool loading) {
    if (m_open)
        m_open->Close();  // whoever waits for the dialog it replaces has no answer
    m_open = std::make_shared<Open>();
    Open& open = *m_open;

    m_shown = true;
    m_fadingOut = false;
    m_loading = loading;
    m_buttonsEnabled = true;
    m_cancelVisible = false;
    m_progress = 50;
    m_progressVisible = false;
    ShowLoadingPicture(0);  // hidden in between, a loading picture drawn again starts afresh
    emit focusCleared();

    if (loading) {
        open.Busy = true;
        const int drawn = QRandomGenerator::global()->bounded(1, 4);
        ShowLoadingPicture(HasLoadingPicture(m_type, drawn) ? drawn : 1);
        open.Arc.setInterval(ArcDelay);
        connect(&open.Arc, &QTimer::timeout, this, &DialogOverlay::ArcTick);
        open.Arc.start();
        open.Hints.setInterval(HintStep);
        connect(&open.Hints, &QTimer::timeout, this, [this] {
            m_desc = m_hint(m_desc);
            emit changed();
        });
        open.Hints.start();
        m_cancelVisible = !m_loadingTexts.CancelText.isEmpty();
    }
    // A press that comes within the fade-out time of the last answer was meant for the dialog that it answered, not for
    // this one, which has taken its place under the veil before the player could read it.
    if (JustAnswered()) {
        m_buttonsEnabled = false;
        open.Answerable.setTimerType(Qt::PreciseTimer);
        open.Answerable.setSingleShot(true);
        open.Answerable.setInterval(static_cast<int>(FadeTime.count() - m_answered.elapsed()));
        connect(&open.Answerable, &QTimer::timeout, this, [this] {
            m_buttonsEnabled = true;
            emit changed();
        });
        open.Answerable.start();
    }
    open.Opening.setTimerType(Qt::PreciseTimer);  // a coarse timer may end the least time early
    open.Opening.setSingleShot(true);
    open.Opening.setInterval(OpeningTime);
    connect(&open.Opening, &QTimer::timeout, &open, [&open] {
        if (!open.Closing)
            open.Settle();
    });
    open.Opening.start();
    emit changed();
}

void DialogOverlay::ArcTick() {
    m_open->Arc.setInterval(ArcStep);
    m_progressVisible = true;
    emit changed();  // shows the value before it grows
    m_progress += 100 / m_progress - 1;
}

QCoro::Task<> DialogOverlay::DialogClose() {
    const std::shared_ptr<Open> open = m_open;
    if (!open || open->Closed)
        co_return;
    open->Answerable.stop();
    m_buttonsEnabled = false;
    emit focusCleared();
    emit changed();
    auto settling = open->UntilSettled();
    co_await settling;

    if (!open->Closing) {
        open->Closing = true;
        // Whoever waits for this dialog goes on now, and a dialog that it shows soon after takes this one's place under
        // the veil. An answered dialog goes almost at once, for the player to see the answer taken; a loading dialog
        // that its owner closed waits a moment longer for the next one. The veil then sinks, and a dialog that follows
        // later takes it over from wherever it has got to.
        const auto handover = open->Answer ? AnswerHandoverTime : HandoverTime;
        open->Close();
        QTimer::singleShot(handover, Qt::PreciseTimer, this, [this, open] {
            if (open == m_open)
                FadeOut();
        });
    }
    auto closing = open->UntilClosed();
    co_await closing;
}

void DialogOverlay::FadeOut() {
    m_fadingOut = true;
    emit changed();
    Open& open = *m_open;
    open.Fade.setTimerType(Qt::PreciseTimer);  // the editions' fade-outs last that long
    open.Fade.setSingleShot(true);
    open.Fade.setInterval(FadeTime);
    connect(&open.Fade, &QTimer::timeout, this, [this, &open] {
        if (m_open.get() != &open)
            return;  // a dialog has taken the veil over
        m_shown = false;
        m_fadingOut = false;
        m_loading = false;
        ShowLoadingPicture(0);
        m_progressVisible = false;
        emit changed();
    });
    open.Fade.start();
}

void DialogOverlay::Answer(bool ok) {
    if (!m_open || m_open->Answer || m_open->Closing || !m_buttonsEnabled)
        return;  // the first answer stands
    m_answered.start();
    m_open->Answer = ok;
    KelvaneData::Detach(DialogClose());
}

void DialogOverlay::button_ok_Click() {
    Answer(true);
}

void DialogOverlay::button_nok_Click() {
    Answer(false);
}

void DialogOverlay::button_cancel_Click() {
    if (!m_cancelVisible)
        return;
    if (m_cancel)
        m_cancel->Request();
    m_desc = m_loadingTexts.BodyAfterCancel;
    m_header = m_loadingTexts.HeaderAfterCancel;
    m_cancelVisible = false;
    emit changed();
}

void DialogOverlay::RefuseKey() {
    ++m_refusals;
    emit keyRefused();
}

void DialogOverlay::ShowLoadingPicture(int picture) {
    if (std::exchange(m_loadingPicture, picture) != picture)
        emit loadingPictureChanged();
}

void DialogOverlay::SetHeader(const QString& title) {
    m_header = m_type == GameType::VT3 ? title.toLower() : title;
}

}  // namespace MarodaKelvane

#include "DialogOverlay.moc"
