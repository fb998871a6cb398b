#pragma once

#include <deque>
#include <utility>

#include "KelvaneData/Workflow/Dialogs.h"

namespace ControllerDriver {

/// A user who answers each dialog a moment after it opens. Opening a dialog over another one is a std::logic_error.
class ScriptedDialogs : public KelvaneData::Dialogs {
public:
    /// The answers to the coming questions; yes once they are used up.
    std::deque<bool> Answers;
    /// What is typed into the coming input dialogs and chosen in the coming pickers; cancelled once it is used up.
    std::deque<QString> Inputs;
    std::deque<std::filesystem::path> Picks;
    /// Called while a dialog of any kind is up, with its body.
    std::function<void(const QString&)> WhileOpen;

    std::vector<KelvaneData::PickerRequest> Pickers;
    bool ExitRequested = false;

    /// The bodies of the messages and questions since the last call.
    std::vector<std::string> TakeMessages() { return std::exchange(m_messages, {}); }

    QCoro::Task<bool> ShowDialog(KelvaneData::DialogTexts texts) override;
    QCoro::Task<std::optional<QString>> ShowInputDialog(KelvaneData::DialogTexts texts) override;
    QCoro::Task<> ShowDialogLoading(KelvaneData::LoadingDialogTexts texts) override;
    QCoro::Task<> DialogClose() override;
    QCoro::Task<PickedPath> PickFile(KelvaneData::PickerRequest request) override;
    QCoro::Task<PickedPath> PickSaveFile(KelvaneData::PickerRequest request) override { return PickFile(request); }
    QCoro::Task<PickedPath> PickFolder(KelvaneData::PickerRequest request) override { return PickFile(request); }
    void RequestExit() override { ExitRequested = true; }

private:
    QCoro::Task<> Open(const QString& body);

    std::vector<std::string> m_messages;
    bool m_open = false;
};

}  // namespace ControllerDriver
