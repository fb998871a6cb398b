#include "WindowLoad.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <thread>

#include <unistd.h>

#include "Driver/Waiting.h"
#include "KelvaneData/Workflow/Activity.h"
#include "Support/Bench.h"

namespace WindowLoad {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

std::string ReadAll(const fs::path& file) {
    std::ifstream stream(file);
    return {std::istreambuf_iterator<char>(stream), {}};
}

/// The processor seconds that each of the window's threads has taken so far, by thread: all but those of the
/// controller's work.
using ThreadSeconds = std::map<std::string, double>;

ThreadSeconds WindowSeconds(const Driver::RunningProgram& program) {
    ThreadSeconds seconds;
    for (const auto& thread : fs::directory_iterator("/proc/" + std::to_string(program.ProcessId()) + "/task")) {
        const std::string stat = ReadAll(thread.path() / "stat");
        const std::size_t nameEnd = stat.rfind(')');
        if (stat.empty() ||
            stat.substr(stat.find('(') + 1, nameEnd - stat.find('(') - 1) == KelvaneData::Activity::WorkerName)
            continue;
        // User and system time are the 12th and 13th fields after the name, which is in parentheses.
        std::istringstream fields(stat.substr(nameEnd + 2));
        std::string field;
        for (int skipped = 0; skipped < 11; ++skipped)
            fields >> field;
        double user = 0;
        double system = 0;
        fields >> user >> system;
        seconds[thread.path().filename()] = (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
    }
    return seconds;
}

/// What the threads still there took since `before`. A thread that ended meanwhile takes its time with it; summing
/// the whole window instead would count that as less than nothing.
double SecondsSince(const ThreadSeconds& before, const ThreadSeconds& now) {
    double taken = 0;
    for (const auto& [thread, seconds] : now)
        taken += seconds - (before.contains(thread) ? before.at(thread) : 0);
    return taken;
}

}  // namespace

double MeasureWindow(Driver::RunningProgram& program, const std::string& what, const std::function<bool()>& ended,
                     double limit) {
    const ThreadSeconds before = WindowSeconds(program);
    const int frames = program.FramesDrawn();
    const auto began = Clock::now();
    Driver::WaitUntil(QString::fromStdString(what), ended);
    const double seconds = std::chrono::duration<double>(Clock::now() - began).count();
    const double share = SecondsSince(before, WindowSeconds(program)) / seconds * 100;
    Bench::Limit("processor " + what, share, limit, "%");
    Bench::Tell("  frames a second meanwhile", (program.FramesDrawn() - frames) / seconds, "", "");
    return share;
}

double MeasureAtRest(Driver::RunningProgram& program, const Driver::Desktop& desktop, const std::string& what,
                     double limit, const QString& pointerOn) {
    if (pointerOn.isEmpty())
        desktop.Xdotool({"mousemove", "0", "0"});
    else
        program.Hover(pointerOn);
    std::this_thread::sleep_for(1s);
    // While snow falls, the window has come to rest once it keeps its still parts in pictures, and those of a dialog
    // that shows: making them is the last thing it draws after the pointer has moved. They are made within about a
    // second after it.
    if (program.IsShown("snow")) {
        const bool dialog = program.IsShown("animGrid");
        const auto pictured = [&] {
            return program.Property("snow", "cachesStillScene").toBool() &&
                   (!dialog || program.Property("dialogPicture", "pictured").toBool());
        };
        const auto giveUp = Clock::now() + 5s;
        while (!pictured() && Clock::now() < giveUp)
            std::this_thread::sleep_for(100ms);
        if (!pictured())
            Bench::Tell("  the window kept drawing its still parts", 1, "", "it did not come to rest");
        std::this_thread::sleep_for(500ms);
    }
    // Long enough that what else the machine does in the meantime evens out.
    const auto until = Clock::now() + 15s;
    return MeasureWindow(
        program, what, [&] { return Clock::now() >= until; }, limit);
}

void Select(Driver::RunningProgram& program, const QString& name) {
    program.Click("search_input");
    program.Key("ctrl+a");
    program.Type(name);
    program.Click("ic > \"" + name + "\"");
}

void AskToRestore(Driver::RunningProgram& program) {
    Select(program, "Clear Skies");
    program.Click("button_pack");
    program.WaitFor("button_ok");
    program.Click("button_ok");
    program.WaitUntilGone("animGrid");
    program.Click("button_restore");
    program.WaitFor("button_nok");
}

}  // namespace WindowLoad
