#include "KelvaneDataCore/Foundation/Logging.h"

#include <array>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <optional>

#include "KelvaneDataCore/Foundation/DurableFile.h"
#include "KelvaneDataCore/Foundation/Folder.h"
#include "KelvaneDataCore/Foundation/Helpers.h"

namespace fs = std::filesystem;

namespace KelvaneDataCore::Logging {
namespace {

struct Log {
    std::mutex Lock;
    fs::path BaseDir = Helpers::BaseDir();
    bool ToConsole = true;
    std::optional<File> Stream;
    /// No log file could be opened, and none is tried again.
    bool ConsoleOnly = false;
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

/// The logs folder, which is made on demand unless the base folder itself is missing. A link in its place is refused.
Folder LogsFolder(const fs::path& baseDir) {
    std::error_code ignored;
    fs::create_directory(baseDir / "logs", ignored);
    return Folder::Open(baseDir).OpenSub("logs");
}

/// The day's log, or a new one beside it when that name is taken by a link, a file with other names too or a file that
/// cannot be written. The new one begins with why.
std::pair<File, std::string> OpenDaysLog(const fs::path& baseDir) {
    const Folder logs = LogsFolder(baseDir);
    const std::string day = Now("%Y-%m-%d");
    try {
        return {File::OpenOwnIn(logs, day + ".log", File::Access::Append), ""};
    } catch (const std::exception& refused) {
        constexpr int Attempts = 20;
        for (int number = 2;; ++number) {
            const std::string name = day + "-" + std::to_string(number) + ".log";
            try {
                File file = File::OpenOwnIn(logs, name, File::Access::Append);
                return {std::move(file), Now("%H:%M:%S -> ") + refused.what() + " The log goes on in " + name + ".\n"};
            } catch (const std::exception&) {
                if (number == Attempts)
                    throw;
            }
        }
    }
}

constexpr std::string_view ExceptionFileName = "exception.log";

fs::path BaseDirOfTheLog() {
    Log& log = TheLog();
    const std::scoped_lock lock(log.Lock);
    return log.BaseDir;
}

/// The text for the console as well, or nothing when the line belongs in the file only.
std::optional<std::string> AppendToFile(const std::string& line) {
    Log& log = TheLog();
    const std::scoped_lock lock(log.Lock);
    std::string text = line;
    if (!log.Stream && !log.ConsoleOnly) {
        try {
            auto [file, why] = OpenDaysLog(log.BaseDir);
            log.Stream = std::move(file);
            text.insert(0, why);
        } catch (const std::exception&) {
            log.ConsoleOnly = true;
        }
    }
    try {
        if (log.Stream)
            log.Stream->Append(AsBytes(text));
    } catch (const std::exception&) {
        // A disk that was full may have room for the next line.
    }
    return log.ToConsole ? std::optional(std::move(text)) : std::nullopt;
}

}  // namespace

void Write(std::string_view text) {
    if (const auto console = AppendToFile(Now("%H:%M:%S -> ").append(text).append("\n"))) {
        std::fwrite(console->data(), 1, console->size(), stdout);
        std::fflush(stdout);
    }
}

void WriteCaught(std::string_view context, const std::exception& error) {
    Write(std::string(context).append(ExceptionNote).append(error.what()));
}

fs::path LogFile() {
    Log& log = TheLog();
    const std::scoped_lock lock(log.Lock);
    return log.Stream ? log.Stream->Path() : fs::path();
}

void WriteException(std::string_view text) {
    try {
        // Written beside and renamed over it, which replaces a link in its place rather than following it.
        ReplaceFile(LogsFolder(BaseDirOfTheLog()).Path() / ExceptionFileName, AsBytes(text));
    } catch (const std::exception& error) {
        WriteCaught("Error when writing the exception log!", error);
    }
}

std::string ReadException() {
    try {
        const File file = File::OpenOwnIn(LogsFolder(BaseDirOfTheLog()), ExceptionFileName, File::Access::Read);
        return std::string(AsText(file.Read(0, file.Size())));
    } catch (const std::exception&) {
        return {};
    }
}

void Redirect(const fs::path& baseDir) {
    Log& log = TheLog();
    const std::scoped_lock lock(log.Lock);
    log.BaseDir = baseDir;
    log.ToConsole = false;
    log.Stream.reset();
    log.ConsoleOnly = false;
}

}  // namespace KelvaneDataCore::Logging
