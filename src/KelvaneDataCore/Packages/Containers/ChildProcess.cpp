/*
 * Starts a helper program with its input and its error text in memory files and its output in a
 * pipe. The caller reads that pipe to its end and then asks Succeeded for the result. Destroying
 * the object earlier kills the program and still collects its exit status, so no zombie remains.
 */
#include "KelvaneDataCore/Packages/Containers/ChildProcess.h"

#include <array>
#include <csignal>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "KelvaneDataCore/Foundation/File.h"

namespace fs = std::filesystem;

namespace KelvaneDataCore {
namespace {

FileDescriptor MemoryFile(std::string_view content) {
    FileDescriptor file(::memfd_create("Kelvane", MFD_CLOEXEC), "a file in memory");
    file.Write(AsBytes(content));
    ::lseek(file.Get(), 0, SEEK_SET);
    return file;
}

/// The program gets `descriptors` as its descriptors 0, 1, 2 and 3.
pid_t Spawn(const fs::path& program, std::vector<std::string> arguments, const std::array<int, 4>& descriptors) {
    arguments.insert(arguments.begin(), program.filename());
    std::vector<char*> words;
    words.reserve(arguments.size() + 1);
    // The words point into `arguments`, which must therefore not change until the program has been
    // started.
    for (std::string& argument : arguments)
        words.push_back(argument.data());
    words.push_back(nullptr);
    std::string locale = "LC_ALL=C.UTF-8";
    // This is the whole environment of the program; it inherits none of the variables of this
    // process.
    const std::array<char*, 2> environment{locale.data(), nullptr};

    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    for (int number = 0; number < std::ssize(descriptors); ++number)
        ::posix_spawn_file_actions_adddup2(&actions, descriptors[number], number);
    // The window's program ignores SIGPIPE, which would stay ignored in the helper; it gets the signal's default.
    posix_spawnattr_t attributes;
    ::posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    ::posix_spawnattr_setsigdefault(&attributes, &defaults);
    ::posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    pid_t pid = 0;
    const int error = ::posix_spawn(&pid, program.c_str(), &actions, &attributes, words.data(), environment.data());
    ::posix_spawnattr_destroy(&attributes);
    ::posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        // posix_spawn returns its error instead of setting errno, so it is put there before the
        // report.
        errno = error;
        ThrowFileError("start", program);
    }
    return pid;
}

}  // namespace

FileDescriptor::FileDescriptor(int descriptor, const fs::path& what) : m_descriptor(descriptor) {
    if (descriptor < 0)
        ThrowFileError("open", what);
}

FileDescriptor& FileDescriptor::operator=(FileDescriptor other) noexcept {
    // The old descriptor leaves with `other`, whose destructor closes it.
    std::swap(m_descriptor, other.m_descriptor);
    return *this;
}

FileDescriptor::~FileDescriptor() {
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

void FileDescriptor::Write(ByteView bytes) const {
    while (!bytes.empty()) {
        // A write may take just a part of the bytes, so the loop goes on with the rest.
        const ssize_t count = TEMP_FAILURE_RETRY(::write(m_descriptor, bytes.data(), bytes.size()));
        if (count < 0)
            ThrowFileError("write", "a temporary file");
        bytes = bytes.subspan(count);
    }
}

ChildProcess::ChildProcess(const fs::path& program, std::vector<std::string> arguments, const FileDescriptor& file,
                           std::string_view input)
    : m_program(program), m_errors(MemoryFile("")) {
    std::array<int, 2> ends{};
    if (::pipe2(ends.data(), O_CLOEXEC) != 0)
        ThrowFileError("start", program);
    m_output = FileDescriptor(ends[0], program);
    // Closes this process's copy of the write end when the constructor returns. While it stayed
    // open, Read would wait for more instead of meeting the end of the output.
    const FileDescriptor programEnd(ends[1], program);
    m_pid = Spawn(program, std::move(arguments), {MemoryFile(input).Get(), ends[1], m_errors.Get(), file.Get()});
}

ChildProcess::~ChildProcess() {
    // After Succeeded the pid is 0, and kill with 0 would hit the whole process group of the
    // caller.
    if (m_pid != 0)
        ::kill(m_pid, SIGKILL);
    Succeeded();
}

std::size_t ChildProcess::Read(ByteSpan buffer) {
    const ssize_t count = TEMP_FAILURE_RETRY(::read(m_output.Get(), buffer.data(), buffer.size()));
    if (count < 0)
        ThrowFileError("read the output of", m_program);
    return count;
}

bool ChildProcess::AwaitOutput() const {
    pollfd output{.fd = m_output.Get(), .events = POLLIN};
    // Once the program has closed its end and the pipe is drained, poll reports a hang-up without
    // POLLIN, which gives false.
    return TEMP_FAILURE_RETRY(::poll(&output, 1, -1)) > 0 && (output.revents & POLLIN) != 0;
}

bool ChildProcess::Succeeded() {
    // Read the output to its end first: a program blocked on a full pipe does not exit, and this
    // would wait forever. Later calls repeat the stored result. Exit code 0 gives status 0; death
    // by SIGKILL gives 9, so false.
    if (m_pid != 0)
        TEMP_FAILURE_RETRY(::waitpid(m_pid, &m_status, 0));
    m_pid = 0;
    return m_status == 0;
}

std::string ChildProcess::ErrorText() const {
    std::array<char, 4096> text{};
    // pread leaves alone the offset that the program shares, so its next message still lands
    // behind the earlier ones. A failed read gives an empty text.
    const ssize_t count = ::pread(m_errors.Get(), text.data(), text.size(), 0);
    return {text.data(), count > 0 ? static_cast<std::size_t>(count) : 0};
}

}  // namespace KelvaneDataCore
