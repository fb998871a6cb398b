#pragma once

#include <exception>
#include <stdexcept>

#include "KelvaneDataCore/Foundation/Errors.h"
#include "KelvaneDataCore/Foundation/File.h"
#include "KelvaneDataCore/Foundation/Text.h"
#include "KelvaneDataCore/Game/Game.h"
#include "KelvaneDataCore/Install/PackOutcome.h"
#include "KelvaneDataCore/Packages/Package.h"

namespace KelvaneDataCore {

/// An error of an install that knows which package and file it concerns.
class InstallError : public std::runtime_error {
public:
    explicit InstallError(PackFailure failure);

    const PackFailure Failure;
};

/// An install refused for a disk that lacks room, before it wrote anything.
class NoRoomError : public InstallError {
public:
    NoRoomError(PackFailure failure, DiskShortage shortage) : InstallError(std::move(failure)), Shortage(shortage) {}

    const DiskShortage Shortage;
};

/// What the player can be told of any error.
PackFailure FailureOf(const std::exception& error);

/// A failure in writing a DAT, kept for whichever thread meets it next: that one may be unpacking any package's file,
/// and the failure is the DAT's own.
std::exception_ptr DatFailure(const std::exception& error, const File& dat);

/// Runs `work`, and has any error it throws name the package and the file that `name()` gives (or the damaged file or
/// the link of the package that it met), unless a closer one has named them already. The name is made only when there
/// is an error to tell of.
template <class Name, class Work>
auto ConcerningNamed(const std::string& package, Name name, Work work) {
    try {
        return work();
    } catch (const InstallError&) {
        throw;
    } catch (const std::exception& error) {
        PackFailure failure = FailureOf(error);
        failure.Package = package;
        // The damaged file may lie before the one that was read, and a link be found by its bare name; the file read is
        // named as its descriptor spells it.
        if (std::string named = name(); failure.File.empty() || IsSamePath(failure.File, named))
            failure.File = std::move(named);
        failure.Detail = WithoutNames(std::move(failure.Detail), {failure.Package, failure.File});
        throw InstallError(std::move(failure));
    }
}

/// As ConcerningNamed, with the file's name as it is.
template <class Work>
auto Concerning(const std::string& package, const std::string& file, Work work) {
    return ConcerningNamed(
        package, [&] { return file; }, work);
}

/// As Concerning, for a file of the game at `path` (relative to its root, as the package writes it), named as the game
/// spells it where it exists and as the package does beyond.
template <class Work>
auto Concerning(const std::string& package, const Game& game, std::string_view path, Work work) {
    return ConcerningNamed(
        package, [&] { return game.Spelled(path); }, work);
}

/// As Concerning, for reading a file of a package.
template <class Work>
auto Concerning(const PackageFile& file, Work work) {
    return ConcerningNamed(
        file.Internal_ParentPackage->LoadData.FileName, [&] { return ReplaceAll(file.SpelledSource, "\\", "/"); },
        work);
}

}  // namespace KelvaneDataCore
