#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

/// One call with which the engine is about to change a file. The linker sends them all through FileCalls.cpp.
struct FileCall {
    std::string_view Name;
    std::filesystem::path Path;
    std::filesystem::path RenamedTo;
};

enum class Fate {
    Proceed,
    FailAsIfDiskFull,
    KillProcess,  ///< a write gets half of its bytes out first
};

/// The exit code of a process that met Fate::KillProcess.
inline constexpr int KilledExitCode = 77;

/// Decides the fate of every call for as long as it lives, one call at a time.
class FileCallWatcher {
public:
    explicit FileCallWatcher(std::function<Fate(const FileCall&)> decide);
    ~FileCallWatcher();
};
