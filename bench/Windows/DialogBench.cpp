#include <thread>

#include "Builders/TempFolder.h"
#include "Driver/Installation.h"
#include "Driver/RunningProgram.h"
#include "KelvaneDataCore/Game/GameProfile.h"
#include "Support/Bench.h"
#include "Support/Yardsticks.h"
#include "WindowLoad.h"

namespace {

using namespace std::chrono_literals;
using Driver::RunningProgram;
using KelvaneDataCore::GameProfile;
using KelvaneDataCore::GameType;
namespace fs = std::filesystem;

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

/// The restore question, after an install so that there is something to restore, for 15 s once it has come to rest;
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

    WindowLoad::AskToRestore(kelvane);
    WindowLoad::MeasureAtRest(kelvane, desktop, "with the restore question open", 50);
    kelvane.Click("button_nok");
    kelvane.WaitUntilGone("animGrid");

    WindowLoad::Select(kelvane, "Twenty Thousand Files");
    kelvane.Click("button_pack");
    desktop.Xdotool({"mousemove", "0", "0"});
    std::this_thread::sleep_for(1s);  // while the dialog opens
    WindowLoad::MeasureWindow(
        kelvane, "with the loading dialog of an install open", [&] { return kelvane.IsShown("button_ok"); }, 50);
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
