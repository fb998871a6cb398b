#include <cstring>
#include <thread>

#include "KelvaneData/Workflow/ProfileTexts.h"
#include "KelvaneData/Workflow/SteamLibraries.h"
#include "KelvaneData/Workflow/WorkflowTest.h"
#include "KelvaneDataCore/Game/InstallState.h"
#include "SampleGames/SampleGame.h"
#include "Support/MixedPackage.h"
#include "Support/Snapshot.h"

namespace fs = std::filesystem;
using namespace Builders;
using namespace ControllerDriver;
using namespace KelvaneData;
using namespace KelvaneDataCore;
using namespace TestSupport;
using namespace testing;

namespace {

class GameCommands : public WorkflowTest {
protected:
    void StartWithSelection() {
        AddPackage("rain.a3", FilePackage("Rain <i>", SampleGames::LzoFile, SpeedOption));
        AddPackage("sun.a3", FilePackage("Sun", "sun.xml"));
        Start();
        Click("Rain <i>");
    }

    void Install() {
        StartWithSelection();
        Run(Main->Packing.Pack());
        ASSERT_THAT(User.TakeMessages(), ElementsAre(Text(TextId::Packed)));
    }

    std::string GameText(TextId id) const { return Text(id, ProfileTexts(Sample.Game.Profile)); }
    fs::path Record() const { return Sample.Game.Root() / "KelvaneInstalled.bin"; }
};

}  // namespace

TEST(SteamLibraries, AnExactNameInALaterLibraryWins) {
    const TempFolder home;
    const std::vector<fs::path> libraries = {home / "a", home / "b", home / "c"};
    const auto add = [&](const char* folder) {
        fs::path fat = Game::AtRoot(GameType::VT5, home / folder).PatchFatPath;
        WriteFile(fat, "");
        return fat;
    };
    const auto find = [&](GameType type) { return FindInLibraries(GameProfile::Of(type), libraries); };

    EXPECT_EQ(find(GameType::VT5), std::nullopt);
    const fs::path variant = add("a/vantrel5");
    add("b/Vantrel5");
    EXPECT_EQ(find(GameType::VT5), variant);
    const fs::path exact = add("c/Vantrel 5");
    EXPECT_EQ(find(GameType::VT5), exact);

    const Game six = Game::AtRoot(GameType::VT6, home / "b/Vantrel 6");
    WriteFile(six.ExePath(), "");
    EXPECT_EQ(find(GameType::VT6), six.PatchFatPath);
}

TEST_F(GameCommands, ThePickerComesAgainUntilTheGameVerifies) {
    Start();
    User.Picks = {Elsewhere("Vantrel5.exe"), Sample.Game.ExePath(), Elsewhere("never asked for")};
    Run(Main->Locator.PickAnotherGame());

    EXPECT_THAT(User.TakeMessages(), ElementsAre(GameText(TextId::ChooseGameExe)));
    EXPECT_THAT(User.Picks, SizeIs(1));
    EXPECT_EQ(User.Pickers.front().StartFolder, Sample.Game.ExePath().parent_path());
    EXPECT_TRUE(Main->Core.Game.GameFilesVerified);
}

TEST_F(GameCommands, AFailedCheckStopsThePackAndDropsTheRecord) {
    Install();
    fs::remove(Sample.Game.ExePath());
    Run(Main->Packing.Pack());

    EXPECT_THAT(User.TakeMessages(), ElementsAre(GameText(TextId::ChooseGameExe)));
    EXPECT_FALSE(fs::exists(Record()));
    EXPECT_FALSE(User.ExitRequested);
    EXPECT_TRUE(Main->Loader.MainPanelActive());
}

TEST_F(GameCommands, AnInstallRefusedBeforeItBeginsSaysSoAndLeavesTheInstalledGameAsItWas) {
    Install();
    const std::string templates = R"(<Source>file.txt</Source><Target>generated\nomadobjecttemplates_rt.vtb</Target>
                                     <Overwrite>true</Overwrite>)";
    const auto package = [](const std::string& name, const std::string& pair) {
        return PackageBuilder(name).Info("<Pairs><Pair>" + pair + "</Pair></Pairs>").File("file.txt", name);
    };
    AddPackage("archive.a3", package("Archive",
                                     "<Source>file.txt</Source><Target>data_final/pc/brandnew.fat</Target>"
                                     "<External>true</External>"));
    AddPackage("templates1.a3", package("Templates 1", templates));
    AddPackage("templates2.a3",
               package("Templates 2", templates + "<ToDatFiles><ToDatFile>common.fat</ToDatFile></ToDatFiles>"));
    WaitForReload();  // before the install, which the watcher's reload would otherwise meet halfway
    const std::tuple<std::vector<std::string>, TextId, std::string> cases[] = {
        // A target that is refused names its package and what it may not write.
        {{"Archive"},
         TextId::PackRefused,
         "archive.a3: data_final/pc/brandnew.fat: " + Text(TextId::FailureNotAllowed)},
        // A plan that cannot be carried out is no package's fault.
        {{"Templates 1", "Templates 2"},
         TextId::PackRefusedOtherwise,
         R"(More than one selected package installs generated\nomadobjecttemplates_rt.vtb.)"},
    };
    for (const auto& [packages, text, failure] : cases) {
        for (const std::string& name : packages)
            Click(name);
        const Snapshot installed = TakeSnapshot(Sample.Game.Root());
        Run(Main->Packing.Pack());
        EXPECT_THAT(User.TakeMessages(), ElementsAre(Text(text, {{"failure", failure}})));
        EXPECT_EQ(TakeSnapshot(Sample.Game.Root()), installed);
        EXPECT_EQ(ReadInstallState(Sample.Game.Root()), InstallState::Finished);
        for (const std::string& name : packages)
            Click(name);
    }
}

