#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <sys/types.h>

#include "KelvaneDataCore/Foundation/InputStream.h"

namespace KelvaneDataCore {

/// Owns a file descriptor.
class FileDescriptor {
public:
    FileDescriptor() = default;
    /// Takes the result of the call that opened `what`, and throws its error when it failed.
    FileDescriptor(int descriptor, const std::filesystem::path& what);
    FileDescriptor(FileDescriptor&& other) noexcept : m_descriptor(std::exchange(other.m_descriptor, -1)) {}
    FileDescriptor& operator=(FileDescriptor other) noexcept;
    ~FileDescriptor();

    int Get() const { return m_descriptor; }
    void Write(ByteView bytes) const;

private:
    int m_descriptor = -1;
};

/// A helper program at work on one file, started without a shell. It reads as the program's output, and the program
/// is ended with it.
class ChildProcess : public InputStream {
public:
    /// The name under which the program finds its file. The real one is a stranger's choice and never shown to it.
    static constexpr std::string_view FilePath = "/dev/fd/3";

    /// `input` is all the program can read from its standard input, where other users cannot see it.
    ChildProcess(const std::filesystem::path& program, std::vector<std::string> arguments, const FileDescriptor& file,
                 std::string_view input);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess() override;

    std::size_t Read(ByteSpan buffer) override;

    /// Waits until there is more to read, or returns false when there never will be.
    bool AwaitOutput() const;
    /// Waits for the program's end and says whether it reported success.
    bool Succeeded();
    /// The beginning of what it has written to its standard error so far.
    std::string ErrorText() const;

private:
    std::filesystem::path m_program;
    FileDescriptor m_output;
    FileDescriptor m_errors;
    pid_t m_pid = 0;  ///< 0 once it has ended
    int m_status = -1;
};

}  // namespace KelvaneDataCore
