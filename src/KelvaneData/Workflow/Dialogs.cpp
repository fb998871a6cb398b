#include "KelvaneData/Workflow/Dialogs.h"

namespace KelvaneData {

using Languages::GetString;

QCoro::Task<bool> Dialogs::Message(TextId header, TextId body) {
    return Message(GetString(header), GetString(body));
}

QCoro::Task<bool> Dialogs::Message(TextId header, TextId body, const LangRepl& replacements) {
    return Message(GetString(header), GetString(body, replacements));
}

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

QCoro::Task<> Dialogs::Loading(TextId header, TextId body) {
    return ShowDialogLoading({GetString(header), GetString(body)});
}

void Dialogs::EndProgram() {
    RequestExit();
    throw ProgramEnded();
}

}  // namespace KelvaneData
