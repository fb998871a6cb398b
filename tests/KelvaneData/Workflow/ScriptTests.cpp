/*
 * Checks how the text of a script package is filled with option values, how an installed script is
 * recognised, and what the script panel lists. The ScriptTemplate tests work on plain texts. The
 * Scripts fixture puts a loader and two script packages into a sample VT4 game, and its tests
 * drive the controllers: Start loads the packages, ScriptsToggle switches between the main and the
 * script panel, and Hover and Click act on a row of the panel shown.
 */
#include "KelvaneData/Workflow/ScriptTemplate.h"
#include "KelvaneData/Workflow/WorkflowTest.h"
#include "KelvaneDataCore/Foundation/Text.h"

namespace fs = std::filesystem;
using namespace Builders;
using namespace ControllerDriver;
using namespace KelvaneData;
using namespace KelvaneDataCore;
using namespace TestSupport;
using namespace testing;

namespace {

/// "@" stands for the beginning of a marker.
std::string WithMarkers(std::string_view script) {
    return ReplaceAll(script, "@", MarkerPrefix);
}

// Values is indexed by the choice first and by the number in the marker second. With Selected 1,
// option "0" fills in "aä"; speed stays at its first choice, so its plain marker gives "1" and the
// one with 1 gives "one".
const std::vector<PackageOption> Options = {
    {.ID = "0", .ValueNames = {"A", "B"}, .Values = {{"a"}, {"aä"}}, .Selected = 1},
    {.ID = "speed", .ValueNames = {"Slow", "Fast"}, .Values = {{"1", "one"}, {"12", "twelve"}}},
};

class Scripts : public WorkflowTest {
protected:
    Scripts() : WorkflowTest(GameType::VT4) {
        AddPackage("Script Loader.a3", FilePackage("Loader", "loader.lua"));
        AddPackage("fly.a3", PackageBuilder("Fly")
                                 .Script(R"(<Script><File>fly.lua</File></Script><Options>
            <Option ID="0" name="Height"><option name="Low" value="5"/><option name="High" value="50"/></Option>
            <Option ID="speed" name="Speed"><option name="Slow" value="1"/><option name="Fast" value="2"/></Option>
            </Options>)")
                                 .File("Fly.lua", WithMarkers("fly(@speed**, @)")));
        AddPackage("swim.a3",
                   PackageBuilder("Swim").Script("<Script><File>swim.lua</File></Script>").File("swim.lua", "swim()"));
    }

    fs::path GameScript() const { return Sample.Game.Root() / "bin/script.lua"; }
};

}  // namespace

TEST(ScriptTemplate, FillsTheLongestMarkerAsOftenAsItsOptionHasValues) {
    // The markers begin alike, so trying the shortest first would spoil the longer ones. Both
    // options have two choices, hence two markers of a kind are filled and a third stays. The ä
    // comes out as a question mark.
    const std::pair<const char*, const char*> cases[] = {
        {"plain", "plain"},
        {"@speed**1** @speed** @", "one 1 a?"},
        {"@ @ @", "a? a? @"},
        {"@speed** @speed** @speed**", "1 1 @speed**"},
    };
    for (const auto& [script, filled] : cases)
        EXPECT_EQ(ScriptTemplate(WithMarkers(script), Options).Fill(), WithMarkers(filled));
}

TEST(ScriptTemplate, MatchesEveryChoiceOfValuesAndNothingElse) {
    // Selected plays no part in matching: "f(a1)one" needs the first choice of option "0",
    // although the second is selected. The markers of one option must agree, so "f(a1)twelve",
    // which mixes Slow with Fast, is refused.
    const ScriptTemplate script(WithMarkers("f(@@speed**)@speed**1**"), Options);
    for (const char* installed : {"f(a1)one", "f(a?12)twelve", "f(a12)twelve"})
        EXPECT_TRUE(script.Matches(installed)) << installed;
    for (const char* other : {"f(a1)twelve", "f(a1)one;", "f(b1)one", ""})
        EXPECT_FALSE(script.Matches(other)) << other;
}

TEST_F(Scripts, NeedTheLoaderInTheGame) {
    Start({"-scripts"});
    Click("Swim");

    EXPECT_THAT(User.TakeMessages(), ElementsAre(Text(TextId::ScriptLoaderMissing)));
    EXPECT_FALSE(fs::exists(GameScript()));
}

