/*
 * Words the reasons why a package or one of its files cannot be read. LoadFailureText first tries
 * the reasons whose text names an entry, a path, a method or an element, and fills these in by
 * placeholder name. Reasons without such details, or whose details are empty, fall through to a
 * table of fixed texts. A reason found in neither place gets a general text.
 */
#include "KelvaneData/Workflow/FailureTexts.h"

#include <algorithm>
#include <map>

#include "KelvaneData/Localisation/Languages.h"
#include "KelvaneDataCore/Packages/LoadFailure.h"

using namespace KelvaneDataCore;

namespace KelvaneData {

using Languages::GetString;

QString UnreadMethodText(const std::string& method) {
    // A method made up of digits counts as unnamed: "99" gets the text for an unknown method,
    // while "BZip2" has letters and is treated as a name. An empty string also counts as unnamed,
    // since all_of holds for an empty range.
    const bool unnamed = std::ranges::all_of(method, [](char c) { return c >= '0' && c <= '9'; });
    return GetString(unnamed ? TextId::FailureUnknownMethod : TextId::FailureUnreadMethod,
                     {{"method", ToQString(method)}});
}

QString DamagedEntryText(const std::string& entry, bool checksumWrong) {
    return GetString(checksumWrong ? TextId::EntryChecksumWrong : TextId::EntryDamaged, {{"file", ToQString(entry)}});
}

QString LoadFailureText(const LoadFailure& failure) {
    // Damaged and UnsafePath are also cases of the switch below; their rows here serve failures
    // that carry no entry or path.
    static const std::map<LoadFailureReason, TextId> reasons{
        {LoadFailureReason::Damaged, TextId::FailureDamaged},
        {LoadFailureReason::UnsafePath, TextId::LoadFailureUnsafePath},
        {LoadFailureReason::Unreadable, TextId::LoadFailureUnreadable},
        {LoadFailureReason::Encrypted, TextId::FailureEncrypted},
        {LoadFailureReason::TooLargeToUnpack, TextId::FailureTooLargeToUnpack},
        {LoadFailureReason::NotXml, TextId::LoadFailureNotXml},
        {LoadFailureReason::NoDescription, TextId::LoadFailureNoDescription},
        {LoadFailureReason::OldFormat, TextId::LoadFailureOldFormat},
        {LoadFailureReason::SevenZipTooLong, TextId::LoadFailureSevenZipTooLong},
    };
    const QString entry = ToQString(failure.Entry);
    switch (failure.Reason) {
        case LoadFailureReason::UnreadMethod: return UnreadMethodText(failure.Method);
        case LoadFailureReason::Link: return GetString(TextId::LoadFailureLink, {{"file", entry}});
        case LoadFailureReason::Entities: return GetString(TextId::LoadFailureEntities, {{"file", entry}});
        // Part is what is missing and Element is the parent it is missing from; the attribute case
        // uses the two fields in the same way.
        case LoadFailureReason::MissingElement:
            return GetString(TextId::LoadFailureMissingElement,
                             {{"file", entry}, {"element", failure.Part}, {"parent", failure.Element}});
        case LoadFailureReason::MissingAttribute:
            return GetString(TextId::LoadFailureMissingAttribute,
                             {{"file", entry}, {"attribute", failure.Part}, {"parent", failure.Element}});
        // Without an OtherEntry the same name occurs twice; with one, two different names are
        // reported as alike, and the text shows both.
        case LoadFailureReason::DuplicateEntry:
            if (failure.OtherEntry.empty())
                return GetString(TextId::LoadFailureDuplicateEntry, {{"file", entry}});
            return GetString(TextId::LoadFailureAlikeEntries, {{"file", entry}, {"other", failure.OtherEntry}});
        case LoadFailureReason::Damaged:
            if (!failure.Entry.empty())
                return DamagedEntryText(failure.Entry, failure.ChecksumWrong);
            // Leaves the switch, not the function, so the table lookup below still finds the text
            // without a name.
            break;
        case LoadFailureReason::UnsafePath:
            if (!failure.Path.empty())
                return GetString(TextId::LoadFailureUnsafeNamedPath, {{"path", ToQString(failure.Path)}});
            break;
        default: break;
    }
    // A new reason that needs no details takes just a row in the table; until it has one, it is
    // shown with the general text.
    const auto reason = reasons.find(failure.Reason);
    return GetString(reason != reasons.end() ? reason->second : TextId::LoadFailureOther);
}

}  // namespace KelvaneData
