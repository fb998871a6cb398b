#pragma once

#include <QString>
#include <QStringList>
#include <filesystem>
#include <functional>
#include <optional>

#include "KelvaneData/Localisation/Languages.h"
#include "KelvaneData/Workflow/Tasks.h"

namespace KelvaneData {

class Activity;

struct DialogTexts {
    QString Header;
    QString Body;
    QString OkText;
    QString SecondText;  ///< empty for a dialog without a second button
};

struct LoadingDialogTexts {
    QString Header;
    QString Body;
    QString CancelText;  ///< empty for a dialog that cannot be cancelled
    QString HeaderAfterCancel;
    QString BodyAfterCancel;
};

struct PickerRequest {
    QString Title;  ///< empty for the window's own title
    QString FilterName;
    QString FilterPattern;
    std::filesystem::path StartFolder;  ///< empty for the player's home
    std::filesystem::path Chosen;       ///< the name of an entry of the start folder to choose at once, or empty
    QString SuggestedName;
    QString AcceptText;  ///< empty for the picker's own
};

/// Lines for a message, each cut to a length that a dialog shows well, and those past the last that fits summed up.
QString DialogList(const QStringList& lines);

/// All that the controller asks of the user. A window implements it; a test answers from a script.
class Dialogs {
public:
    /// Nothing when the user cancelled.
    using PickedPath = std::optional<std::filesystem::path>;

    virtual ~Dialogs() = default;

    /// Completes once the dialog is closed: true when that was with OK.
    virtual QCoro::Task<bool> ShowDialog(DialogTexts texts) = 0;
    /// Completes with the typed text, or with nothing when it was not confirmed.
    virtual QCoro::Task<std::optional<QString>> ShowInputDialog(DialogTexts texts) = 0;
    /// Completes once the dialog is up. It stays until DialogClose.
    virtual QCoro::Task<> ShowDialogLoading(LoadingDialogTexts texts) = 0;
    /// Completes once the dialog is closed. A dialog shown straight after it takes its place without the window
    /// showing between the two.
    virtual QCoro::Task<> DialogClose() = 0;

    virtual QCoro::Task<PickedPath> PickFile(PickerRequest request) = 0;
    virtual QCoro::Task<PickedPath> PickSaveFile(PickerRequest request) = 0;
    virtual QCoro::Task<PickedPath> PickFolder(PickerRequest request) = 0;

    /// Ends the program with exit code 0 and without the closing sequence. It may return.
    virtual void RequestExit() = 0;

    /// A dialog with only an OK button.
    QCoro::Task<bool> Message(TextId header, TextId body);
    QCoro::Task<bool> Message(TextId header, TextId body, const LangRepl& replacements);
    QCoro::Task<bool> Message(const QString& header, const QString& body);

    /// A question: true for yes.
    QCoro::Task<bool> Confirm(TextId header, TextId body);
    QCoro::Task<bool> Confirm(TextId header, TextId body, const LangRepl& replacements);
    QCoro::Task<bool> Confirm(const QString& header, const QString& body);

    /// Asks for a text; nothing when the user cancelled.
    QCoro::Task<std::optional<QString>> Input(TextId header, const QString& body, TextId okText);

    /// A loading dialog that cannot be cancelled.
    QCoro::Task<> Loading(TextId header, TextId body);

    /// Runs `work` on a worker behind a loading dialog, which is closed again whether or not it throws.
    QCoro::Task<> WhileLoading(TextId header, TextId body, Activity& activity, std::function<void()> work);

    /// Requests the exit and unwinds the calling flow with ProgramEnded.
    [[noreturn]] void EndProgram();
};

}  // namespace KelvaneData
