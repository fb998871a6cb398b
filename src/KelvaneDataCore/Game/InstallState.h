/*
 * Declares the marker by which a later run can tell whether an install was started, finished or
 * not recorded at all.
 */
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace KelvaneDataCore {

// Reader and writer both build their path from this name.
inline constexpr std::string_view InstallStateFileName = "KelvaneInstallState.bin";

/// How far the last install came.
enum class InstallState : std::uint32_t { None = 0, Started = 1, Finished = 2 };

InstallState ReadInstallState(const std::filesystem::path& gameRoot);
void WriteInstallState(const std::filesystem::path& gameRoot, InstallState state);

}  // namespace KelvaneDataCore
