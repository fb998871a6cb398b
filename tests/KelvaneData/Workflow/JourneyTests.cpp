/*
 * Drives the program through its controllers, from launch to exit, against a sample game on disk
 * and a scripted user. Picks must be queued in User before the call that asks for them, and
 * messages pile up there until TakeMessages empties the store, so where it is called decides which
 * steps a check covers. In the texts from Rows, a trailing + marks a selected package and a
 * trailing ! one with a conflict or an unmet dependency.
 */
#include "KelvaneData/Workflow/ProfileTexts.h"
#include "KelvaneData/Workflow/WorkflowTest.h"
#include "KelvaneDataCore/Foundation/Text.h"
#include "KelvaneDataCore/Game/GameArchive.h"
#include "SampleGames/SampleGame.h"
#include "Support/CapturedLog.h"
#include "Support/Snapshot.h"

namespace fs = std::filesystem;
using namespace Builders;
using namespace ControllerDriver;
using namespace KelvaneData;
using namespace KelvaneDataCore;
using namespace TestSupport;
using namespace testing;

using Journey = WorkflowTest;

TEST_F(Journey, TakesAPlayerFromTheFirstStartToAnInstalledGameAndBack) {
    const CapturedLog log;
    const Snapshot shipped = TakeSnapshot(Sample.Game.Root());
    // Heavy Rain and Sunshine both bring LzoFile, which makes them conflict once both are
    // selected. New HUD names its dependency by file name, "Script Loader.a3", while the list
    // shows that package as "Loader".
    AddPackage("rain.a3",
               FilePackage("Heavy Rain", SampleGames::LzoFile, SpeedOption, "rain=**KelvaneOption**speed**"));
    AddPackage("sun.a3", FilePackage("Sunshine", SampleGames::LzoFile));
    AddPackage("Script Loader.a3", FilePackage("Loader", "scripts/loader.lua"));
    AddPackage(
        "hud.a3",
        FilePackage(
            "New HUD", SampleGames::Lz4File,
            R"(<Dependencies><Dependency Action="and"><Package>Script Loader.a3</Package></Dependency></Dependencies>)"));
    AddPackage("fly.a3",
               PackageBuilder("Fly").Script("<Script><File>fly.lua</File></Script>").File("fly.lua", "fly()"));

    // The first start asks for a language, and for the game.
    ASSERT_TRUE(Create());
    // Create stops before the window is initialised, so the language can be chosen first. The pick
    // for the game's executable has to be queued before InitWindow runs, because that is where it
    // is asked for.
    Main->FirstRun.SelectLanguage(1);
    Main->FirstRun.PrepareFirstRunWindowContinue();
    User.Picks = {Sample.Game.ExePath()};
    Run(Main->InitWindow());
    EXPECT_THAT(User.TakeMessages(), ElementsAre(Text(TextId::ChooseGameExe, ProfileTexts(Sample.Game.Profile))));
    // Fly is absent because script packages have a view of their own, opened further down with
    // ScriptsToggle.
    ASSERT_THAT(Rows(), ElementsAre(Other(), "Heavy Rain", "Loader", "New HUD", "Sunshine"));

    // Search, select, and step an option.
    Main->List.SearchPackages("rain");
    Click("Heavy Rain");
    EXPECT_THAT(Rows(), ElementsAre("Heavy Rain +"));
    Hover("Heavy Rain");
    Run(Main->Selection.OptionChangeSelected(PackageSelection::Step::Previous, 0));
    EXPECT_EQ(Main->Details.OptionRows.Rows().at(0).ValueName, "Wild");
    Main->List.SearchPackages("");

    // A conflict takes the pack button away until its view is left.
    Click("Sunshine");
    EXPECT_TRUE(Main->List.IsConflicting());
    Main->List.ToggleConflictsOnly();
    EXPECT_THAT(Rows(), ElementsAre("Heavy Rain !", "Sunshine !"));
    // This click deselects Sunshine again, yet IsConflicting stays true until the second
    // ToggleConflictsOnly.
    Click("Sunshine");
    EXPECT_TRUE(Main->List.IsConflicting());
    Main->List.ToggleConflictsOnly();
    EXPECT_FALSE(Main->List.IsConflicting());

    // The link in the description selects what a package needs.
    Click("New HUD");
    EXPECT_THAT(Rows(), Contains("New HUD !"));
    Hover("New HUD");
    // Takes what follows the first href=" and cuts it at the next quote, which leaves the bare
    // link target.
    const QString link = Main->Description.Html().section("href=\"", 1).section('"', 0, 0);
    Main->Description.OnLinkClicked(link, false);
    WaitUntil([&] { return !Main->Work.IsBusy(); });
    const std::vector<std::string> chosen = {Other(), "Heavy Rain +", "Loader +", "New HUD +", "Sunshine"};
    EXPECT_EQ(Rows(), chosen);

    // Pack, and read the report.
    Run(Main->Packing.Pack());
    // Messages were last taken after InitWindow, so this list covers the link click as well as the
    // packing.
    EXPECT_THAT(User.TakeMessages(), ElementsAre(Text(TextId::SelectDependenciesQuestion), Text(TextId::Packed)));
    // Read back from the patch archive, the option marker in the package's file has become the
    // value of the chosen "Wild": rain=3.
    const Bytes installed = GetFileFromDat(Sample.Game.PatchFatPath, SampleGames::LzoFile, Sample.Game.Profile);
    EXPECT_EQ(Trim(AsText(installed)), "rain=3");
    Run(Main->Report.Show());
    EXPECT_THAT(Main->Description.Html().toStdString(), HasSubstr("<li>Heavy Rain<ul><li>Speed: Wild</li></ul></li>"));
    Main->Report.Close();

    // A preset brings the selection back after it was cleared.
    User.Picks = {Elsewhere("mine")};
    Run(Main->Presets.Export());
    Run(Main->Loader.ClearSelection());
    // Without this check the import below could pass on a selection that had never been cleared.
    EXPECT_THAT(Rows(), Each(Not(EndsWith("+"))));
    Drop({Elsewhere("mine.a3p")});
    EXPECT_EQ(Rows(), chosen);

    // A dropped package appears by itself.
    FilePackage("Wolves", "animals/wolf.xml").Write(Elsewhere("wolves.a3"));
    Drop({Elsewhere("wolves.a3")});
    WaitForReload();
    const std::vector<std::string> withWolves = {Other(),     "Heavy Rain +", "Loader +",
                                                 "New HUD +", "Sunshine",     "Wolves"};
    EXPECT_EQ(Rows(), withWolves);

    // A script is written at once.
    Main->Scripts.ScriptsToggle();
    Click("Fly");
    EXPECT_THAT(Rows(), ElementsAre(Other(), "Fly +"));
    EXPECT_EQ(ReadText(Sample.Game.Root() / "script.lua"), "fly()");
    Main->Scripts.ScriptsToggle();
    // Deleted by hand so that the comparison with the shipped snapshot does not depend on what
    // restoring does with scripts.
    fs::remove(Sample.Game.Root() / "script.lua");

    // Drops what the preset, the new package and the script reported, so that the next check sees
    // the restore alone.
    User.TakeMessages();
    Run(Main->Restoring.RestorePatchFiles());
    EXPECT_THAT(User.TakeMessages(), ElementsAre(Text(TextId::RestoreQuestion), Text(TextId::Restored)));
    EXPECT_EQ(TakeSnapshot(Sample.Game.Root()), shipped);
    Run(Main->CloseWindow());
    EXPECT_THAT(log.Text(), AllOf(HasSubstr("Proper Kelvane exit."), Not(HasSubstr("DEV NOTE"))));

    // The next start asks nothing and finds everything.
    Start();
    EXPECT_THAT(User.TakeMessages(), IsEmpty());
    EXPECT_EQ(Rows(), withWolves);
    Hover("Heavy Rain");
    EXPECT_EQ(Main->Details.OptionRows.Rows().at(0).ValueName, "Wild");
}

