/*
 * Measures installs of large packages in several archive formats: how long they take beside a
 * plain unpacking tool, how much memory they add and how soon they can be cancelled. Each
 * benchmark writes a package to the path its rig names, has the rig load it, and then times
 * installs into the rig's sample game. A rig keeps its game between calls, so whether an install
 * is a first or a repeated one depends on whether the game was restored before it.
 */
#include <algorithm>
#include <chrono>
#include <cstring>
#include <future>
#include <optional>
#include <thread>

#include "Builders/Files.h"
#include "Builders/SevenZip.h"
#include "KelvaneDataCore/Formats/ZipWriter.h"
#include "SampleGames/SampleCore.h"
#include "Support/Bench.h"
#include "Support/Yardsticks.h"

using namespace Bench;
using namespace Builders;
using namespace KelvaneDataCore;
using namespace SampleGames;
namespace fs = std::filesystem;

namespace {

constexpr int Runs = 3;

// A command that fails ends the benchmark with an exception that quotes it, so no later step works
// on a package that was never written.
void Shell(const std::string& command) {
    Require(std::system(command.c_str()) == 0, command + " to succeed");
}

// Keeps spaces and wildcards in a path from the shell. The path itself must contain no single
// quote.
std::string Quoted(const fs::path& path) {
    return "'" + path.string() + "'";
}

/// A sample game into which one package is installed again and again.
class InstallRig {
public:
    explicit InstallRig(std::string fileName) : m_fileName(std::move(fileName)) {
        m_sample.Core.Threads.Packing = static_cast<int>(std::thread::hardware_concurrency());
    }

    fs::path Package() const { return m_sample.Core.PackagesFolder() / m_fileName; }
    std::optional<std::string> GameFile(std::string_view gamePath) const { return m_sample.GameFile(gamePath); }
    fs::path Folder() const { return m_sample.Folder.Path(); }

    /// Due once the package is written.
    void Load() { m_sample.Select({m_fileName}); }

    // The game is restored before each run, outside the measured time, so no run profits from the
    // one before. The last run leaves the package installed.
    double FirstInstall() {
        return Seconds(
            Runs, [&] { Pack(); }, [&] { m_sample.Core.Restore(); });
    }

    // Nothing is restored here, so the package must already be installed, as it is right after
    // FirstInstall.
    double RepeatedInstall() {
        return Seconds(Runs, [&] { Pack(); });
    }

    /// The time in which `command` writes the package into a file, flushed to the disk as an install is.
    double Yardstick(const std::string& command) const { return SecondsToCopy(command, Package(), Folder(), Runs); }

    /// What the install adds at its peak to the memory that the process holds before it, so that what the
    /// benchmarks before it left behind does not count.
    double PeakMegabytes() { return PeakBytes() / 1e6; }
    // The two units differ by about 5 percent: 200 MB are 190.7 MiB.
    double PeakMebibytes() { return PeakBytes() / (1 << 20); }

    // The restore comes before the peak is reset, so that its own memory is not counted. The
    // baseline is read before packing, and the result is the highest resident size less that
    // baseline: 150,000 kB before and a peak of 250,000 kB give 102.4 million bytes.
    double PeakBytes() {
        m_sample.Core.Restore();
        StartPeakAgain();
        const double before = StatusKilobytes("VmRSS:");
        Pack();
        return (StatusKilobytes("VmHWM:") - before) * 1024;
    }

    /// From cancelling an install that has run that long until it returns, at worst in a few runs.
    double SecondsToCancel(double after) {
        // The worst run counts here, whereas Seconds keeps the best, so each cancellation is timed
        // by a call of its own with a single run.
        double worst = 0;
        for (int run = 0; run < Runs; ++run) {
            m_sample.Core.Restore();
            // The install runs on a thread of its own, because this one has to sleep and then
            // request the cancellation.
            auto install = std::async(std::launch::async, [&] { return m_sample.Core.Pack(false).Result; });
            std::this_thread::sleep_for(std::chrono::duration<double>(after));
            m_sample.Core.CancelRequested.Request();
            // Waiting for the result is what gets timed. An install that finished before the
            // request would return another result and fail the requirement instead of passing as a
            // quick cancellation.
            worst = std::max(
                worst, Seconds(1, [&] { Require(install.get() == PackResult::Cancelled, "a cancelled install"); }));
            // Cleared only once the install has returned, so the request cannot vanish before it
            // is seen, and the next run does not start out cancelled.
            m_sample.Core.CancelRequested.Clear();
        }
        return worst;
    }

private:
    void Pack() { Require(m_sample.Core.Pack(false).Result == PackResult::Installed, "the install to succeed"); }

