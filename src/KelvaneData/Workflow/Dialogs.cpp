/*
 * Turns text ids or ready strings into the dialogs that a window implements. The overloads that
 * take ids look the texts up and pass them to the string overload, which ends in ShowDialog.
 * WhileLoading keeps a loading dialog up around work on a worker, and EndProgram leaves the
 * calling flow by an exception.
 */
#include "KelvaneData/Workflow/Dialogs.h"

#include "KelvaneData/Workflow/Activity.h"

namespace KelvaneData {

using Languages::GetString;

// Eleven lines give the first eight and a ninth that counts the other 3; up to eight lines get no
// such summary. A line is cut from 201 characters on.
QString DialogList(const QStringList& lines) {
    constexpr qsizetype LongestLine = 200;
    constexpr qsizetype MostLines = 8;
    QStringList shown;
    for (const QString& line : lines.first(std::min(lines.size(), MostLines)))
        shown.append(line.size() > LongestLine ? line.left(LongestLine) + "..." : line);
    if (lines.size() > MostLines)
        shown.append(GetString(TextId::ListGoesOn, {{"count", QString::number(lines.size() - MostLines)}}));
    return shown.join('\n');
}

QCoro::Task<bool> Dialogs::Message(TextId header, TextId body) {
    return Message(GetString(header), GetString(body));
}

QCoro::Task<bool> Dialogs::Message(TextId header, TextId body, const LangRepl& replacements) {
    return Message(GetString(header), GetString(body, replacements));
}

// SecondText stays empty, which leaves the dialog with one button. The texts go into DialogTexts
// by value, so the temporary strings of the other overloads need not outlive the call.
QCoro::Task<bool> Dialogs::Message(const QString& header, const QString& body) {
    return ShowDialog({header, body, GetString(TextId::Ok)});
}

QCoro::Task<bool> Dialogs::Confirm(TextId header, TextId body) {
    return Confirm(GetString(header), GetString(body));
}

QCoro::Task<bool> Dialogs::Confirm(TextId header, TextId body, const LangRepl& replacements) {
    return Confirm(GetString(header), GetString(body, replacements));
}

QCoro::Task<bool> Dialogs::Confirm(const QString& header, const QString& body) {
    return ShowDialog({header, body, GetString(TextId::Yes), GetString(TextId::No)});
}

QCoro::Task<std::optional<QString>> Dialogs::Input(TextId header, const QString& body, TextId okText) {
    return ShowInputDialog({GetString(header), body, GetString(okText), GetString(TextId::Cancel)});
}

QCoro::Task<> Dialogs::Loading(TextId header, TextId body) {
    return ShowDialogLoading({GetString(header), GetString(body)});
}

QCoro::Task<> Dialogs::WhileLoading(TextId header, TextId body, Activity& activity, std::function<void()> work) {
    co_await Loading(header, body);
    std::exception_ptr error;
    try {
        auto done = activity.OnWorker(std::move(work));
        co_await done;
    } catch (const std::exception&) {
        // A handler cannot co_await, so the error is kept here, the dialog is closed, and then the
        // caller gets it.
        error = std::current_exception();
    }
    co_await DialogClose();
    if (error)
        std::rethrow_exception(error);
}

void Dialogs::EndProgram() {
    RequestExit();
    // RequestExit may return; the throw is what stops the caller from going on.
    throw ProgramEnded();
}

}  // namespace KelvaneData
