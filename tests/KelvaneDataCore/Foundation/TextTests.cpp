/*
 * Checks the text helpers on input at the edge of what they accept: case changes and ASCII
 * conversion, strict number and hexadecimal parsing, command line arguments, and the name order
 * with its sort. Most cases pair input that reads with near misses that must throw or stay
 * unchanged.
 */
#include <algorithm>
#include <random>

#include <gmock/gmock.h>

#include "KelvaneDataCore/Foundation/Arguments.h"
#include "KelvaneDataCore/Foundation/NameLengthComparer.h"
#include "KelvaneDataCore/Foundation/Text.h"

using namespace KelvaneDataCore;
using testing::ElementsAre;

TEST(Text, ChangesCaseBeyondAsciiAndKeepsBytesThatAreNoText) {
    // \xFF cannot occur in UTF-8 and has to pass through as it is.
    EXPECT_EQ(ToLower("ÄRGER Ω I \xFF"), "ärger ω i \xFF");
    EXPECT_EQ(ToUpper("größe"), "GRÖßE");
    // One question mark stands for each character, not for each of its two UTF-8 bytes.
    EXPECT_EQ(ToAscii("Größe"), "Gr??e");
}

TEST(Text, ParsesOnlyWholeNumbersInRange) {
    EXPECT_EQ(ParseNumber<int>(" +12\n"), 12);
    EXPECT_EQ(ParseNumber<double>("-2.5E-1"), -0.25);
    // 2147483648 is one more than the largest 32-bit int.
    for (const char* text : {"", "1x", "1 2", "+-1", "2147483648", "0,5"})
        EXPECT_THROW(ParseNumber<int>(text), FormatError) << text;
    // strtoull would wrap a negative number to a huge one; here it must be refused.
    EXPECT_THROW(ParseNumber<std::uint64_t>("-1"), FormatError);
}

TEST(Text, ReadsHexadecimalAcrossLinesAndRefusesTheRest) {
    EXPECT_EQ(ToHex(StringToByteArray("0a Ff\r\n10")), "0AFF10");
    for (const char* text : {"0", "0g", "-1", "0x10"})
        EXPECT_THROW(StringToByteArray(text), FormatError) << text;
}

TEST(Arguments, TellsOptionsFromAbsolutePaths) {
    // A leading slash marks an option in "/settings=a=b", split at the first "=", but a path in
    // "/home/me/x=y.a3" and "/Mod.a3", which are kept whole.
    const Arguments arguments({"-Game=vt5", "--saves", "/settings=a=b", "/home/me/x=y.a3", "/Mod.a3", "My.a3p"});
    EXPECT_EQ(arguments["game"], "vt5");
    EXPECT_EQ(arguments["scripts"], std::nullopt);
    using Entry = Arguments::Entry;
    EXPECT_THAT(arguments.AsEnumerable(),
                ElementsAre(Entry{"Game", "vt5"}, Entry{"saves", "true"}, Entry{"settings", "a=b"},
                            Entry{"/home/me/x=y.a3", "true"}, Entry{"/Mod.a3", "true"}, Entry{"My.a3p", "true"}));
}

TEST(NameLengthComparer, SortsAsPeopleReadAndKeepsEqualNamesInOrder) {
    using Item = std::pair<std::string, int>;
    std::vector<Item> items{{"Sky Extended", 0}, {"zebra", 0}, {"Sky", 1}, {"Ärger", 0}, {"Sky", 2}, {"boats", 0}};
    NameLengthComparer().Sort(items, [](const Item& item) -> const std::string& { return item.first; });
    EXPECT_THAT(items, ElementsAre(Item{"Ärger", 0}, Item{"boats", 0}, Item{"Sky", 1}, Item{"Sky", 2},
                                   Item{"Sky Extended", 0}, Item{"zebra", 0}));
}

TEST(NameLengthComparer, LosesNothingWhenItsOrderHasCycles) {
    std::mt19937 random(1);
    // Names of one to five letters out of three allow 363 different ones, so 3000 names bring many
    // duplicates. std::sort needs a strict weak order and may do anything when comparisons form a
    // cycle, so this checks that no name is lost or doubled and not the order itself. The fixed
    // seed repeats the same names on each run.
    std::vector<std::string> names(3000);
    for (std::string& name : names) {
        name.resize(1 + random() % 5);
        std::ranges::generate(name, [&] { return "abc"[random() % 3]; });
    }
    std::vector<std::string> sorted = names;
    NameLengthComparer().Sort(sorted, std::identity());
    EXPECT_TRUE(std::ranges::is_permutation(sorted, names));
}
