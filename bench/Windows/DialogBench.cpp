#include <algorithm>
#include <thread>

#include "Builders/TempFolder.h"
#include "Driver/FrameGrabber.h"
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

/// A message that no dialog follows, answered with Space once it has come to rest, ten times, with snow falling or
/// none: how soon after the press the screen shows it going, as the player sees it.
void MeasureAnswers(GameType type, bool snow) {
    const GameProfile& profile = GameProfile::Of(type);
    const Driver::Installation installed;
    installed.AddSampleGames();
    installed.AddSetting(profile.EditionTag, "SnowEE", snow ? "3000" : "0");
    const Driver::Desktop desktop;
    RunningProgram kelvane(desktop, installed.Program(),
                           {"-game=" + QString::fromStdString(profile.EditionTag).toLower()});
    kelvane.WaitFor("ic");
    kelvane.WaitUntilGone("animGrid");
    kelvane.Activate();
    const QRect window = kelvane.WaitForWindow();

    std::vector<Driver::SeenChange> presses;
    for (int press = 0; press < 10; ++press) {
        kelvane.Key("p");  // on a game as shipped, a message says that there is nothing to restore
        kelvane.WaitFor("button_ok");
        desktop.Xdotool({"mousemove", "0", "0"});
        if (snow)
            kelvane.WaitForProperty("dialogPicture", "pictured", true);
        else
            std::this_thread::sleep_for(1200ms);
        std::this_thread::sleep_for(300ms);
        presses.push_back(Driver::WatchKey(desktop, window, "space", 600ms));
        Bench::Require(presses.back().Seen >= 0, "the message to go");
        kelvane.WaitUntilGone("animGrid");
    }
    std::ranges::sort(presses, {}, &Driver::SeenChange::Seen);
    const auto longest = [&](qint64 Driver::SeenChange::*field) {
        return static_cast<double>(std::ranges::max(presses, {}, field).*field);
    };
    const Driver::SeenChange& latest = presses.back();
    Bench::Limit(std::string("answered with Space, seen going at the latest, ") + (snow ? "in the snow" : "no snow"),
                 static_cast<double>(latest.Seen), 50, "ms");
    Bench::Tell("  in the middle of 10 presses", static_cast<double>(presses[presses.size() / 2].Seen), "ms", "");
    Bench::Tell("  the frame before the latest still showed it", static_cast<double>(latest.NotYet), "ms",
                "after the press: it began to go between the two");
    Bench::Tell("  yardstick: the longest step of the grabbing", longest(&Driver::SeenChange::LongestStep), "ms",
                "the figures above are as fine as this");
    Bench::Tell("  yardstick: the longest time to send the key", longest(&Driver::SeenChange::Sending), "ms",
                "counted in the figures above");
}

/// Space answers a message in the editions whose keys press the window's buttons.
void MeasureSpace(GameType type) {
    MeasureAnswers(type, false);
    MeasureAnswers(type, true);
}

const Bench::Benchmark VT2("Dialogs: VT2", [] { MeasureDialogs(GameType::VT2); });
const Bench::Benchmark VT3("Dialogs: VT3", [] { MeasureDialogs(GameType::VT3); });
const Bench::Benchmark VT4("Dialogs: VT4", [] { MeasureDialogs(GameType::VT4); });
const Bench::Benchmark VTOK("Dialogs: VTOK", [] { MeasureDialogs(GameType::VTOK); });
const Bench::Benchmark VT5("Dialogs: VT5", [] { MeasureDialogs(GameType::VT5); });
const Bench::Benchmark VTSM("Dialogs: VTSM", [] { MeasureDialogs(GameType::VTSM); });
const Bench::Benchmark VT6("Dialogs: VT6", [] { MeasureDialogs(GameType::VT6); });

const Bench::Benchmark SpaceVT4("Space: VT4", [] { MeasureSpace(GameType::VT4); });
const Bench::Benchmark SpaceVTOK("Space: VTOK", [] { MeasureSpace(GameType::VTOK); });
const Bench::Benchmark SpaceVT5("Space: VT5", [] { MeasureSpace(GameType::VT5); });
const Bench::Benchmark SpaceVTSM("Space: VTSM", [] { MeasureSpace(GameType::VTSM); });
const Bench::Benchmark SpaceVT6("Space: VT6", [] { MeasureSpace(GameType::VT6); });

}  // namespace
