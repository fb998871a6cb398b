#include "KelvaneDataCore/Foundation/Logging.h"

#include <array>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <mutex>

#include "KelvaneDataCore/Foundation/DurableFile.h"
#include "KelvaneDataCore/Foundation/Helpers.h"

namespace fs = std::filesystem;

namespace KelvaneDataCore::Logging {
namespace {

struct Log {
    std::mutex Lock;
    fs::path BaseDir = Helpers::BaseDir();
    bool ToConsole = true;
    fs::path Path;
    std::ofstream Stream;
};

Log& TheLog() {
    // Never destroyed: a worker may still log while the process ends.
    static Log* const log = new Log;
    return *log;
}

std::string Now(const char* format) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    std::array<char, 32> text{};
    return {text.data(), std::strftime(text.data(), text.size(), format, &local)};
}

/// A file of the logs folder, which is made on demand unless the base folder itself is missing.
fs::path InLogsFolder(const Log& log, std::string_view name) {
    std::error_code ignored;
    fs::create_directory(log.BaseDir / "logs", ignored);
    return log.BaseDir / "logs" / name;
}

fs::path ExceptionFile() {
    Log& log = TheLog();
    const std::scoped_lock lock(log.Lock);
    return InLogsFolder(log, "exception.log");
}

/// True when the line belongs on the console as well.
bool AppendToFile(const std::string& line) {
    Log& log = TheLog();
    const std::scoped_lock lock(log.Lock);
    if (!log.Stream.is_open()) {
        const fs::path path = InLogsFolder(log, Now("%Y-%m-%d.log"));
        log.Stream.open(path, std::ios::app | std::ios::binary);
        if (log.Stream.is_open())
            log.Path = path;
    }
    log.Stream.clear();  // a disk that was full may have room again
    log.Stream << line << std::flush;
    return log.ToConsole;
}

}  // namespace

void Write(std::string_view text) {
    const std::string line = Now("%H:%M:%S -> ").append(text).append("\n");
    if (AppendToFile(line)) {
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fflush(stdout);
    }
}

void WriteCaught(std::string_view context, const std::exception& error) {
    Write(std::string(context).append(ExceptionNote).append(error.what()));
}

fs::path LogFile() {
    Log& log = TheLog();
    const std::scoped_lock lock(log.Lock);
    return log.Path;
}

void WriteException(std::string_view text) {
    try {
        ReplaceFile(ExceptionFile(), AsBytes(text));
    } catch (const std::exception& error) {
        WriteCaught("Error when writing the exception log!", error);
    }
}

std::string ReadException() {
    try {
        return std::string(AsText(ReadAllBytes(ExceptionFile())));
    } catch (const std::exception&) {
        return {};
    }
}

void Redirect(const fs::path& baseDir) {
    Log& log = TheLog();
    const std::scoped_lock lock(log.Lock);
    log.BaseDir = baseDir;
    log.ToConsole = false;
    log.Path.clear();
    log.Stream.close();
}

}  // namespace KelvaneDataCore::Logging
