#pragma once

#include <filesystem>

namespace Builders {

/// The `7zz` program that is installed with Kelvane.
std::filesystem::path SevenZipProgram();

/// Puts it where the engine looks for it in that base folder.
void InstallSevenZip(const std::filesystem::path& baseDir);

}  // namespace Builders
