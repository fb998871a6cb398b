/*
 * Turns a caught exception into the record that says why a package was left out. LoadFailure::Of
 * tests the error's dynamic type several times: ReasonOf picks the reason, EntryOf picks the file
 * concerned, and the casts in Of itself collect the details. A detail whose exception type does
 * not match stays empty or false, so each reason comes with just the fields that belong to it.
 */
#include "KelvaneDataCore/Packages/LoadFailure.h"

#include <system_error>

#include "KelvaneDataCore/Foundation/Errors.h"

namespace KelvaneDataCore {
namespace {

// The first matching type wins. A type derived from another one tested here must therefore stand
// before its base, or the base's more general reason would hide the exact one.
LoadFailureReason ReasonOf(const std::exception& error) {
    // One exception type covers two reasons: an empty Method means Encrypted, while any text in it
    // means UnreadMethod.
    if (const auto* unreadable = dynamic_cast<const UnreadableEntryError*>(&error))
        return unreadable->Method.empty() ? LoadFailureReason::Encrypted : LoadFailureReason::UnreadMethod;
    if (dynamic_cast<const TooLargeToUnpackError*>(&error))
        return LoadFailureReason::TooLargeToUnpack;
    if (dynamic_cast<const DeclaredEntitiesError*>(&error))
        return LoadFailureReason::Entities;
    if (dynamic_cast<const NotXmlError*>(&error))
        return LoadFailureReason::NotXml;
    if (dynamic_cast<const LinkEntryError*>(&error))
        return LoadFailureReason::Link;
    if (const auto* missing = dynamic_cast<const MissingPartError*>(&error))
        return missing->IsAttribute ? LoadFailureReason::MissingAttribute : LoadFailureReason::MissingElement;
    if (dynamic_cast<const DuplicateEntryError*>(&error))
        return LoadFailureReason::DuplicateEntry;
    if (dynamic_cast<const FormatError*>(&error))
        return LoadFailureReason::Damaged;
    if (dynamic_cast<const UnsafePathError*>(&error))
        return LoadFailureReason::UnsafePath;
    // This takes in std::filesystem::filesystem_error and std::ios_base::failure too, since the
    // standard derives both from std::system_error.
    if (dynamic_cast<const std::system_error*>(&error))
        return LoadFailureReason::Unreadable;
    return LoadFailureReason::Other;
}

/// The file of the package that the error is about, where it names one.
std::string EntryOf(const std::exception& error) {
    if (const auto* damaged = dynamic_cast<const DamagedEntryError*>(&error))
        return damaged->Entry;
    if (const auto* link = dynamic_cast<const LinkEntryError*>(&error))
        return link->Entry;
    if (const auto* entities = dynamic_cast<const DeclaredEntitiesError*>(&error))
        return entities->File;
    if (const auto* missing = dynamic_cast<const MissingPartError*>(&error))
        return missing->File;
    if (const auto* duplicate = dynamic_cast<const DuplicateEntryError*>(&error))
        return duplicate->Entry;
    // The error is none of the types above, so Entry stays empty. An unsafe path is reported
    // through LoadFailure's Path instead.
    return {};
}

}  // namespace

LoadFailure LoadFailure::Of(std::string fileName, const std::exception& error) {
    // Must come before the return, which moves fileName into the result and would leave nothing
    // here to take out of the text.
    std::string detail = WithoutNames(error.what(), {fileName});
    const auto* unreadable = dynamic_cast<const UnreadableEntryError*>(&error);
    const auto* unsafe = dynamic_cast<const UnsafePathError*>(&error);
    const auto* damaged = dynamic_cast<const DamagedEntryError*>(&error);
    const auto* missing = dynamic_cast<const MissingPartError*>(&error);
    const auto* duplicate = dynamic_cast<const DuplicateEntryError*>(&error);
    // The values are matched to LoadFailure's members by position, so a member that is added or
    // moved there needs the same change here. Neighbouring strings would otherwise change places
    // without an error from the compiler.
    return {std::move(fileName),
            ReasonOf(error),
            std::move(detail),
            unreadable ? unreadable->Method : "",
            unsafe ? unsafe->Path : "",
            EntryOf(error),
            damaged && damaged->ChecksumWrong,
            missing ? missing->Element : "",
            missing ? missing->Part : "",
            duplicate ? duplicate->Other : ""};
}

// Keeps the order of the failures and any repeated names.
std::vector<std::string> FileNamesOf(const std::vector<LoadFailure>& failures) {
    std::vector<std::string> names;
    names.reserve(failures.size());
    for (const LoadFailure& failure : failures)
        names.push_back(failure.FileName);
    return names;
}

}  // namespace KelvaneDataCore
