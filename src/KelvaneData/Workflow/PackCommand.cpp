#include "KelvaneData/Workflow/PackCommand.h"

#include <QScopedValueRollback>
#include <map>

#include "KelvaneData/Settings/SettingsValues.h"
#include "KelvaneData/Workflow/Activity.h"
#include "KelvaneData/Workflow/Dialogs.h"
#include "KelvaneData/Workflow/FailureTexts.h"
#include "KelvaneData/Workflow/GameCheck.h"
#include "KelvaneDataCore/CoreClass.h"
#include "KelvaneDataCore/Foundation/Text.h"

using namespace KelvaneDataCore;

namespace KelvaneData {
namespace {

using Languages::GetString;

LoadingDialogTexts PackingTexts() {
    return {GetString(TextId::PackingTitle), GetString(TextId::Packing), GetString(TextId::CancelPacking),
            GetString(TextId::CancellingTitle), GetString(TextId::Cancelling)};
}

/// "504 KB", "1530 MiB", "12 GiB": whole numbers, which read alike in every language. A need is rounded up, room
/// down, so that a need that does not fit never reads as one that does.
QString DataSize(std::uint64_t bytes, bool roundUp) {
    std::uint64_t unit = 1 << 10;
    QString name = "KB";
    for (const char* larger : {"MiB", "GiB", "TiB", "PiB"}) {
        if (bytes < 10'000 * unit)
            break;
        unit *= 1024;
        name = larger;
    }
    return QString::number((bytes + (roundUp ? unit - 1 : 0)) / unit) + " " + name;
}

/// "big.a3: the selected packages need 4 TiB on the disk of /games/Vantrel 5/data_final/pc, which has 61 GiB free",
/// and what the player can do about it. A disk may get only what no package brings, such as the records and credits.
std::pair<TextId, LangRepl> NoRoomMessage(const PackFailure& failure, const DiskShortage& shortage) {
    const bool byPackage = !failure.Package.empty();
    const QString reason = GetString(byPackage ? TextId::FailureNoRoom : TextId::FailureNoRoomWithoutPackage,
                                     {{"needed", DataSize(shortage.Needed, true)},
                                      {"free", DataSize(shortage.Free, false)},
                                      {"folder", ToQString(failure.File)}});
    if (!byPackage)
        return {TextId::PackRefusedNoRoomWithoutPackage, {{"failure", reason}}};
    return {TextId::PackRefusedNoRoom, {{"failure", ToQString(failure.Package) + ": " + reason}}};
}

/// "broken.a3: m/a.bin: it is encrypted", and what the player can do about it.
std::pair<TextId, LangRepl> FailureMessage(const PackOutcome& outcome) {
    const PackFailure& failure = outcome.Failure;
    if (failure.Reason == FailureReason::NoRoom)
        return NoRoomMessage(failure, outcome.Shortage);
    static const std::map<FailureReason, TextId> reasons{
        {FailureReason::Damaged, TextId::FailureDamaged},
        {FailureReason::DiskFull, TextId::FailureDiskFull},
        {FailureReason::NotWritable, TextId::FailureNotWritable},
        {FailureReason::MissingFile, TextId::FailureMissingFile},
        {FailureReason::NotAllowed, TextId::FailureNotAllowed},
        {FailureReason::PackageGone, TextId::FailurePackageGone},
        {FailureReason::PackageChanged, TextId::FailurePackageChanged},
        {FailureReason::Encrypted, TextId::FailureEncrypted},
        {FailureReason::UnreadMethod, TextId::FailureUnreadMethod},
        {FailureReason::TooLargeToUnpack, TextId::FailureTooLargeToUnpack},
        {FailureReason::Link, TextId::LoadFailureLink},
    };
    // "broken.a3: m/a.bin is damaged (its checksum does not match)", each named once.
    const bool damagedFile = failure.Reason == FailureReason::Damaged && failure.ChecksumWrong && !failure.File.empty();
    const bool namedInReason = damagedFile || failure.Reason == FailureReason::Link;
    QStringList parts;
    for (const std::string& part : {failure.Package, namedInReason ? std::string() : failure.File}) {
        if (!part.empty())
            parts.append(ToQString(part));
    }
    const auto reason = reasons.find(failure.Reason);
    if (failure.Reason == FailureReason::UnreadMethod) {
        parts.append(UnreadMethodText(failure.Method));
    } else if (damagedFile) {
        parts.append(DamagedEntryText(failure.File, true));
    } else if (failure.Reason == FailureReason::Link) {
        parts.append(GetString(TextId::LoadFailureLink, {{"file", ToQString(failure.File)}}));
    } else {
        parts.append(reason != reasons.end() ? GetString(reason->second) : ToQString(failure.Detail));
    }

    const bool onTheDisk = failure.Reason == FailureReason::DiskFull || failure.Reason == FailureReason::NotWritable;
    const bool byPackage = !onTheDisk && reason != reasons.end();
    // A sound copy of a package that writes where none may would write there all the same.
    const bool notAllowed = failure.Reason == FailureReason::NotAllowed;
    const TextId advice = !outcome.GameChanged ? (notAllowed  ? TextId::PackRefusedNotAllowed
                                                  : byPackage ? TextId::PackRefused
                                                              : TextId::PackRefusedOtherwise)
                          : onTheDisk          ? TextId::PackFailed
                          : notAllowed         ? TextId::PackFailedNotAllowed
                          : byPackage          ? TextId::PackFailedByPackage
                                               : TextId::PackFailedOtherwise;
    return {advice, {{"failure", parts.join(": ")}}};
}

/// "Mod.a3: a.xbt, b/c.xbt", a line for each package.
QString MissingFilesList(const std::vector<MissingFile>& files) {
    QStringList lines;
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (i == 0 || files[i].Package != files[i - 1].Package)
            lines.append(ToQString(files[i].Package) + ": " + ToQString(files[i].File));
        else
            lines.last() += ", " + ToQString(files[i].File);
    }
    return DialogList(lines);
}

/// Nothing for a selection that did not pass its check, which the list shows already.
std::optional<QCoro::Task<bool>> ShowOutcome(const PackOutcome& outcome, Dialogs& dialogs) {
    switch (outcome.Result) {
        case PackResult::Installed:
            if (outcome.MissingFiles.empty())
                return dialogs.Message(TextId::PackedTitle, TextId::Packed);
            return dialogs.Message(TextId::PackedTitle, TextId::PackedWithMissingFiles,
                                   {{"missing", MissingFilesList(outcome.MissingFiles)}});
        case PackResult::Cancelled: return dialogs.Message(TextId::PackCancelledTitle, TextId::PackCancelled);
        case PackResult::Failed: {
            const auto [text, failure] = FailureMessage(outcome);
            return dialogs.Message(TextId::ErrorTitle, text, failure);
        }
        case PackResult::DuplicateId:
            return dialogs.Message(TextId::DuplicateIdsTitle, TextId::DuplicateIds,
                                   {{"packages", Join(outcome.DuplicateIdPackages, ", ")}});
        case PackResult::ReplaceFailed:
            return dialogs.Message(TextId::ErrorTitle, TextId::ReplaceFailed,
                                   {{"package", outcome.LastFailure->Package}, {"file", outcome.LastFailure->File}});
        case PackResult::SelectionNotVerified: break;
    }
    return std::nullopt;
}

}  // namespace

QCoro::Task<> PackCommand::Pack() {
    if (m_activity.IsBusy())
        co_return;
    const Activity::Scope busy(m_activity);

    const std::vector<std::string> archives = m_core.GetDATEditList();
    const bool verified = co_await m_check.VerifyPatchFiles(archives);
    if (!verified)
        co_return;

    m_core.CancelRequested.Clear();
    // The install begins as the loading dialog opens, not once it has shown for its least time: the dialog stays
    // that long all the same.
    auto shown = m_dialogs.ShowDialogLoading(PackingTexts());
    PackOutcome outcome;
    {
        const QScopedValueRollback installing(m_installing, true);
        auto packing = m_activity.OnWorker([this, credits = m_settings.PackCredits] { return m_core.Pack(credits); });
        outcome = co_await packing;
    }
    co_await shown;
    co_await m_dialogs.DialogClose();

    if (auto message = ShowOutcome(outcome, m_dialogs))
        co_await *message;
}

}  // namespace KelvaneData
