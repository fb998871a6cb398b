/*
 * Opens the weapon editor of VT5 on a game whose patch archive holds generated templates, and
 * checks that its list makes rows for little more than what is in view, not for every weapon.
 */
#include "Driver/Installation.h"
#include "Driver/RunningProgram.h"
#include "SampleGames/GameData.h"
#include "SampleGames/SampleGame.h"
#include "Support/Bench.h"

namespace {

using namespace Builders;
using namespace KelvaneDataCore;

constexpr std::size_t Armouries = 400;

const Bench::Benchmark WeaponList("Windows: the weapon editor's list", [] {
    const Driver::Installation installed;
    installed.AddSampleGames();
    GameBuilder game = SampleGames::SampleGame(GameType::VT5);
    game.ArchiveFile(game.Profile().PatchArchive(), std::string(TemplatesFile),
                     ObjectFile(SampleGames::Templates(Armouries)), Compression::Lz4);
    WriteGameDigests(installed.BaseDir(), game.Build(installed.GamesFolder() / "Vantrel 5"));

    const Driver::Desktop desktop;
    Driver::RunningProgram app(desktop, installed.Program(), {"-game=vt5"});
    app.WaitFor("ic");
    app.WaitUntilGone("animGrid");
    app.Click("button_editor");
    app.Click("buttonEditor2");
    app.WaitFor("weaponsList > firerate");
    app.WaitUntilGone("animGrid");

    const int listed = app.Property("weaponsList", "count").toInt();
    // Guards the measurement, as few rows made for a short list would prove nothing. The 400
    // armouries must yield 25 weapons each on average.
    Bench::Require(listed >= 10'000, "every weapon to be listed");
    const int inView = app.Count("weaponsList > firerate");
    // The bound grows with the window: 20 rows in view allow 60 made.
    Bench::Limit("rows made for " + std::to_string(listed) + " weapons, " + std::to_string(inView) + " in view",
                 app.CountMade("weaponsList > firerate"), 3 * inView, "");
});

}  // namespace
