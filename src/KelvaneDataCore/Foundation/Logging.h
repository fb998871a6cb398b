#pragma once

#include <exception>
#include <filesystem>
#include <string>
#include <string_view>

namespace KelvaneDataCore {

/// Stands between the context and the text of an error that was handled without telling the user.
inline constexpr std::string_view ExceptionNote =
    "\nDEV NOTE: This exception was not shown! Catched by try-catch block!\n";

}  // namespace KelvaneDataCore

/// The log: the console and `logs/<date>.log` under the base folder. Usable from any thread; it never throws.
namespace KelvaneDataCore::Logging {

void Write(std::string_view text);

/// Logs an error that was handled without telling the user.
void WriteCaught(std::string_view context, const std::exception& error);

/// The file this process logs to; empty until the first line was written.
std::filesystem::path LogFile();

/// Replaces `logs/exception.log`, which carries an unhandled error over to the crash report.
void WriteException(std::string_view text);
std::string ReadException();

/// Logs under another base folder from now on, and no longer to the console.
void Redirect(const std::filesystem::path& baseDir);

}  // namespace KelvaneDataCore::Logging
