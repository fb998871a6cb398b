/*
 * Links the configured 7zz program into a base folder instead of copying it.
 */
#include "Builders/SevenZip.h"

#include "KelvaneDataCore/Foundation/Helpers.h"

namespace fs = std::filesystem;

namespace Builders {

fs::path SevenZipProgram() {
    return SEVEN_ZIP_PROGRAM;
}

void InstallSevenZip(const fs::path& baseDir) {
    fs::create_directories(baseDir / KelvaneDataCore::BinFolder);
    // Throws if the link exists already, so each base folder can be set up once.
    fs::create_symlink(SevenZipProgram(), baseDir / KelvaneDataCore::BinFolder / "7zz");
}

}  // namespace Builders
