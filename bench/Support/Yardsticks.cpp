/*
 * Provides what benchmarks weigh their figures against: a large package and its unpacked bytes,
 * timed writes into a folder, and memory peaks. Both timed writes go through Seconds, which
 * removes the old output off the clock, and both count the flush to the disk. For this process's
 * own peak over some work, call StartPeakAgain before it and StatusKilobytes with "VmHWM:" after
 * it.
 */
#include "Support/Yardsticks.h"

#include <algorithm>
#include <fstream>
#include <thread>

#include <malloc.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Builders/Files.h"
#include "Builders/PackageBuilder.h"
#include "KelvaneDataCore/Formats/ZipWriter.h"
#include "KelvaneDataCore/Foundation/File.h"
#include "Support/Bench.h"

namespace fs = std::filesystem;
using namespace KelvaneDataCore;

namespace Bench {
namespace {

// Whole division gives 53,687 bytes a file, so 20,000 files hold 1,073,740,000 bytes, 1,824 short
// of 1 GiB and within what Unpacked reserves.
Bytes Content(std::size_t index) {
    return Builders::CompressibleNoise((1 << 30) / ManyFiles::Count, index);
}

std::string Quoted(const fs::path& path) {
    return "'" + path.string() + "'";
}

}  // namespace

void ManyFiles::Write(const fs::path& file, const std::string& name) {
    ZipWriter zip(file);
    zip.Add("info.xml", Builders::PackageBuilder(name).Info().Entries().front().Content);
    for (std::size_t index = 0; index < Count; ++index)
        zip.Add("data/" + std::to_string(index) + ".vtb", Content(index));
    zip.Commit();
}

Bytes ManyFiles::Unpacked() {
    Bytes unpacked;
    unpacked.reserve(1 << 30);
    for (std::size_t index = 0; index < Count; ++index)
        std::ranges::copy(Content(index), std::back_inserter(unpacked));
    return unpacked;
}

double SecondsToCopy(const std::string& command, const fs::path& file, const fs::path& folder, int runs) {
    const fs::path output = folder / "yardstick";
    // The sync belongs to the timed line, so bytes still in the page cache do not pass for
    // written; a failed command fails the whole line.
    const std::string line = command + " " + Quoted(file) + " >" + Quoted(output) + " && sync " + Quoted(output);
    const double seconds = Seconds(
        runs, [&] { Require(std::system(line.c_str()) == 0, line + " to succeed"); }, [&] { fs::remove(output); });
    fs::remove(output);
    return seconds;
}

double SecondsToWrite(ByteView content, const fs::path& folder, int runs) {
    const fs::path output = folder / "yardstick";
    const double seconds = Seconds(
        runs,
        [&] {
            File file = File::CreateNew(output, fs::perms::owner_read | fs::perms::owner_write);
            file.Write(0, content);
            file.Flush();
        },
        [&] { fs::remove(output); });
    fs::remove(output);
    return seconds;
}

double PeakMebibytesOf(const std::string& command) {
    const char* arguments[] = {"sh", "-c", command.c_str(), nullptr};
    pid_t child = 0;
    Require(::posix_spawn(&child, "/bin/sh", nullptr, nullptr, const_cast<char**>(arguments), environ) == 0,
            command + " to start");
    int status = 0;
    rusage usage{};
    // The order matters: the exit status means something only once the child is reaped and has
    // exited by itself. Death by a signal fails here too.
    Require(::wait4(child, &status, 0, &usage) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0,
            command + " to succeed");
    return static_cast<double>(usage.ru_maxrss) / 1024;  // the kernel counts in KiB
}

void StartPeakAgain() {
    ::malloc_trim(0);
    // Comes after the trim, because the peak starts again from what is resident at this moment.
    std::ofstream("/proc/self/clear_refs") << "5";
}

double PeakMebibytesOfChildren(const std::function<void()>& work) {
    double peakKilobytes = 0;
    {
        // Only the sampler touches the peak until it is joined, so the read after this block needs
        // no lock.
        const std::jthread sampler([&](const std::stop_token& stop) {
            const std::string parent = std::to_string(::getpid());
            while (!stop.stop_requested()) {
                std::error_code gone;
                for (const fs::directory_entry& process : fs::directory_iterator("/proc", gone)) {
                    // A process that ended since the listing yields no words, so its ppid stays
                    // empty and matches nothing.
                    std::ifstream status(process.path() / "status");
                    std::string word, ppid;
                    double kilobytes = 0;
                    while (status >> word) {
                        if (word == "PPid:")
                            status >> ppid;
                        else if (word == "VmHWM:")
                            status >> kilobytes;
                    }
                    // Direct children only, and the largest one rather than their sum: 2,048 and
                    // 5,120 KiB give 5 MiB.
                    if (ppid == parent)
                        peakKilobytes = std::max(peakKilobytes, kilobytes);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        });
        work();
    }  // the sampler stops and is joined
    return peakKilobytes / 1024;
}

double StatusKilobytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    double kilobytes = 0;
    // Stops right after the field's name, with its number next. A missing field runs the stream to
    // its end, and the read below then fails.
    for (std::string word; status >> word && word != field;) {
    }
    Require(static_cast<bool>(status >> kilobytes), "the kernel to tell the process's memory");
    return kilobytes;
}

}  // namespace Bench
