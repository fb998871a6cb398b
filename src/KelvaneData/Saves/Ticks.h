#pragma once

#include <QDateTime>
#include <cstdint>
#include <filesystem>

/// Saves archives count time in ticks: units of 100 ns since the year 1 began, on the local clock.
namespace KelvaneData::Ticks {

std::int64_t Now();
QDateTime ToDateTime(std::int64_t ticks);

std::int64_t LastWriteTime(const std::filesystem::path& file);
/// Sets the times of the last write and the last access.
void SetFileTimes(const std::filesystem::path& file, std::int64_t ticks);

}  // namespace KelvaneData::Ticks
