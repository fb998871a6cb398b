#include <algorithm>
#include <functional>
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

/// Runs `measure` on the edition window on the sample games, active, with the most snow there is falling over it
/// ("3000": on any day) or none ("0").
void WithWindow(GameType type, const std::string& snowEE,
                const std::function<void(RunningProgram&, const Driver::Desktop&)>& measure) {
    const GameProfile& profile = GameProfile::Of(type);
    const Driver::Installation installed;
    installed.AddSampleGames();
    installed.AddSetting(profile.EditionTag, "SnowEE", snowEE);
    const Driver::Desktop desktop;
    RunningProgram kelvane(desktop, installed.Program(),
                           {"-game=" + QString::fromStdString(profile.EditionTag).toLower()});
    kelvane.WaitFor("ic");
    kelvane.WaitUntilGone("animGrid");
    if (snowEE != "0")
        Bench::Require(kelvane.Property("snow", "visible").toBool(), "snow to fall");
    kelvane.Activate();
    measure(kelvane, desktop);
}

/// The window at rest with the pointer on a row of the list, as a player's rests; then left with the search box
/// focused, once its caret has stopped blinking.
void MeasureRest(RunningProgram& kelvane, const Driver::Desktop& desktop, const std::string& snowing) {
    const QString row = "ic > \"Clear Skies\"";
    const double atRest = WindowLoad::MeasureAtRest(kelvane, desktop, "at rest" + snowing, 15, row);
    kelvane.Hover("search_input");  // which focuses it
    std::this_thread::sleep_for(10s);
    // A focused box may cost a little more than none, never much.
    WindowLoad::MeasureAtRest(kelvane, desktop, "at rest with the search box focused", std::min(atRest + 2, 15.0), row);
}

/// The restore question's share, with the pointer on its text and then where the list lies under the veil.
struct QuestionShares {
    double OnText = 0;
    double OverList = 0;
};

QuestionShares MeasureQuestion(RunningProgram& kelvane, const Driver::Desktop& desktop, const std::string& what) {
    WindowLoad::AskToRestore(kelvane);
    const double onText = WindowLoad::MeasureAtRest(kelvane, desktop, what, 25, "dialog_desc");
    return {onText,
            WindowLoad::MeasureAtRest(kelvane, desktop, "the same with the pointer over the list behind it", 25, "ic")};
}

/// The edition in the snow, then its question beside the yardstick's: VT5's question without snow, measured right
/// after it, as the machine's load swings from one minute to the next.
void MeasureSnow(GameType type) {
    QuestionShares inSnow;
    WithWindow(type, "3000", [&](RunningProgram& kelvane, const Driver::Desktop& desktop) {
        MeasureRest(kelvane, desktop, " with snow falling");
        inSnow = MeasureQuestion(kelvane, desktop, "with snow falling behind the restore question");
    });
    QuestionShares yardstick;
    WithWindow(GameType::VT5, "0", [&](RunningProgram& kelvane, const Driver::Desktop& desktop) {
        yardstick = MeasureQuestion(kelvane, desktop, "VT5's restore question without snow, beside it");
    });
    Bench::Against("the question in the snow, the pointer on its text", inSnow.OnText, "%", "VT5's without snow",
                   yardstick.OnText, 3.5);
    Bench::Against("the question in the snow, the pointer over the list", inSnow.OverList, "%", "VT5's without snow",
                   yardstick.OverList, 3.5);
}

const Bench::Benchmark VT2("Snow: VT2", [] { MeasureSnow(GameType::VT2); });
const Bench::Benchmark VT3("Snow: VT3", [] { MeasureSnow(GameType::VT3); });
const Bench::Benchmark VT4("Snow: VT4", [] { MeasureSnow(GameType::VT4); });
const Bench::Benchmark VTOK("Snow: VTOK", [] { MeasureSnow(GameType::VTOK); });
const Bench::Benchmark VT5("Snow: VT5", [] { MeasureSnow(GameType::VT5); });
const Bench::Benchmark VTSM("Snow: VTSM", [] { MeasureSnow(GameType::VTSM); });
const Bench::Benchmark VT6("Snow: VT6", [] { MeasureSnow(GameType::VT6); });
const Bench::Benchmark NoSnow("Snow: none, VT5 as the yardstick", [] {
    WithWindow(GameType::VT5, "0", [](RunningProgram& kelvane, const Driver::Desktop& desktop) {
        MeasureRest(kelvane, desktop, " without snow");
        MeasureQuestion(kelvane, desktop, "with the restore question open");
    });
});

}  // namespace
