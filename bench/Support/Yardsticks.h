#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "KelvaneDataCore/Foundation/Bytes.h"

namespace Bench {

/// The package of the install figures: 1 GiB in 20,000 deflated files of one zip.
namespace ManyFiles {

inline constexpr std::size_t Count = 20'000;

/// Writes it with a descriptor that names the package `name`.
void Write(const std::filesystem::path& file, const std::string& name);

/// Its files one after another: what an install of it writes.
KelvaneDataCore::Bytes Unpacked();

}  // namespace ManyFiles

/// The time in which `command` writes `file` into a new file of `folder`, flushed to the disk as an install is, at
/// best in that many runs.
double SecondsToCopy(const std::string& command, const std::filesystem::path& file, const std::filesystem::path& folder,
                     int runs);

/// The time in which the program itself writes `content` into a new file of `folder` and flushes it to the disk, at
/// best in that many runs: how fast the disk takes the bytes that an install writes.
double SecondsToWrite(KelvaneDataCore::ByteView content, const std::filesystem::path& folder, int runs);

/// The most memory that `command`, run by the shell, held at once, in MiB.
double PeakMebibytesOf(const std::string& command);

/// Gives back to the system what the allocator keeps free, and starts the peak of this process's memory (VmHWM)
/// again from what is resident now.
void StartPeakAgain();

/// The most memory that any program started by this process held at once while `work` ran, in MiB, as sampled every
/// few milliseconds.
double PeakMebibytesOfChildren(const std::function<void()>& work);

/// A figure of this process's memory that the kernel tells in /proc/self/status, such as "VmHWM:", in KiB.
double StatusKilobytes(std::string_view field);

}  // namespace Bench
