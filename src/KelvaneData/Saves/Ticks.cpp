/*
 * Converts between the system's clock, which counts from 1970 in UTC, and ticks that hold local
 * wall-clock time. Reading the clock or a file goes through FromSystemTime, showing a date or
 * setting a file's times through ToSystemTime, so a change to one needs its counterpart in the
 * other.
 */
#include "KelvaneData/Saves/Ticks.h"

#include <ctime>

#include <fcntl.h>
#include <sys/stat.h>

#include "KelvaneDataCore/Foundation/File.h"

using namespace KelvaneDataCore;

namespace KelvaneData::Ticks {
namespace {

constexpr std::int64_t PerSecond = 10'000'000;
constexpr std::int64_t NanosecondsEach = 100;
constexpr std::int64_t SecondsBefore1970 = 62'135'596'800;

std::int64_t FromSystemTime(const timespec& time) {
    std::tm local{};
    localtime_r(&time.tv_sec, &local);
    // With an offset of 3600, the start of 1970 in UTC gives (0 + 3600 + 62135596800) * 10000000 =
    // 621356004000000000.
    return (time.tv_sec + local.tm_gmtoff + SecondsBefore1970) * PerSecond + time.tv_nsec / NanosecondsEach;
}

timespec ToSystemTime(std::int64_t ticks) {
    const std::time_t onTheClock = ticks / PerSecond - SecondsBefore1970;
    std::tm local{};
    // gmtime_r only splits the count into calendar fields; mktime then reads those as local time.
    gmtime_r(&onTheClock, &local);
    // Lets mktime work out whether summer time applied on that date.
    local.tm_isdst = -1;
    return {.tv_sec = std::mktime(&local), .tv_nsec = ticks % PerSecond * NanosecondsEach};
}

}  // namespace

std::int64_t Now() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return FromSystemTime(now);
}

QDateTime ToDateTime(std::int64_t ticks) {
    return QDateTime::fromSecsSinceEpoch(ToSystemTime(ticks).tv_sec);
}

std::int64_t LastWriteTime(const std::filesystem::path& file) {
    struct stat status {};
    if (stat(file.c_str(), &status) != 0)
        ThrowFileError("read", file);
    return FromSystemTime(status.st_mtim);
}

void SetFileTimes(const std::filesystem::path& file, std::int64_t ticks) {
    const timespec times[] = {ToSystemTime(ticks), ToSystemTime(ticks)};
    if (utimensat(AT_FDCWD, file.c_str(), times, 0) != 0)
        ThrowFileError("set the time of", file);
}

}  // namespace KelvaneData::Ticks
