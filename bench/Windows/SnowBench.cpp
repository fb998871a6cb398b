#include <algorithm>
#include <thread>

#include "Driver/Installation.h"
#include "Driver/RunningProgram.h"
#include "KelvaneDataCore/Game/GameProfile.h"
#include "Support/Bench.h"
#include "WindowLoad.h"

namespace {

using namespace std::chrono_literals;
using Driver::RunningProgram;
using KelvaneDataCore::GameProfile;
using KelvaneDataCore::GameType;

/// The window with the most snow there is falling over it (or, as the yardstick, none), active, with the pointer
/// resting on a row of the list, as a player's does; then left with the search box focused, once its caret has stopped
/// blinking; then with the restore question open, behind which the snow goes on falling, the pointer on its text and
/// then where the list lies under the veil.
void MeasureSnow(GameType type, const std::string& snowEE = "3000") {
    const GameProfile& profile = GameProfile::Of(type);
    const Driver::Installation installed;
    installed.AddSampleGames();
    installed.AddSetting(profile.EditionTag, "SnowEE", snowEE);  // 3000: on any day
    const Driver::Desktop desktop;
    RunningProgram kelvane(desktop, installed.Program(),
                           {"-game=" + QString::fromStdString(profile.EditionTag).toLower()});
    kelvane.WaitFor("ic");
    kelvane.WaitUntilGone("animGrid");
    if (snowEE != "0")
        Bench::Require(kelvane.Property("snow", "visible").toBool(), "snow to fall");

    kelvane.Activate();
    const QString row = "ic > \"Clear Skies\"";
    const double atRest = WindowLoad::MeasureAtRest(kelvane, desktop, "at rest with snow falling", 15, row);
    kelvane.Hover("search_input");  // which focuses it
    std::this_thread::sleep_for(10s);
    // A focused box may cost a little more than none, never much.
    WindowLoad::MeasureAtRest(kelvane, desktop, "at rest with the search box focused", std::min(atRest + 2, 15.0), row);
    WindowLoad::AskToRestore(kelvane);
    WindowLoad::MeasureAtRest(kelvane, desktop, "with snow falling behind the restore question", 25, "dialog_desc");
    WindowLoad::MeasureAtRest(kelvane, desktop, "the same with the pointer over the list behind it", 25, "ic");
}

const Bench::Benchmark VT2("Snow: VT2", [] { MeasureSnow(GameType::VT2); });
const Bench::Benchmark VT3("Snow: VT3", [] { MeasureSnow(GameType::VT3); });
const Bench::Benchmark VT4("Snow: VT4", [] { MeasureSnow(GameType::VT4); });
const Bench::Benchmark VTOK("Snow: VTOK", [] { MeasureSnow(GameType::VTOK); });
const Bench::Benchmark VT5("Snow: VT5", [] { MeasureSnow(GameType::VT5); });
const Bench::Benchmark VTSM("Snow: VTSM", [] { MeasureSnow(GameType::VTSM); });
const Bench::Benchmark VT6("Snow: VT6", [] { MeasureSnow(GameType::VT6); });
const Bench::Benchmark NoSnow("Snow: none, VT5 as the yardstick", [] { MeasureSnow(GameType::VT5, "0"); });

}  // namespace
