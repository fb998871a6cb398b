/*
 * Runs small string tables through CreateCredits and checks where the added lines land, how the
 * lines behind them are renumbered and which inputs end in a FormatError. The number of added
 * lines is asked of Credits::ReturnCredits and not written out, so the placement checks keep
 * holding when the credits grow or shrink. The last test looks at the credits themselves, first as
 * typed lines and then as forum markup.
 */
#include <gmock/gmock.h>

#include "KelvaneDataCore/Foundation/KVXDocument.h"
#include "KelvaneDataCore/Foundation/Text.h"
#include "KelvaneDataCore/Install/CreditsFile.h"

using namespace KelvaneDataCore;
using namespace testing;

namespace {

/// The lines of a credits file after Kelvane's were added, each as its attribute values joined by "|".
std::vector<std::string> Rewritten(GameType game, const std::string& strings) {
    // The text opens with a byte order mark, so the tests that go through here also have
    // CreateCredits read a file that begins with one.
    const std::string original = "\uFEFF<stringtable><section>" + strings + "</section></stringtable>";
    const auto document = KVXDocument::Parse(AsText(CreateCredits(AsBytes(original), game, {})), "result");
    std::vector<std::string> lines;
    for (const KVXElement& string : document.Root().Elements("section", "string")) {
        std::vector<std::string> values;
        for (const KVXAttribute& attribute : string.Attributes())
            values.push_back(attribute.Value);
        lines.push_back(Join(values, "|"));
    }
    return lines;
}

}  // namespace

TEST(Credits, TakeThePlaceOfTheFirstNumberedLine) {
    const std::string strings = R"(<string enum="Credit_Image_0" value="logo"/><string enum="Credit_Title_1" value="a"/>
                                   <string enum="Credit_Note" value="?"/><string enum="Credit_Name_2" value="b"/>)";
    const std::size_t count = Credits::ReturnCredits(GameType::VT5, {}).size();

    const std::vector<std::string> lines = Rewritten(GameType::VT5, strings);

    // Four lines go in, and what comes out is the image line, the added lines and two renumbered
    // ones. Credit_Note, which has no number, is not kept.
    ASSERT_EQ(lines.size(), count + 3);
    EXPECT_THAT(std::span(lines).first(2), ElementsAre("Credit_Image_0|logo", "Credit_Title_1|VANTREL 5 HALVENOR MOD"));
    EXPECT_THAT(std::span(lines).last(3), ElementsAre("Credit_Name_" + std::to_string(count) + "|",
                                                      "Credit_Title_" + std::to_string(count + 1) + "|a",
                                                      "Credit_Name_" + std::to_string(count + 2) + "|b"));
    EXPECT_EQ(Rewritten(GameType::VT4, strings)[1], "Credit_Subtitle_1|VANTREL 4 OSTRAVEL MOD");
}

TEST(Credits, FollowTheLogoInVantrel6) {
    const auto lines = Rewritten(GameType::VT6, R"(<string category="CREDIT_NAME_"/><string category="CREDIT_IMAGE_"/>
                                                   <string category="CREDIT_IMAGE_" value="second"/>)");
    EXPECT_THAT(std::span(lines).first(4),
                ElementsAre("CREDIT_NAME_", "CREDIT_IMAGE_", "CREDIT_TITLE_|63|VANTREL 6 CORSAINE MOD",
                            StartsWith("CREDIT_SUBTITLE_|63|")));
    // The added lines go behind the first image line, so a second one has to end up after all of
    // them.
    EXPECT_EQ(lines.back(), "CREDIT_IMAGE_|second");
}

TEST(Credits, RefuseAFileWithoutAPlaceForThem) {
    // In turn: no text at all, a tag that breaks off, a root without a section, and a section
    // without a line to go by.
    for (const char* text : {"", "<a", "<a/>", "<a><section/></a>"}) {
        EXPECT_THAT([&] { CreateCredits(AsBytes(text), GameType::VT6, {}); },
                    ThrowsMessage<FormatError>(HasSubstr("credits.xml")));
    }
}

TEST(Credits, RefuseAFileMadeToGrowPastWhatAnInstallCountsForThem) {
    // Indented anew, bare elements nested deep grow a hundredfold.
    std::string deep;
    for (int level = 0; level < 250; ++level)
        deep = "<a>" + deep + "</a>";
    // The section in front has a proper numbered line, so a place for the credits is found and it
    // is the growth that gets refused.
    const std::string text = "<s><section><string enum='Credit_Name_1' value='a'/></section>" + deep + "</s>";
    EXPECT_THAT([&] { CreateCredits(AsBytes(text), GameType::VT5, {}); },
                ThrowsMessage<FormatError>(HasSubstr("more than the install counted on")));
}

TEST(Credits, NameTranslatorsAndPackageAuthors) {
    const std::vector<LanguageClass> languages{{.NameEN = "Czech", .Author = "T", .Version = "2"}};
    PackageSet set;
    set.Packages.resize(2);
    set.Packages[0].Name = "Anonymous";
    set.Packages[1].Name = "Signed";
    set.Packages[1].Author = "P";

    std::string lines;
    for (const auto& [type, credit] : Credits::ReturnCredits(GameType::VT2, {languages, &set}))
        lines += std::to_string(static_cast<int>(type)) + credit + "|";
    EXPECT_THAT(lines, StartsWith("2"));
    // The digit in front of a text is the type of its line: 2 for a heading, 3 for a name, 0 for a
    // detail beneath it. "Anonymous" has no author and must not appear between the heading and
    // "Signed".
    EXPECT_THAT(lines, HasSubstr("3Czech|0Author: T|0Version: 2|2Packages authors|3Signed|0Author: P|2THANKS"));

    EXPECT_THAT(Credits::ReturnBBCredits(GameType::VT5, {languages, &set}),
                HasSubstr("[b]Czech[/b]\nAuthor: T\nVersion: 2\n\n\n[size=1][b][color=::main:color::]Packages authors"
                          "[/color][/b][/size]\n\n[b]Signed[/b]\nAuthor: P\n\n[size=1]"));
    // Without a package set the heading has to go too, not just the names below it.
    EXPECT_THAT(Credits::ReturnBBCredits(GameType::VT5, {languages}), Not(HasSubstr("Packages authors")));
}