TEST_F(GameCommands, AnInstallWithoutTheFilesThatAPackageLacksNamesThem) {
    AddPackage("gaps.a3", PackageBuilder("Gaps")
                              .Info("<Pairs>" + TestSupport::Pair("held.txt", "sun.xml") +
                                    TestSupport::Pair("Absent/One.txt", "one.xml") +
                                    TestSupport::Pair("absent/two.txt", "two.xml") + "</Pairs>")
                              .File("held.txt", "held"));
    Start();
    Click("Gaps");
    Run(Main->Packing.Pack());

    EXPECT_THAT(User.TakeMessages(), ElementsAre(Text(TextId::PackedWithMissingFiles,
                                                      {{"missing", "gaps.a3: absent/one.txt, absent/two.txt"}})));
}

TEST_F(GameCommands, AnUpdatedGameEndsTheProgramBeforeAnythingLoads) {
    AddPackage("sun.a3", FilePackage("Sun", "sun.xml"));
    WriteFile(Sample.Game.Root() / SampleGames::Library, "a later version");
    Start();

    EXPECT_THAT(User.TakeMessages(), ElementsAre(GameText(TextId::GameUpdated)));
    EXPECT_TRUE(User.ExitRequested);
    EXPECT_THAT(Rows(), IsEmpty());
}

TEST_F(GameCommands, NothingElseStartsWhileAPackRuns) {
    StartWithSelection();
    User.WhileOpen = [&](const QString&) {
        EXPECT_FALSE(Main->Loader.MainPanelActive());
        EXPECT_TRUE(Main->Packing.Pack().isReady());
        EXPECT_TRUE(Main->Restoring.RestorePatchFiles().isReady());
        EXPECT_TRUE(Main->Loader.ClearSelection().isReady());
        EXPECT_TRUE(Main->Selection.HandlePkgSelect(RowId("Sun"), false).isReady());
    };
    Run(Main->Packing.Pack());

    EXPECT_THAT(User.TakeMessages(), ElementsAre(Text(TextId::Packed)));
    EXPECT_THAT(Rows(), Contains("Sun"));
}

TEST_F(GameCommands, ACancelledPackSaysSoAndDoesNotCancelTheNext) {
    StartWithSelection();
    User.WhileOpen = [&](const QString&) { Main->Core.CancelRequested = true; };
    Run(Main->Packing.Pack());
    User.WhileOpen = {};
    Run(Main->Packing.Pack());

    EXPECT_THAT(User.TakeMessages(), ElementsAre(Text(TextId::PackCancelled), Text(TextId::Packed)));
}

TEST_F(GameCommands, ClosingCancelsTheInstallAndWaitsForItsWorker) {
    Start();
    std::atomic<bool> workerEnded = false;
    const QCoro::Task<> install = WorkUntilCancelled(workerEnded);
    Run(Main->CloseWindow());

    EXPECT_TRUE(workerEnded);
    EXPECT_TRUE(Main->Packing.Pack().isReady());
}

TEST_F(GameCommands, RestoreAsksFirstAndReportsAFailure) {
    StartWithSelection();
    Run(Main->Restoring.RestorePatchFiles());
    EXPECT_THAT(User.TakeMessages(), ElementsAre(Text(TextId::NothingToRestore)));

    Run(Main->Packing.Pack());
    const Snapshot installed = TakeSnapshot(Sample.Game.Root());
    User.Answers = {false};
    Run(Main->Restoring.RestorePatchFiles());
    EXPECT_EQ(TakeSnapshot(Sample.Game.Root()), installed);

    User.TakeMessages();
    User.WhileOpen = [&](const QString& body) {
        if (body.toStdString() == Text(TextId::RestoreQuestion))
            WriteFile(Sample.Game.PatchFatPath.string() + ".plevBak", "damaged after the check");
    };
    Run(Main->Restoring.RestorePatchFiles());
    EXPECT_THAT(User.TakeMessages(), ElementsAre(Text(TextId::RestoreQuestion), HasSubstr("patch.fat.plevBak")));
    EXPECT_TRUE(Main->Loader.MainPanelActive());
}

TEST_F(GameCommands, TheReportEscapesNamesAndTellsWhatIsGone) {
    Install();
    fs::remove(Sample.PackagesFolder() / "rain.a3");
    WaitForReload();
    Run(Main->Report.Show());

    EXPECT_THAT(Main->Description.Html().toStdString(),
                HasSubstr(Text(TextId::ReportMissingHeader) + "</span></div><ul><li>Rain &lt;i&gt;<ul>"));
}

TEST_F(GameCommands, ReselectingTakesAWholeRecordOrNothing) {
    Install();
    Click("Rain <i>");
    Click("Sun");
    const std::string record = ReadText(Record());

    WriteFile(Record(), record.substr(0, record.size() - 3));
    Run(Main->Report.Reselect());
    EXPECT_THAT(User.TakeMessages(), ElementsAre(HasSubstr("KelvaneInstalled.bin")));
    EXPECT_THAT(Rows(), ElementsAre(Other(), "Rain <i>", "Sun +"));

    WriteFile(Record(), record);
    Run(Main->Report.Reselect());
    EXPECT_THAT(Rows(), ElementsAre(Other(), "Rain <i> +", "Sun"));

    fs::remove(Record());
    Run(Main->Report.Show());
    EXPECT_EQ(User.TakeMessages().back(), Text(TextId::NothingInstalled));
    EXPECT_TRUE(Main->Panels.MainActionsShown());
}
