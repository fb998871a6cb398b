#pragma once

#include <exception>
#include <stdexcept>

#include "KelvaneDataCore/Foundation/File.h"
#include "KelvaneDataCore/Foundation/Text.h"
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

/// Runs `work`, and has any error it throws name the package and the file, unless a closer one has named them already.
template <class Work>
auto Concerning(const std::string& package, const std::string& file, Work work) {
    try {
        return work();
    } catch (const InstallError&) {
        throw;
    } catch (const std::exception& error) {
        PackFailure failure = FailureOf(error);
        failure.Package = package;
        failure.File = file;
        throw InstallError(std::move(failure));
    }
}

/// As Concerning, for reading a file of a package.
template <class Work>
auto Concerning(const PackageFile& file, Work work) {
    return Concerning(file.Internal_ParentPackage->LoadData.FileName, ReplaceAll(file.Source, "\\", "/"), work);
}

}  // namespace KelvaneDataCore
