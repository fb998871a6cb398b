/*
 * Plays the user's part from queues filled in advance. Dialogs pass through Open, which marks one
 * as up, calls the hook and yields to the event loop. Questions, inputs and pickers then clear the
 * mark and take the front of their queue, while a loading dialog stays up until DialogClose.
 */
#include "ControllerDriver/ScriptedDialogs.h"

#include <QCoro/QCoroTimer>

using namespace KelvaneData;

namespace ControllerDriver {
namespace {

template <class Answer>
std::optional<Answer> TakeFirst(std::deque<Answer>& answers) {
    if (answers.empty())
        return std::nullopt;
    Answer first = answers.front();
    answers.pop_front();
    return first;
}

}  // namespace

QCoro::Task<bool> ScriptedDialogs::ShowDialog(DialogTexts texts) {
    m_messages.push_back(texts.Body.toStdString());
    co_await Open(texts.Body);
    m_open = false;
    // Without a second text there is nothing to choose, so the result is true and no queued answer
    // is used up.
    co_return texts.SecondText.isEmpty() || TakeFirst(Answers).value_or(true);
}

QCoro::Task<std::optional<QString>> ScriptedDialogs::ShowInputDialog(DialogTexts texts) {
    m_messages.push_back(texts.Body.toStdString());
    co_await Open(texts.Body);
    m_open = false;
    co_return TakeFirst(Inputs);
}

QCoro::Task<> ScriptedDialogs::ShowDialogLoading(LoadingDialogTexts texts) {
    co_await Open(texts.Body);
}

QCoro::Task<> ScriptedDialogs::DialogClose() {
    m_open = false;
    co_return;
}

QCoro::Task<Dialogs::PickedPath> ScriptedDialogs::PickFile(PickerRequest request) {
    Pickers.push_back(request);
    co_await Open(request.Title);
    m_open = false;
    co_return TakeFirst(Picks);
}

QCoro::Task<> ScriptedDialogs::Open(const QString& body) {
    if (std::exchange(m_open, true))
        throw std::logic_error("Shown over another dialog: " + body.toStdString());
    if (WhileOpen)
        WhileOpen(body);
    QTimer moment;
    // Even a zero timeout needs a pass of the event loop, so the calling flow is really suspended
    // while the dialog is up.
    moment.start(0);
    co_await moment;
}

}  // namespace ControllerDriver
