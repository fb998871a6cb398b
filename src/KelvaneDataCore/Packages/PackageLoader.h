#pragma once

#include "KelvaneDataCore/Foundation/LanguageRecords.h"
#include "KelvaneDataCore/Game/Game.h"
#include "KelvaneDataCore/Packages/PackageSecrets.h"
#include "KelvaneDataCore/Packages/PackageSet.h"

namespace KelvaneDataCore {

struct PackageLoadOptions {
    std::filesystem::path BaseDir;
    int PackagesThreads = 1;
    PackageSecrets Secrets;
    /// By package file name. Only while there is none at all do packages start as their DefaultInclude says.
    std::map<std::string, bool> SavedPackageSelections;
    /// By package file name, then option ID: the index of the selected value.
    std::map<std::string, std::map<std::string, int>> SavedOptionSelections;
    PackageTranslations Translations;
};

/// What one package file gave.
struct LoadedFile {
    std::vector<Package> Packages;
    std::vector<std::string> WrongGamePackageNames;
    std::optional<LoadFailure> Failure;
    /// Why the first descriptor that gives no package gave none.
    std::optional<LoadFailure> Skipped;
    /// Why a file that loaded without a failure gave no package at all.
    std::optional<LoadFailure> LeftOut;
};

/// Loads one package file as the list loads each, which logs what it meets; it lets no error escape.
LoadedFile LoadAndParsePackage(const PackageLoadData& loadData, const GameProfile& game,
                               const PackageLoadOptions& options);

/// Loads the game's packages folder, sorted by name, and verifies the selection. A file that cannot be loaded is
/// logged and named in the result, which does not depend on the number of threads.
PackageSet LoadPackagesC(const Game& game, const PackageLoadOptions& options);

}  // namespace KelvaneDataCore
