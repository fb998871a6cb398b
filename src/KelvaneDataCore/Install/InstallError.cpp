/*
 * Turns exceptions into the PackFailure that an install reports, and wraps one as the text and
 * data of an InstallError. FailureOf copies the failure out of an InstallError as it is; for other
 * errors it builds one, with ReasonOf choosing the reason from the exception's type or its system
 * error code. Such a new failure has no Package, so the caller has to add it, as ConcerningNamed
 * does.
 */
#include "KelvaneDataCore/Install/InstallError.h"

#include <system_error>

#include "KelvaneDataCore/Foundation/Errors.h"

namespace KelvaneDataCore {
namespace {

/// "Mod.a3 > m/a.bin: <detail>", as the log names a file of a package elsewhere.
std::string TextOf(const PackFailure& failure) {
    // Either part may be empty: with only a file the text is "m/a.bin: <detail>", with neither it
    // is the detail alone.
    std::string where = failure.Package;
    if (!failure.File.empty())
        where += (where.empty() ? "" : " > ") + failure.File;
    return where.empty() ? failure.Detail : where + ": " + failure.Detail;
}

FailureReason ReasonOf(const std::exception& error) {
    // An empty Method is what tells an encrypted entry from one whose compression method isn't
    // read.
    if (const auto* unreadable = dynamic_cast<const UnreadableEntryError*>(&error))
        return unreadable->Method.empty() ? FailureReason::Encrypted : FailureReason::UnreadMethod;
    if (dynamic_cast<const TooLargeToUnpackError*>(&error))
        return FailureReason::TooLargeToUnpack;
    if (dynamic_cast<const LinkEntryError*>(&error))
        return FailureReason::Link;
    if (dynamic_cast<const FormatError*>(&error))
        return FailureReason::Damaged;
    if (dynamic_cast<const UnsafePathError*>(&error))
        return FailureReason::NotAllowed;
    const auto* system = dynamic_cast<const std::system_error*>(&error);
    if (!system)
        return FailureReason::Other;
    // Comparing with std::errc goes by the portable condition, so the platform's own codes match
    // too. A used-up quota counts as a full disk.
    const std::error_code code = system->code();
    if (code == std::errc::no_space_on_device || code == std::errc{EDQUOT})
        return FailureReason::DiskFull;
    if (code == std::errc::read_only_file_system || code == std::errc::permission_denied ||
        code == std::errc::operation_not_permitted)
        return FailureReason::NotWritable;
    return FailureReason::Other;
}

}  // namespace

InstallError::InstallError(PackFailure failure) : std::runtime_error(TextOf(failure)), Failure(std::move(failure)) {}

PackFailure FailureOf(const std::exception& error) {
    if (const auto* install = dynamic_cast<const InstallError*>(&error))
        return install->Failure;
    const auto* unreadable = dynamic_cast<const UnreadableEntryError*>(&error);
    const auto* damaged = dynamic_cast<const DamagedEntryError*>(&error);
    const auto* link = dynamic_cast<const LinkEntryError*>(&error);
    return {.File = damaged ? damaged->Entry
                    : link  ? link->Entry
                            : "",
            .Reason = ReasonOf(error),
            .Detail = error.what(),
            .Method = unreadable ? unreadable->Method : "",
            .ChecksumWrong = damaged && damaged->ChecksumWrong};
}

// The DAT's file name replaces whatever file the error named. As an InstallError it passes through
// ConcerningNamed untouched, so the thread that meets it can't put its own package's file on it.
std::exception_ptr DatFailure(const std::exception& error, const File& dat) {
    PackFailure failure = FailureOf(error);
    failure.File = dat.Path().filename().string();
    return std::make_exception_ptr(InstallError(std::move(failure)));
}

}  // namespace KelvaneDataCore