    SampleCore m_sample;
    std::string m_fileName;
};

// Relies on the builder putting the descriptor first among its entries.
Bytes Descriptor() {
    return PackageBuilder("Large").Info().Entries().front().Content;
}

// Takes the duration measured before to find the halfway point: an install of 8 seconds is
// cancelled after 4.
void ReportMemoryAndCancel(InstallRig& rig, double installSeconds) {
    Limit("its peak memory", rig.PeakMegabytes(), 200, "MB");
    Limit("cancelling it halfway", rig.SecondsToCancel(installSeconds / 2) * 1000, 500, "ms");
}

const Benchmark ManyFilesRow("Install: deflated files", [] {
    InstallRig rig("Large.a3");
    ManyFiles::Write(rig.Package(), "Large");
    rig.Load();
    const double seconds = rig.FirstInstall();
    const std::string what = "1 GiB in 20,000 deflated files of one zip";
    // A ratio below 1 demands a gain: if bsdtar takes 40 seconds, the install may take 10.
    Compare(what, seconds, "bsdtar -xOf", rig.Yardstick("bsdtar -xOf"), 0.25);
    Compare(what, seconds, "writing them into a new file", SecondsToWrite(ManyFiles::Unpacked(), rig.Folder(), Runs),
            1.5);
    ReportMemoryAndCancel(rig, seconds);
});

const Benchmark Blob("Install: prepacked blob", [] {
    InstallRig rig("Large.a3");
    {
        // 2048 files of 1 MiB lie end to end in the blob. File 3 starts at 3,145,728, and the last
        // one ends at exactly 2 GiB.
        constexpr std::size_t FileSize = 1 << 20;
        std::string index = "<?xml version='1.0'?><Prepacked>";
        for (std::size_t file = 0; file < 2048; ++file) {
            index += "<File Name='" + std::to_string(file) + "' Hash='" + std::to_string(file) + "' Offset='" +
                     std::to_string(file * FileSize) + "' Length='" + std::to_string(FileSize) + "'/>";
        }
        // The writer lives only in this block, so it is gone before the rig loads the package.
        ZipWriter zip(rig.Package());
        zip.Add("info.xml", Descriptor());
        zip.Add("data/large.prepacked.xml", ToBytes(index + "</Prepacked>"));
        // Stored without compression, so that cat, which copies the package as it is, moves nearly
        // the same bytes as the install.
        zip.Add("data/large.prepacked.dat", Noise(2048 * FileSize, 1), {.Compress = false});
        zip.Commit();
    }
    rig.Load();
    const double seconds = rig.FirstInstall();
    Compare("a stored prepacked blob of 2 GiB", seconds, "cat", rig.Yardstick("cat"), 2);
    // Must follow FirstInstall with no restore in between, since the skip cache describes the
    // install that it left behind.
    Compare("the same with a valid skip cache", rig.RepeatedInstall(), "the first time", seconds, 0.1);
    ReportMemoryAndCancel(rig, seconds);
});

const Benchmark Solid("Install: solid 7z", [] {
    InstallRig rig("Large.a5");
    const TempFolder content;
    // Listed against the archive's order, which must not cost a pass per file.
    std::string pairs;
    // Counts from 1999 down to 0; the test comes before the decrement, so the unsigned index never
    // wraps inside the loop. Adding 10,000 gives all names five digits, which makes their
    // alphabetical order the numerical one.
    for (std::size_t index = 2000; index-- > 0;) {
        const std::string name = std::to_string(10'000 + index) + ".vtb";
        WriteFile(content / name, CompressibleNoise(20'000, index));
        pairs += "<Pair><Source>" + name + "</Source><Target>" + name + "</Target></Pair>";
    }
    WriteFile(content / "info.xml",
              PackageBuilder("Solid").Info("<Pairs>" + pairs + "</Pairs>").Entries().front().Content);
    // The quotes keep the shell from expanding the star, so 7-Zip resolves it itself and no list
    // of 2,000 names lands on the command line.
    Shell(Quoted(SevenZipProgram()) + " a -t7z -ms=on -bso0 -bsp0 " + Quoted(rig.Package()) + " " +
          Quoted(content / "*"));
    rig.Load();
    Compare("2,000 files in a solid 7z", rig.FirstInstall(), "bsdtar -xOf", rig.Yardstick("bsdtar -xOf"), 2);
});

/// Python's zipfile writes the package, LZMA at its default preset, with `count` entries data/0.vtb, ... of 1 GiB of
/// `content` ("zeros", or "stamped": each MiB begins with its number). With `dictionary`, each entry's LZMA header is
/// then made to ask for a dictionary that large.
void WriteLzmaPackage(const InstallRig& rig, const std::string& content, int count,
                      std::optional<std::uint64_t> dictionary = {}) {
    std::string pairs;
    for (int index = 0; index < count; ++index) {
        const std::string name = "data/" + std::to_string(index) + ".vtb";
        // The target drops the folder: data/3.vtb is installed as 3.vtb.
        pairs += "<Pair><Source>" + name + "</Source><Target>" + std::to_string(index) + ".vtb</Target></Pair>";
    }
    const TempFolder scratch;
    WriteFile(scratch / "info.xml",
              PackageBuilder("Large").Info("<Pairs>" + pairs + "</Pairs>").Entries().front().Content);
    // The dictionary is passed only when given: eight entries of zeros with FourGiB end the
    // command in "zeros 8 4294967295".
    Shell("python3 " + Quoted(LZMA_PACKAGES) + " " + Quoted(rig.Package()) + " " + Quoted(scratch / "info.xml") + " " +
          content + " " + std::to_string(count) + (dictionary ? " " + std::to_string(*dictionary) : ""));
}

// One byte short of 4 GiB, the largest value that the header's 32-bit dictionary field can hold.
constexpr std::uint64_t FourGiB = 0xFFFF'FFFF;

const Benchmark LzmaDictionary("Install: LZMA header asking for 4 GiB", [] {
    InstallRig one("Large.a3");
    WriteLzmaPackage(one, "zeros", 1, FourGiB);
    one.Load();
    Limit("peak memory of a 148 KiB package of 1 GiB of zeros", one.PeakMebibytes(), 100, "MiB");
    Tell("libarchive unpacking it as the header asks (bsdtar -xOf)",
         PeakMebibytesOf("bsdtar -xOf " + Quoted(one.Package()) + " data/0.vtb >/dev/null"), "MiB",
         "what it took before its dictionary was cut down");
    // Checked after the measurement, because the comparison itself holds gigabytes in this
    // process. The measured install is still in place.
    Require(one.GameFile("0.vtb") == std::string(std::size_t{1} << 30, '\0'), "the zeros to be installed");

    InstallRig eight("Large.a3");
    WriteLzmaPackage(eight, "zeros", 8, FourGiB);
    eight.Load();
    // Eight times the entries may take only twice the memory allowed for one.
    Limit("peak memory of eight such entries in one package", eight.PeakMebibytes(), 200, "MiB");
});

const Benchmark LzmaHonest("Install: LZMA by Python", [] {
    InstallRig rig("Large.a3");
    WriteLzmaPackage(rig, "stamped", 1);
    rig.Load();
    const double seconds = rig.FirstInstall();
    // Rebuilds the stamped content: zeros, with the number of each MiB in its first eight bytes,
    // so number 3 stands at offset 3,145,728. Pieces installed in the wrong order would show,
    // which they would not in plain zeros.
    std::string expected(std::size_t{1} << 30, '\0');
    for (std::uint64_t mebibyte = 0; mebibyte < 1024; ++mebibyte)
        std::memcpy(expected.data() + (mebibyte << 20), &mebibyte, sizeof mebibyte);
    Require(rig.GameFile("0.vtb") == expected, "the entry to be installed byte for byte");
    Compare("1 GiB in one LZMA entry at Python's default preset", seconds, "bsdtar -xOf", rig.Yardstick("bsdtar -xOf"),
            1.5);
    Limit("its peak memory", rig.PeakMebibytes(), 100, "MiB");
});

}  // namespace