TEST_F(Journey, CommandLineFilesAreAddedBeforeTheListLoadsAndThePresetAfter) {
    FilePackage("Wolves", "wolf.xml").Write(Elsewhere("wolves.a3"));
    WriteFile(Elsewhere("mine.a3p"), R"(<KelvanePreset><GameType>6</GameType><Packages>
        <Package FileName="wolves.a3"/><Package FileName="gone.a3"/></Packages></KelvanePreset>)");

    // The preset comes first on the command line but needs wolves.a3, which comes last. "Wolves +"
    // shows that the package was added before the preset was applied.
    Start({Elsewhere("mine.a3p"), Elsewhere("missing.a3"), Elsewhere("wolves.a3")});

    EXPECT_THAT(Rows(), ElementsAre(Other(), "Wolves +"));
    EXPECT_EQ(User.TakeMessages().back(), Text(TextId::PresetPackagesMissing, {{"list", "gone.a3"}}));
}

TEST_F(Journey, AStartThatCannotWorkEndsTheProgram) {
    // fs::remove deletes a folder only when it is empty, so no package may be added before this
    // line.
    fs::remove(Sample.PackagesFolder());
    Start();
    EXPECT_THAT(User.TakeMessages(), ElementsAre(Text(TextId::PackagesFolderMissing)));
    // Reads the flag and resets it in one step, so the next start has to raise it again by itself.
    EXPECT_TRUE(std::exchange(User.ExitRequested, false));

    WriteFile(Sample.BaseDir / Sample.Game.Profile.ExeName, "");
    Start();
    EXPECT_THAT(User.TakeMessages(), ElementsAre(Text(TextId::RunsFromGameFolder)));
    EXPECT_TRUE(std::exchange(User.ExitRequested, false));

    const CapturedLog log;
    fs::remove(Sample.BaseDir / "bin/Kelvane.bin");
    Create();
    // Create fails before there is a controller, so Main is null and the reason is looked for in
    // the log.
    EXPECT_EQ(Main, nullptr);
    EXPECT_TRUE(User.ExitRequested);
    EXPECT_THAT(log.Text(), HasSubstr("Serious error during launch. Can't continue."));
}
