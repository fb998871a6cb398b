#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace KelvaneDataCore {

inline constexpr std::string_view Title = "Vantrel Kelvane";
inline constexpr std::string_view BuildVersion = "20240330-1400";
inline constexpr std::string_view Codename = "I don't need you, you need me";

inline constexpr std::string_view BinFolder = "bin";
inline constexpr std::string_view DataFileName = "Kelvane.bin";
inline constexpr std::string_view LzoLibraryName = "liblzo2.so";

}  // namespace KelvaneDataCore

namespace KelvaneDataCore::Helpers {

/// The folder that holds the running program's `bin` folder.
const std::filesystem::path& BaseDir();

/// What is missing from the installation in `baseDir`, in the words to print; nothing when it is complete.
std::optional<std::string> VerifyStruct(const std::filesystem::path& baseDir);

inline constexpr std::size_t RandomStringLength = 40;

/// RandomStringLength random letters and digits.
std::string RandomString();

/// Whole kilobytes in decimal.
std::string ShowSizekB(std::uint64_t byteCount);

/// The files directly in `folder` that have one of the extensions (with the dot, case-sensitive), by name.
std::vector<std::filesystem::path> GetFilesByExtensions(const std::filesystem::path& folder,
                                                        const std::vector<std::string_view>& extensions);

/// The files in `folder` and all its sub-folders whose names end in `suffix` (in any case), by path.
std::vector<std::filesystem::path> FindFilesBelow(const std::filesystem::path& folder, std::string_view suffix);

}  // namespace KelvaneDataCore::Helpers
