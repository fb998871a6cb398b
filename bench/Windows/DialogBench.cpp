#include <fstream>
#include <iomanip>
#include <iterator>
#include <sstream>
#include <thread>

#include <unistd.h>

#include "Builders/TempFolder.h"
#include "Driver/Installation.h"
#include "Driver/RunningProgram.h"
#include "Driver/Waiting.h"
#include "KelvaneData/Workflow/Activity.h"
#include "KelvaneDataCore/Game/GameProfile.h"
#include "Support/Bench.h"
#include "Support/Yardsticks.h"

namespace {

using namespace std::chrono_literals;
using Driver::RunningProgram;
using KelvaneDataCore::GameProfile;
using KelvaneDataCore::GameType;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

std::string ReadAll(const fs::path& file) {
    std::ifstream stream(file);
    return {std::istreambuf_iterator<char>(stream), {}};
}

/// The processor time that the window's threads have taken so far: all but those of the controller's work.
double WindowSeconds(const RunningProgram& program) {
    double ticks = 0;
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
        ticks += user + system;
    }
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

/// Prints the share of one processor core that the window takes until `ended` holds, in per cent, and the frames
/// that it draws meanwhile.
void MeasureWindow(RunningProgram& program, const std::string& what, const std::function<bool()>& ended) {
    const double before = WindowSeconds(program);
    const int frames = program.FramesDrawn();
    const auto began = Clock::now();
    Driver::WaitUntil(QString::fromStdString(what), ended);
    const double seconds = std::chrono::duration<double>(Clock::now() - began).count();
    Bench::Limit("processor " + what, (WindowSeconds(program) - before) / seconds * 100, 50, "%");
    Bench::Tell("  frames a second meanwhile", (program.FramesDrawn() - frames) / seconds, "", "");
}

/// A package whose install keeps the loading dialog open for a while, made once for all editions.
const fs::path& LargePackage() {
    static const Builders::TempFolder folder;
    static const fs::path package = [] {
        const fs::path file = folder / "Twenty Thousand Files.a3";
        Bench::ManyFiles::Write(file, "Twenty Thousand Files");
        return file;
    }();
    return package;
}

void Select(RunningProgram& kelvane, const QString& name) {
    kelvane.Click("search_input");
    kelvane.Key("ctrl+a");
    kelvane.Type(name);
    kelvane.Click("ic > \"" + name + "\"");
}

/// The restore question, after an install so that there is something to restore, for 5 s once it has come to rest;
/// then the loading dialog of a large install, from the end of its opening until the install has ended.
void MeasureDialogs(GameType type) {
    const GameProfile& profile = GameProfile::Of(type);
    const Driver::Installation installed;
    installed.AddSampleGames();
    fs::create_hard_link(LargePackage(), installed.BaseDir() / profile.PackagesFolder() / LargePackage().filename());
    const Driver::Desktop desktop;
    RunningProgram kelvane(desktop, installed.Program(),
                           {"-game=" + QString::fromStdString(profile.EditionTag).toLower()});
    kelvane.WaitFor("ic");
    kelvane.WaitUntilGone("animGrid");

    Select(kelvane, "Clear Skies");
    kelvane.Click("button_pack");
    kelvane.WaitFor("button_ok");
    kelvane.Click("button_ok");
    kelvane.WaitUntilGone("animGrid");
    kelvane.Click("button_restore");
    kelvane.WaitFor("button_nok");
    desktop.Xdotool({"mousemove", "0", "0"});
    std::this_thread::sleep_for(1s);
    const auto until = Clock::now() + 5s;
    MeasureWindow(kelvane, "with the restore question open", [&] { return Clock::now() >= until; });
    kelvane.Click("button_nok");
    kelvane.WaitUntilGone("animGrid");

    Select(kelvane, "Twenty Thousand Files");
    kelvane.Click("button_pack");
    desktop.Xdotool({"mousemove", "0", "0"});
    std::this_thread::sleep_for(1s);  // while the dialog opens
    MeasureWindow(kelvane, "with the loading dialog of an install open", [&] { return kelvane.IsShown("button_ok"); });
    Bench::Require(kelvane.Text("dialog_desc").find("The selected packages are in the game") != std::string::npos,
                   "the install to succeed");
}

const Bench::Benchmark VT2("Dialogs: VT2", [] { MeasureDialogs(GameType::VT2); });
const Bench::Benchmark VT3("Dialogs: VT3", [] { MeasureDialogs(GameType::VT3); });
const Bench::Benchmark VT4("Dialogs: VT4", [] { MeasureDialogs(GameType::VT4); });
const Bench::Benchmark VTOK("Dialogs: VTOK", [] { MeasureDialogs(GameType::VTOK); });
const Bench::Benchmark VT5("Dialogs: VT5", [] { MeasureDialogs(GameType::VT5); });
const Bench::Benchmark VTSM("Dialogs: VTSM", [] { MeasureDialogs(GameType::VTSM); });
const Bench::Benchmark VT6("Dialogs: VT6", [] { MeasureDialogs(GameType::VT6); });

}  // namespace
