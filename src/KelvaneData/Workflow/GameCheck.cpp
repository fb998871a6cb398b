/*
 * Checks write access and the state of the game's files, and tells the user about a failure. Both
 * checks run on a worker while the calling coroutine waits. A failed verification is looked up in
 * a table that gives the message and what follows it: nothing more, dropping the record of
 * installed packages, or dropping it and ending the program.
 */
#include "KelvaneData/Workflow/GameCheck.h"

#include <algorithm>

#include "KelvaneData/Workflow/Activity.h"
#include "KelvaneData/Workflow/Dialogs.h"
#include "KelvaneData/Workflow/ProfileTexts.h"
#include "KelvaneDataCore/CoreClass.h"
#include "KelvaneDataCore/Foundation/Logging.h"
#include "KelvaneDataCore/Game/GameVerification.h"
#include "KelvaneDataCore/Game/WritePermission.h"
#include "KelvaneDataCore/Packages/InstalledPackages.h"

using namespace KelvaneDataCore;

namespace KelvaneData {
namespace {

struct Failure {
    enum class Effect { None, DropsRecord, DropsRecordAndEnds };

    GameStatus Status;
    TextId Title;
    TextId Text;
    // Rows that name no effect drop the record, so a status that says nothing about the installed
    // packages must ask for None explicitly.
    Effect Then = Effect::DropsRecord;
};

// The lookup below takes its match without testing for a miss, so each status other than Good that
// the verification can return needs a row here.
constexpr Failure Failures[] = {
    {GameStatus::UnsupportedBinary, TextId::UnsupportedVersionTitle, TextId::UnsupportedVersion},
    {GameStatus::NoExecutable, TextId::GameNotFoundTitle, TextId::ChooseGameExe},
    {GameStatus::ArchiveMismatch, TextId::GameFilesTitle, TextId::ArchiveModified},
    {GameStatus::DigestFailed, TextId::GameFilesTitle, TextId::DigestFailed, Failure::Effect::DropsRecordAndEnds},
    {GameStatus::SizeMismatch, TextId::GameFilesTitle, TextId::GameUpdated, Failure::Effect::DropsRecordAndEnds},
    {GameStatus::ForeignBackup, TextId::GameFilesTitle, TextId::BackupMismatch},
    {GameStatus::CheckFailed, TextId::GameFilesTitle, TextId::ArchiveCheckFailed},
    {GameStatus::DatMismatch, TextId::GameFilesTitle, TextId::DatMismatch},
    {GameStatus::IncompletePair, TextId::GameFilesTitle, TextId::GameFilesMissing},
    {GameStatus::WrongPath, TextId::GameNotFoundTitle, TextId::ChooseGameExe, Failure::Effect::None},
    {GameStatus::NotWritable, TextId::NoAccessTitle, TextId::NoAccess, Failure::Effect::None},
    {GameStatus::NoDataFolder, TextId::GameFilesTitle, TextId::GameFilesMissing},
};

// A failed deletion is logged and goes no further, so the user still gets the message about the
// game's files.
void DropInstalledRecord(const Game& game) {
    try {
        InstalledPackages::Delete(game);
    } catch (const std::exception& error) {
        Logging::WriteCaught("Error when deleting the list of installed packages!", error);
    }
}

}  // namespace

QCoro::Task<bool> GameCheck::WritePermission() {
    auto test = m_activity.OnWorker([this] { return WritePermissionA(m_core.Game); });
    const bool writable = co_await test;
    if (!writable)
        co_await m_dialogs.Message(TextId::NoAccessTitle, TextId::NoAccess);
    co_return writable;
}

QCoro::Task<bool> GameCheck::VerifyPatchFiles() {
    // The overload called here is a coroutine that holds its argument by reference across
    // suspensions. A local vector would be gone once this function returned its task; the static
    // one stays.
    static const std::vector<std::string> none;
    return VerifyPatchFiles(none);
}

// The caller must keep `extraArchives` alive until the task completes, because the worker reads it
// through the reference.
QCoro::Task<bool> GameCheck::VerifyPatchFiles(const std::vector<std::string>& extraArchives) {
    GameStatus status = GameStatus::CheckFailed;
    // The lambda writes to `status` in this coroutine's frame, so the result may be read only
    // after the await below.
    auto check = m_dialogs.WhileLoading(TextId::VerifyingTitle, TextId::Verifying, m_activity,
                                        [&] { status = m_core.VerifyPatchFiles(extraArchives); });
    co_await check;
    if (status == GameStatus::Good)
        co_return true;

    const Failure& failure = *std::ranges::find(Failures, status, &Failure::Status);
    // This comes before the message and before EndProgram, which throws: placed after them, it
    // would be skipped when the program ends.
    if (failure.Then != Failure::Effect::None)
        DropInstalledRecord(m_core.Game);
    LangRepl game = ProfileTexts(m_core.Game.Profile);
    game.emplace_back("folder", ToQString(m_core.Game.DataFolder()));  // where the missing files were looked for
    co_await m_dialogs.Message(failure.Title, failure.Text, game);
    if (failure.Then == Failure::Effect::DropsRecordAndEnds)
        m_dialogs.EndProgram();
    co_return false;
}

}  // namespace KelvaneData
