/*
 * Exercises the background choice, the snow, the loading hints and the countdown. The snow tests
 * step a SnowField by hand and read its bitmap, where an alpha of 0xFF marks ledges, ground and
 * settled snow, and 0xFE a flake in the air. The hint and countdown tests use the WorkflowTest
 * fixture and call Start() before they reach through Main. The countdown is driven by direct ticks
 * instead of real seconds.
 */
#include <atomic>
#include <set>
#include <thread>

#include "KelvaneData/Workflow/WorkflowTest.h"

using namespace KelvaneData;
using namespace KelvaneDataCore;
using namespace TestSupport;
using testing::SizeIs;

namespace {

using Decorations = WorkflowTest;

// Settings from 100 up are locked: 102 shows index 2 and stays 102, while 150 is out of range, so
// it shows 0 and is stored as 100. An unlocked setting is stored one higher than the index shown,
// and 4 or -1 starts again at 0.
TEST(Background, AdvancesWithEachStartUnlessItIsLocked) {
    const struct {
        int Setting, Shown, Stored;
    } cases[] = {{1, 1, 2}, {3, 3, 4}, {4, 0, 1}, {102, 2, 102}, {150, 0, 100}, {-1, 0, 1}};
    // The bindings must be copies: RandomBackground writes the next setting back into its
    // argument, and the table is const.
    for (auto [setting, shown, stored] : cases) {
        Backgrounds backgrounds(GameType::VT4);
        backgrounds.RandomBackground(setting);
        EXPECT_EQ(std::pair(backgrounds.Index(), setting), std::pair(shown, stored));
    }
}

// Setting 1 goes by the date, 0 means no snow even on the 24th, and 3000 is the flake count
// itself, even in July.
TEST(Snow, FallsInLateDecemberOrAsTheSettingSays) {
    EXPECT_EQ(SnowViewModel::FlakesOn({2030, 12, 19}, 1), 0);
    EXPECT_EQ(SnowViewModel::FlakesOn({2030, 12, 20}, 1), 1000);
    EXPECT_EQ(SnowViewModel::FlakesOn({2030, 12, 31}, 1), 3000);
    EXPECT_EQ(SnowViewModel::FlakesOn({2030, 1, 25}, 1), 0);
    EXPECT_EQ(SnowViewModel::FlakesOn({2030, 7, 15}, 3000), 3000);
    EXPECT_EQ(SnowViewModel::FlakesOn({2030, 12, 24}, 0), 0);
}

// Counts fully opaque pixels only, so flakes still falling past a row don't pass for a pile.
std::ptrdiff_t SolidInRow(const SnowField& field, int row) {
    return std::ranges::count_if(
        field.Bitmap().subspan(static_cast<std::size_t>(row) * SnowField::Width, SnowField::Width),
        [](std::uint32_t pixel) { return pixel >> 24 == 0xFF; });
}

void LetItSnow(SnowField& field) {
    for (int step = 0; step < 1500; ++step)
        field.MoveFlakes();
}

TEST(Snow, SettlesOnLedgesAndGroundInsideItsBitmapUntilItIsSweptAway) {
    // The second ledge reaches beyond three edges, and its pile soon reaches the fourth.
    SnowField field(3000, {{0.5, 0.5, 100, 1}, {0, 0, 50, 3}});
    const auto solidInRow = [&](int row) { return SolidInRow(field, row); };
    LetItSnow(field);
    // A ledge at 0.5 of the 450 rows centres on row 225 and covers 224 to 226, so its pile starts
    // at row 223. The ground is row 449, and its pile starts at 448.
    EXPECT_GT(solidInRow(223), 100);
    EXPECT_GT(solidInRow(448), 100);
    EXPECT_EQ(solidInRow(449), 800);

    field.ClearFlakes();
    EXPECT_EQ(solidInRow(223) + solidInRow(448), 0);
    // Sweeping leaves the ledge itself: 100 pixels on either side of its centre make 201.
    EXPECT_EQ(solidInRow(224), 201);
}

TEST(Snow, FallsPastLedgesThatAreTakenAwayAndTheirSnowWithThem) {
    // The ledge lies at rows 224 to 226, the fixed one at rows 359 to 361; the ground pile stays far below both.
    SnowField field(3000, {{0.5, 0.5, 100, 1}, {0.5, 0.8, 100, 1, true}});
    const auto solidInUpperHalf = [&] {
        std::ptrdiff_t count = 0;
        for (int row = 0; row < 240; ++row)
            count += SolidInRow(field, row);
        return count;
    };
    LetItSnow(field);
    EXPECT_GT(SolidInRow(field, 223), 100);

    // The pile must vanish with its ledge at once, before another step is run.
    field.SetLedgesShown(false);
    EXPECT_EQ(solidInUpperHalf(), 0);
    LetItSnow(field);
    EXPECT_EQ(solidInUpperHalf(), 0);
    EXPECT_GT(SolidInRow(field, 358), 100);
    EXPECT_GT(SolidInRow(field, 448), 100);
    field.ClearFlakes();
    EXPECT_EQ(solidInUpperHalf(), 0);
    EXPECT_EQ(SolidInRow(field, 360), 201);

    // No step has run since the sweep, so the ledge has to come back bare.
    field.SetLedgesShown(true);
    EXPECT_EQ(SolidInRow(field, 224), 201);
    EXPECT_EQ(SolidInRow(field, 223), 0);
}

// A flake that hung still, or one drawn dark, read as a speck of dirt over the window.
TEST(Snow, EveryFlakeFallsAndIsNearlyWhite) {
    const auto flake = [](const SnowField& field) {
        const auto pixels = field.Bitmap();
        const auto found = std::ranges::find_if(pixels, [](std::uint32_t pixel) { return pixel >> 24 == 0xFE; });
        // If no flake is found the brightness is 0, which fails the check below.
        return std::pair(found - pixels.begin(), found == pixels.end() ? 0U : *found & 0xFF);
    };
    for (int i = 0; i < 300; ++i) {
        SnowField field(1, {});
        // It shows from its first step down.
        for (int step = 0; step < 10; ++step)
            field.MoveFlakes();
        const auto [before, brightness] = flake(field);
        for (int step = 0; step < 10; ++step)
            field.MoveFlakes();
        const auto [after, _] = flake(field);
        // An index is row times width plus column, so one row down and one column to the left adds
        // 800 - 1 = 799.
        EXPECT_GE(after, before + SnowField::Width - 1) << i;
        EXPECT_GE(brightness, 200U) << i;
    }
}

TEST(Snow, LiesNoDeeperThanAFewRowsOnALedgeOrTheGround) {
    SnowField field(3000, {{0.5, 0.5, 100, 1}});
    for (int step = 0; step < 8000; ++step)
        field.MoveFlakes();
    // The ledge's top row is 224, the ground's 449.
    for (const int top : {224, 449}) {
        // The deepest row allowed must be well filled and the one above it empty, so the limit is
        // both reached and kept.
        EXPECT_GT(SolidInRow(field, top - SnowField::DeepestPile), 100) << top;
        EXPECT_EQ(SolidInRow(field, top - SnowField::DeepestPile - 1), 0) << top;
    }
}

TEST_F(Decorations, ShowEveryHintBeforeAnyComesAgain) {
    EXPECT_EQ(LoadingTexts().LoadingTextSelect("own text"), "own text");
    Start();
    const std::size_t count =
        DataFile(Sample.BaseDir).RequiredConfig("LoadingTexts").Elements("VT5", "LoadingText").size();
    for (int round = 0; round < 2; ++round) {
        // A set drops repeats, so it reaches the full count only if no hint came twice within the
        // round.
        std::set<QString> shown;
        for (std::size_t i = 0; i < count; ++i)
            shown.insert(Main->Hints.LoadingTextSelect({}));
        EXPECT_THAT(shown, SizeIs(count));
    }
}

TEST_F(Decorations, CountDownFromTheNumbersAndThenEndTheProgram) {
    Start();
    Countdown& countdown = Main->Lost;
    const auto pass = [&](int seconds) {
        while (seconds-- > 0)
            countdown.EasterEggLost_Tick();
        return countdown.Text().toStdString();
    };
    Main->List.SearchPackages("4 8 15 16 23 42");
    ControllerDriver::WaitUntil([&] { return !countdown.Text().isEmpty(); });
    // About 106 minutes and some seconds are left here, but the seconds read 00 this early on.
    EXPECT_EQ(pass(100), "106 00");
    Main->List.SearchPackages("4 8 15 16 23 42");
    EXPECT_THAT(User.TakeMessages(), SizeIs(1));

    EXPECT_EQ(pass(0), "108 00");
    // The count runs from 6510 seconds, so this leaves 239, or 3:59, and now the seconds are
    // shown.
    EXPECT_EQ(pass(6510 - 239), "003 59");
    EXPECT_FALSE(countdown.StaysOnTop());
    // These ticks go 5 past zero: the text stays at 000 00, and only the sixth tick asks for the
    // exit.
    EXPECT_EQ(pass(244), "000 00");
    EXPECT_TRUE(countdown.StaysOnTop());
    EXPECT_FALSE(User.ExitRequested);
    pass(1);
    EXPECT_TRUE(User.ExitRequested);
}

TEST_F(Decorations, TheCountdownsEndCancelsTheInstallAndWaitsForItsWorker) {
    Start();
    std::atomic<bool> workerEnded = false;
    const QCoro::Task<> install = WorkUntilCancelled(workerEnded);
    Main->List.SearchPackages("4 8 15 16 23 42");
    ControllerDriver::WaitUntil([&] { return !Main->Lost.Text().isEmpty(); });
    // Runs 6516 ticks, the same 6 past zero that end the program in the test above.
    for (int second = 0; second <= 6510 + 5; ++second)
        Main->Lost.EasterEggLost_Tick();

    ControllerDriver::WaitUntil([&] { return User.ExitRequested; });
    // Checked right after the exit request, so a request made before the worker had finished would
    // fail here.
    EXPECT_TRUE(workerEnded);
}

}  // namespace
