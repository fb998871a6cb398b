#include <fstream>
#include <iomanip>
#include <sstream>
#include <thread>

#include <unistd.h>

#include "Builders/PackageBuilder.h"
#include "Driver/Installation.h"
#include "Driver/RunningProgram.h"
#include "Support/Bench.h"

namespace {

using namespace std::chrono_literals;
using Driver::RunningProgram;

double ResidentMegabytes(const RunningProgram& program) {
    std::ifstream statm("/proc/" + std::to_string(program.ProcessId()) + "/statm");
    double totalPages = 0;
    double residentPages = 0;
    statm >> totalPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

double BestFirstFrame(const Driver::Desktop& desktop, const std::filesystem::path& program,
                      const QStringList& arguments) {
    double best = std::numeric_limits<double>::max();
    for (int run = 0; run < 7; ++run)
        best = std::min(best, RunningProgram(desktop, program, arguments).TimeToFirstFrame().count());
    return best;
}

/// Starts Kelvane on the sample games and measures it against an empty window of its size. It is at rest once it shows
/// the element `ready`. An edition's window (`edition` is its tag) is measured without the December snow, whose frames
/// the snow's own rows measure.
void MeasureStart(const QStringList& arguments, const QString& ready, const std::string& edition = {}) {
    const Driver::Installation installed;
    installed.AddSampleGames();
    if (!edition.empty())
        installed.AddSetting(edition, "SnowEE", "0");
    const Driver::Desktop desktop;
    desktop.Xdotool({"mousemove", "0", "0"});

    const double firstFrame = BestFirstFrame(desktop, installed.Program(), arguments);
    RunningProgram kelvane(desktop, installed.Program(), arguments);
    kelvane.WaitFor(ready);
    std::this_thread::sleep_for(3s);
    const int frames = kelvane.FramesDrawn();
    std::this_thread::sleep_for(3s);
    const int idleFrames = kelvane.FramesDrawn() - frames;
    Bench::Require(frames > 0, "the window is drawn");

    const QRect window = kelvane.WaitForWindow();
    const QStringList size{QString::number(window.width()), QString::number(window.height())};
    Bench::Compare("first frame", firstFrame, "empty Qt Quick window", BestFirstFrame(desktop, EMPTY_WINDOW, size),
                   2.5);
    RunningProgram empty(desktop, EMPTY_WINDOW, size);
    empty.WaitForWindow();
    Bench::Limit("memory beyond the empty window's", ResidentMegabytes(kelvane) - ResidentMegabytes(empty), 150, "MB");
    // Without a graphics device Kelvane draws with the software renderer, while the empty window above pays for
    // OpenGL emulated on the processor: the same figures beside an empty window that is drawn as Kelvane is.
    if (kelvane.Log().find("Drawing with the software renderer") != std::string::npos) {
        qputenv("QT_QUICK_BACKEND", "software");
        const double drawnAlike = BestFirstFrame(desktop, EMPTY_WINDOW, size);
        RunningProgram emptyAlike(desktop, EMPTY_WINDOW, size);
        emptyAlike.WaitForWindow();
        qunsetenv("QT_QUICK_BACKEND");
        std::ostringstream ratio;
        ratio << std::fixed << std::setprecision(2) << firstFrame / drawnAlike
              << " x empty window on the same renderer (" << drawnAlike * 1000 << " ms)";
        Bench::Tell("first frame", firstFrame * 1000, "ms", ratio.str());
        Bench::Tell("memory beyond the empty window's on the same renderer",
                    ResidentMegabytes(kelvane) - ResidentMegabytes(emptyAlike), "MB", "");
    }
    Bench::Limit("frames in 3 s at rest", idleFrames, 0, "");
}

const Bench::Benchmark Launcher("Windows: launcher", [] { MeasureStart({}, "btnVT5"); });
const Bench::Benchmark VT2Window("Windows: VT2 edition", [] { MeasureStart({"-game=vt2"}, "ic", "VT2"); });
const Bench::Benchmark VT3Window("Windows: VT3 edition", [] { MeasureStart({"-game=vt3"}, "ic", "VT3"); });
const Bench::Benchmark VT4Window("Windows: VT4 edition", [] { MeasureStart({"-game=vt4"}, "ic", "VT4"); });
const Bench::Benchmark VT5Window("Windows: VT5 edition", [] { MeasureStart({"-game=vt5"}, "ic", "VT5"); });
const Bench::Benchmark VTOKWindow("Windows: VTOK edition", [] { MeasureStart({"-game=vtok"}, "ic", "VTOK"); });
const Bench::Benchmark VTSMWindow("Windows: VTSM edition", [] { MeasureStart({"-game=vtsm"}, "ic", "VTSM"); });
const Bench::Benchmark VT6Window("Windows: VT6 edition", [] { MeasureStart({"-game=vt6"}, "ic", "VT6"); });

/// A list of thousands of packages makes only the rows that are in view: the window needs hardly more memory for it
/// than for a few, where a row each would take hundreds of megabytes.
const Bench::Benchmark LongList("Windows: VT5 with 5,000 packages", [] {
    const Driver::Installation installed;
    installed.AddSampleGames();
    const Driver::Desktop desktop;
    desktop.Xdotool({"mousemove", "0", "0"});
    const auto listed = [&](const QString& element) {
        RunningProgram kelvane(desktop, installed.Program(), {"-game=vt5"});
        kelvane.WaitFor(element);
        kelvane.WaitUntilGone("animGrid");
        return ResidentMegabytes(kelvane);
    };
    const double fewMemory = listed("ic");
    const auto folder = installed.BaseDir() / "ModifiedFilesVT5";
    for (int number = 0; number < 5000; ++number) {
        const std::string name = "Package " + std::to_string(number);
        Builders::PackageBuilder(name)
            .Info("<Category>" + std::to_string(1 + number % 10) + "</Category>")
            .File(name + ".xml", "content")
            .Write(folder / (name + ".a3"));
    }
    const double manyMemory = listed("ic > \"Package 1\"");
    Bench::Limit("memory beyond that with the sample packages", manyMemory - fewMemory, 50, "MB");
});

}  // namespace
