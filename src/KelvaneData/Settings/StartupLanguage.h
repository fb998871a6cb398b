#pragma once

#include <filesystem>
#include <string>

namespace KelvaneData {

/// The language that a settings file names, as it is spelt there; empty when it names none or cannot be read.
std::string StoredLanguage(const std::filesystem::path& settingsFile);

/// Loads the launcher's language: that of the oldest edition that has a settings file, or else English.
void StartupWndLang(const std::filesystem::path& baseDir);

}  // namespace KelvaneData
