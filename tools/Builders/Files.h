#pragma once

#include <filesystem>
#include <string>

#include "KelvaneDataCore/Foundation/Bytes.h"

namespace Builders {

/// Writes a file and the folders on its way. Not durable, and so a good deal faster than the engine's writes.
void WriteFile(const std::filesystem::path& path, std::string_view content);
void WriteFile(const std::filesystem::path& path, KelvaneDataCore::ByteView content);

std::string ReadText(const std::filesystem::path& path);

/// Bytes that look random but depend only on `seed`.
KelvaneDataCore::Bytes Noise(std::size_t size, std::uint64_t seed);

/// Like Noise, but deflating to about half its size, as game data does.
KelvaneDataCore::Bytes CompressibleNoise(std::size_t size, std::uint64_t seed);

}  // namespace Builders
