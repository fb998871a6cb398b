/*
 * Moves .bin files with the edition's prefix one at a time from the base folder to the packages
 * folder, with one try block around the whole function.
 */
#include "KelvaneDataCore/Packages/MoveBINModpacks.h"

#include "KelvaneDataCore/Foundation/DurableFile.h"
#include "KelvaneDataCore/Foundation/Helpers.h"
#include "KelvaneDataCore/Foundation/Logging.h"

namespace fs = std::filesystem;

namespace KelvaneDataCore {

void MoveBINModpacks(const fs::path& baseDir, const GameProfile& profile) try {
    const fs::path packagesFolder = baseDir / profile.PackagesFolder();
    if (!fs::is_directory(packagesFolder))
        return;
    for (const fs::path& file : Helpers::GetFilesByExtensions(baseDir, {".bin"})) {
        if (!file.filename().native().starts_with(profile.ModPackPrefix()))
            continue;
        const fs::path target = packagesFolder / file.filename();
        // A name that is already taken ends the loop, not just this file's turn; files moved
        // before it stay moved.
        if (fs::exists(target))
            throw std::runtime_error(target.string() + " already exists.");
        MoveFile(file, target);
    }
} catch (const std::exception& error) {
    Logging::WriteCaught("", error);
}

}  // namespace KelvaneDataCore
