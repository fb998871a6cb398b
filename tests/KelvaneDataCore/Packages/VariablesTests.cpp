/*
 * Loads one package with an option, dice and computed values, and checks how these fill
 * placeholders in texts and paths, decide conditions and get their own values. The fixture rolls
 * the dice once after loading, so that they have results before a test reads them.
 */
#include <numeric>
#include <set>

#include "KelvaneDataCore/Foundation/Errors.h"
#include "KelvaneDataCore/Game/NameHash.h"
#include "KelvaneDataCore/Packages/MediaIdPool.h"
#include "PackagesFolder.h"

using namespace Builders;
using namespace KelvaneDataCore;
using namespace testing;

namespace {

class Variables : public Test {
protected:
    Package& Load() {
        // Big can only roll the highest unsigned 64-bit value, which makes its text predictable
        // and shows that no digit is lost.
        folder.AddInfo("Sky", QualityOption + R"(<DefaultInclude>true</DefaultInclude>
            <Dice><Roll ID="Big" Min="18446744073709551615" Max="18446744073709551615"/><Roll ID="2" Min="6" Max="5"/></Dice>
            <ComputeData><Compute ID="1" Value="../{Option1}" Process="Copy"/><Compute ID="2" Value="" Process="WwiseFNV"/></ComputeData>)");
        Package& loaded = folder.LoadOne();
        loaded.RollDice();
        return loaded;
    }

    PackagesFolder folder;
    // Members are initialised in the order of their declaration, and Load uses folder, so this has
    // to stay below it.
    Package& package = Load();
};

TEST_F(Variables, FillThePlaceholdersThatAreAskedFor) {
    const std::string text = "{{Option1}} {Option1|1} {option1} {Compute1} {DiceBig} {dicebig} {Option1|2} {Option9} {";
    // Low is the selected value's first text and |1 picks the next, 10, while |2 is past the end
    // and stays as written. Inserted text is not expanded again, so Compute1 leaves {Option1}
    // behind. Dice and lower-case names stay untouched unless they are asked for.
    EXPECT_EQ(package.ReplaceAllVariables(text, {}),
              "{Low} 10 {option1} ../{Option1} {DiceBig} {dicebig} {Option1|2} {Option9} {");
    EXPECT_EQ(package.ReplaceAllVariables(text, {.Dice = true, .LowerCase = true}),
              "{Low} 10 low ../{Option1} 18446744073709551615 18446744073709551615 {Option1|2} {Option9} {");
}

TEST_F(Variables, DecideConditions) {
    package.Options()[0].Selected = 1;
    // The selected value has the texts High and 90. Parts separated by commas must all hold, and
    // the last number picks the text to test, so 90 is compared with 10 and 90.5.
    for (const char* holds : {"", "1|High", "1|!Low,!Medium", "1|>10,<90.5|1"})
        EXPECT_TRUE(package.OptionConditions(holds)) << holds;
    // Case counts, > is strict, and High is no number to compare with 0. A missing text or option
    // fails the condition even when it is negated.
    for (const char* fails : {"1|high", "1|High,Low", "1|>90|1", "1|>0", "1|!Low|2", "9|!Low"})
        EXPECT_FALSE(package.OptionConditions(fails)) << fails;
    for (const char* malformed : {"1", "1|High|first"})
        EXPECT_THROW(package.OptionConditions(malformed), FormatError) << malformed;

    package.Options()[0].Selected = 2;
    // Index 2 is past the two values, and the first one, Low, then decides.
    EXPECT_TRUE(package.OptionConditions("1|Low"));
}

TEST_F(Variables, AreFilledIntoACopyOfAFileWhichMustStayInTheGame) {
    const PackageFile copy =
        PackageFile{.Source = "{option1}.xbt", .Target = "sky\\{option1|1}"}.MakeCopy(package, GameType::VT5);
    // The hash is that of the filled target, not of the text with placeholders.
    EXPECT_THAT(std::tie(copy.Source, copy.Target, copy.TargetHash),
                FieldsAre("low.xbt", "sky\\10", FileNameToHash("sky\\10", GameType::VT5)));

    // The target fills to ../{Option1}, which would climb out of the game.
    const PackageFile escaping{.Target = "{compute1}", .External = true};
    EXPECT_THROW(escaping.MakeCopy(package, GameType::VT5), UnsafePathError);
}

TEST_F(Variables, RollEverySideOfADie) {
    std::set<std::uint64_t> seen;
    for (int roll = 0; roll < 100; ++roll) {
        package.RollDice();
        seen.insert(package.Dice().at("2").Selected);
    }
    // The die has Min 6 and Max 5, so its bounds work in either order.
    EXPECT_THAT(seen, ElementsAre(5, 6));
}

TEST_F(Variables, GetMediaIdsThatNoOtherSoundHas) {
    EXPECT_THAT(folder.Set.UsedMediaIds, SizeIs(179));
    EXPECT_THAT(package.ComputeDatas().at("2").ComputedData, MatchesRegex("[0-9]{1,6}"));

    // With 0 to 999999 all taken, each draw has to come from above that range, and the size of the
    // set shows that none repeats.
    std::vector<int> used(1'000'000);
    std::iota(used.begin(), used.end(), 0);
    MediaIdPool pool(used);
    std::set<int> drawn;
    for (int draw = 0; draw < 10'000; ++draw)
        drawn.insert(pool.Draw());
    EXPECT_THAT(drawn, SizeIs(10'000));
    EXPECT_GT(*drawn.begin(), used.back());
}

}  // namespace