TEST_F(Scripts, TheInstalledOneIsRecognisedWhateverItsOptionsAreNow) {
    Start();
    Click("Loader");
    // The loader has to be installed in the game first, or clicking a script only brings the
    // message of the test above.
    Run(Main->Packing.Pack());
    Main->Scripts.ScriptsToggle();
    EXPECT_FALSE(Main->Panels.MainActionsShown());
    Click("Swim");
    Hover("Fly");
    // Index 1 is speed, which goes from Slow to Fast, so its marker becomes 2 while Height stays
    // at Low with 5.
    Run(Main->Selection.OptionChangeSelected(PackageSelection::Step::Next, 1));
    Click("Fly");
    // The game has a single script file, so Fly takes the place of Swim and the mark moves with
    // it.
    EXPECT_EQ(ReadText(GameScript()), "fly(2, 5)");
    EXPECT_THAT(Rows(), ElementsAre(Other(), "Fly +", "Swim"));

    // Height goes on to High, so filling Fly in now would give "fly(2, 50)". The row must keep its
    // mark after a new start all the same.
    Run(Main->Selection.OptionChangeSelected(PackageSelection::Step::Next, 0));
    Start({"-scripts"});
    EXPECT_THAT(Rows(), ElementsAre(Other(), "Fly +", "Swim"));
}

TEST_F(Scripts, EachPanelIsFilteredByItsOwnSearchBoxOnly) {
    Start();
    Main->List.SearchPackages("Loader");
    EXPECT_THAT(Rows(), ElementsAre("Loader"));

    Main->Scripts.ScriptsToggle();
    EXPECT_THAT(Rows(), ElementsAre(Other(), "Fly", "Swim"));
    Main->List.SearchPackages("Swim");
    EXPECT_THAT(Rows(), ElementsAre("Swim"));

    // The main panel comes back with its own search, and clearing that one leaves "Swim" in force
    // for the scripts.
    Main->Scripts.ScriptsToggle();
    EXPECT_THAT(Rows(), ElementsAre("Loader"));
    Main->List.SearchPackages("");
    Main->Scripts.ScriptsToggle();
    EXPECT_THAT(Rows(), ElementsAre("Swim"));
}

TEST_F(Scripts, AnEmptyPanelSaysWhyAndWhatToDo) {
    Start();
    EXPECT_TRUE(Main->List.EmptyText().isEmpty());  // the main panel has a notice of its own
    Main->Scripts.ScriptsToggle();
    Main->List.SearchPackages("zzz");
    EXPECT_EQ(Main->List.EmptyText().toStdString(), Text(TextId::ScriptsNoMatch, {{"search", "zzz"}}));
    Main->List.SearchPackages("");
    EXPECT_TRUE(Main->List.EmptyText().isEmpty());

    const fs::path packages = Main->Core.PackagesFolder();
    // With both scripts gone and only the loader left, the notice has to name the folder instead
    // of a search that found nothing.
    for (const char* script : {"fly.a3", "swim.a3"})
        fs::remove(packages / script);
    Start();
    Main->Scripts.ScriptsToggle();
    EXPECT_EQ(Main->List.EmptyText().toStdString(), Text(TextId::ScriptsNone, {{"folder", packages.string()}}));
}

TEST_F(Scripts, ShowTheOptionsOfAScriptOnlyAndNoneOfThePackageHoveredBefore) {
    AddPackage("rain.a3", FilePackage("Rain", "rain", R"(<Options><Option ID="0" name="Strength">
        <option name="Drizzle" value="1"/><option name="Storm" value="2"/></Option></Options>)"));
    Start();
    const auto optionNames = [&] {
        std::vector<std::string> names;
        for (const PackageOptionUI::Row& row : Main->Details.OptionRows.Rows())
            names.push_back(row.OptionName.toStdString());
        return names;
    };
    Hover("Rain");
    EXPECT_THAT(optionNames(), ElementsAre("Strength"));

    Main->Scripts.ScriptsToggle();
    EXPECT_THAT(optionNames(), IsEmpty());
    Run(Main->Selection.OptionChangeSelected(PackageSelection::Step::Next, 0));  // steps nothing
    Hover("Fly");
    EXPECT_THAT(optionNames(), ElementsAre("Height", "Speed"));

    Main->Scripts.ScriptsToggle();
    EXPECT_THAT(optionNames(), IsEmpty());
    Hover("Rain");
    EXPECT_THAT(optionNames(), ElementsAre("Strength"));
    // The step taken while no row was hovered had index 0 as well. Had it reached the hidden Rain,
    // this would read Storm.
    EXPECT_EQ(Main->Details.OptionRows.Rows().at(0).ValueName.toLower(), "drizzle");  // VT4 writes capitals
}
