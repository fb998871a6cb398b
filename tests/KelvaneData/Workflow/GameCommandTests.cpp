/*
 * Drives the commands that change the game, such as choosing it, installing, restoring and
 * reselecting, through the program's controllers and a scripted user. A test adds packages,
 * starts, clicks rows to select them and runs a command, then compares the messages, the record
 * and a snapshot of the game folder. Clicking is a toggle, and the selection is kept in the
 * settings file between starts, so tests click again or remove that file to begin anew.
 * TakeMessages is called between steps so that each check sees only what came since. Some tests
 * need a small mounted disk and are skipped without one.
 */
#include <cstring>
#include <ranges>
#include <regex>
#include <thread>

#include "Builders/SevenZip.h"
#include "KelvaneData/Workflow/ProfileTexts.h"
#include "KelvaneData/Workflow/SteamLibraries.h"
#include "KelvaneData/Workflow/WorkflowTest.h"
#include "KelvaneDataCore/Foundation/Logging.h"
#include "KelvaneDataCore/Foundation/Text.h"
#include "KelvaneDataCore/Game/InstallState.h"
#include "SampleGames/SampleGame.h"
#include "Support/CapturedLog.h"
#include "Support/MixedPackage.h"
#include "Support/SmallDisk.h"
#include "Support/Snapshot.h"
#include "Support/ZipEdits.h"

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
    // Two packages are loaded, but only Rain is selected. Its name contains markup so that a test
    // can see whether it is escaped.
    void StartWithSelection() {
        AddPackage("rain.a3", FilePackage("Rain <i>", SampleGames::LzoFile, SpeedOption));
        AddPackage("sun.a3", FilePackage("Sun", "sun.xml"));
        Start();
        Click("Rain <i>");
    }

    // Taking the messages both proves the install and empties the list for the steps that follow.
    // A failing ASSERT ends this method only.
    void Install() {
        StartWithSelection();
        Run(Main->Packing.Pack());
        ASSERT_THAT(User.TakeMessages(), ElementsAre(Text(TextId::Packed)));
    }

    // For texts with places that depend on the edition, which the game's profile fills in.
    std::string GameText(TextId id) const { return Text(id, ProfileTexts(Sample.Game.Profile)); }
    // The list of what was installed, kept in the game's root; the report and the reselection read
    // it.
    fs::path Record() const { return Sample.Game.Root() / "KelvaneInstalled.bin"; }
};

}  // namespace

TEST(SteamLibraries, AnExactNameInALaterLibraryWins) {
    const TempFolder home;
    const std::vector<fs::path> libraries = {home / "a", home / "b", home / "c"};
    // Makes a library contain the game by creating an empty patch archive in the given folder, and
    // returns the path that the search should find.
    const auto add = [&](const char* folder) {
        fs::path fat = Game::AtRoot(GameType::VT5, home / folder).PatchFatPath;
        WriteFile(fat, "");
        return fat;
    };
    const auto find = [&](GameType type) { return FindInLibraries(GameProfile::Of(type), libraries); };

    EXPECT_EQ(find(GameType::VT5), std::nullopt);
    const fs::path variant = add("a/vantrel5");
    add("b/Vantrel5");
    // Both names are only variants of "Vantrel 5", so the order of the libraries decides and the
    // earlier one wins.
    EXPECT_EQ(find(GameType::VT5), variant);
    // The exact name lies in the last library and still beats both variants before it.
    const fs::path exact = add("c/Vantrel 5");
    EXPECT_EQ(find(GameType::VT5), exact);

    const Game six = Game::AtRoot(GameType::VT6, home / "b/Vantrel 6");
    // Only the program file exists here, yet the answer is the path of the patch archive, which
    // need not be there.
    WriteFile(six.ExePath(), "");
    EXPECT_EQ(find(GameType::VT6), six.PatchFatPath);
}

TEST_F(GameCommands, ThePickerComesAgainUntilTheGameVerifies) {
    Start();
    // The first pick is wrong and is answered with a message, the second is right, and the third
    // must stay unused; that one is left shows that the picker opened exactly twice.
    User.Picks = {Elsewhere("Vantrel5.exe"), Sample.Game.ExePath(), Elsewhere("never asked for")};
    Run(Main->Locator.PickAnotherGame());

    EXPECT_THAT(User.TakeMessages(), ElementsAre(GameText(TextId::ChooseGameExe)));
    EXPECT_THAT(User.Picks, SizeIs(1));
    EXPECT_EQ(User.Pickers.front().StartFolder, Sample.Game.ExePath().parent_path());
    EXPECT_TRUE(Main->Core.Game.GameFilesVerified);
}

TEST_F(GameCommands, ThePickerLooksForAGameThatHasGoneFromTheNearestFolderLeft) {
    Start();
    // The folder of the game is gone too, so the picker has to climb to its parent.
    fs::remove_all(Sample.Game.Root());
    Run(Main->Locator.PickAnotherGame());
    ASSERT_THAT(User.Pickers, SizeIs(1));
    EXPECT_EQ(User.Pickers.front().StartFolder, Sample.Game.Root().parent_path());
}

TEST_F(GameCommands, AFailedCheckStopsThePackAndDropsTheRecord) {
    Install();
    // The install was complete, and only then does the game lose its program file, so the check
    // before the second install fails.
    fs::remove(Sample.Game.ExePath());
    Run(Main->Packing.Pack());

    EXPECT_THAT(User.TakeMessages(), ElementsAre(GameText(TextId::ChooseGameExe)));
    // A record that stayed would go on describing an install in a game that no longer verifies.
    EXPECT_FALSE(fs::exists(Record()));
    EXPECT_FALSE(User.ExitRequested);
    EXPECT_TRUE(Main->Loader.MainPanelActive());
}

TEST_F(GameCommands, AnInstallRefusedBeforeItBeginsSaysSoAndLeavesTheInstalledGameAsItWas) {
    Install();
    // Both template packages write this one file, the second by way of another archive, which
    // makes the plan impossible as a whole.
    const std::string templates = R"(<Source>file.txt</Source><Target>generated\nomadobjecttemplates_rt.vtb</Target>
                                     <Overwrite>true</Overwrite>)";
    // Builds a package with one file, whose content is the package's name, and the given pair.
    const auto package = [](const std::string& name, const std::string& pair) {
        return PackageBuilder(name).Info("<Pairs><Pair>" + pair + "</Pair></Pairs>").File("file.txt", name);
    };
    // An external target is written straight into the game's folders, and a new archive there is
    // not allowed.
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
         TextId::PackRefusedNotAllowed,
         "archive.a3: data_final/pc/brandnew.fat: " + Text(TextId::FailureNotAllowed)},
        // A plan that cannot be carried out is no package's fault.
        {{"Templates 1", "Templates 2"},
         TextId::PackRefusedOtherwise,
         R"(More than one selected package installs generated\nomadobjecttemplates_rt.vtb.)"},
    };
    for (const auto& [packages, text, failure] : cases) {
        // Selects the packages of this case; the same loop at the end deselects them, so the next
        // case starts with none.
        for (const std::string& name : packages)
            Click(name);
        const Snapshot installed = TakeSnapshot(Sample.Game.Root());
        Run(Main->Packing.Pack());
        EXPECT_THAT(User.TakeMessages(), ElementsAre(Text(text, {{"failure", failure}})));
        EXPECT_EQ(TakeSnapshot(Sample.Game.Root()), installed);
        // The refusal must come before the state is changed, or the game would seem to be half
        // installed.
        EXPECT_EQ(ReadInstallState(Sample.Game.Root()), InstallState::Finished);
        for (const std::string& name : packages)
            Click(name);
    }

    // The advice is one that helps: a sound copy of such a package would write there all the same.
    EXPECT_THAT(Text(TextId::PackRefusedNotAllowed), Not(HasSubstr("packages folder")));
    Start({"-language=de"});
    // Archive was deselected at the end of the loop and that was saved, so one click selects it
    // after the new start.
    Click("Archive");
    Run(Main->Packing.Pack());
    EXPECT_THAT(User.TakeMessages(),
                ElementsAre(AllOf(HasSubstr("archive.a3: data_final/pc/brandnew.fat: dorthin darf ein Paket nicht"),
                                  HasSubstr("Wähle dieses Paket ab, installiere erneut und gib seinem Autor Bescheid."),
                                  Not(HasSubstr("Paketordner")))));
}

TEST_F(GameCommands, AnInstallThatADiskHasNoRoomForIsRefusedBeforeItWritesAndAnotherOneGoesIn) {
    AddPackage("sun.a3", FilePackage("Sun", "sun.xml"));
    const Bytes vast =
        FilePackage("Vast", "vast.xbt", {}, std::string(100'000, 'v')).WrittenBy("zip -q -r -fz -Z bzip2 ../out.bin .");
    // Only the stated size is changed: 2^50 bytes are 1024 TiB, which the margin raises to the
    // 1057 TiB in the message. The archive itself stays small.
    WriteFile(Sample.PackagesFolder() / "vast.a3", StatingSize(vast, "file.txt", std::uint64_t{1} << 50));
    const std::string dataFolder = Sample.Game.PatchFatPath.parent_path().string();
    const Snapshot shipped = TakeSnapshot(Sample.Game.Root());

    for (const std::string language : {"en", "de"}) {
        Start({"-language=" + language});
        // Another click in the second round would deselect Vast again.
        if (language == "en")
            Click("Vast");  // and the selection is kept for the next start
        Run(Main->Packing.Pack());
        const std::vector<std::string> messages = User.TakeMessages();
        ASSERT_THAT(messages, SizeIs(1));
        // A petabyte and the margin, against whatever this disk has free.
        const std::string failure =
            "vast.a3: " +
            Text(TextId::FailureNoRoom,
                 {{"needed", "1057 TiB"}, {"folder", QString::fromStdString(dataFolder)}, {"free", "FREE"}});
        const std::string expected = Text(TextId::PackRefusedNoRoom, {{"failure", QString::fromStdString(failure)}});
        // The free space is unknown beforehand, so FREE marks its place. The text before it is
        // compared exactly; the rest is matched as a number with a unit, followed by what comes
        // after the four letters.
        const std::size_t free = expected.find("FREE");
        EXPECT_EQ(messages[0].substr(0, free), expected.substr(0, free)) << language;
        EXPECT_THAT(messages[0].substr(free), MatchesRegex("[0-9]+ [MGT]iB" + expected.substr(free + 4))) << language;
        EXPECT_EQ(TakeSnapshot(Sample.Game.Root()), shipped);
    }
    EXPECT_THAT(User.TakeMessages(), IsEmpty());
    EXPECT_THAT(Text(TextId::PackRefusedNoRoom), HasSubstr("Es wurde nichts installiert"));

    // This click deselects Vast, so that Sun is installed alone and the refusal is shown to have
    // no after-effect.
    Click("Vast");
    Click("Sun");
    Run(Main->Packing.Pack());
    EXPECT_THAT(User.TakeMessages(), ElementsAre(Text(TextId::Packed)));
}

TEST_F(GameCommands, AnInstallThatNoPackageLacksRoomForSaysToMakeRoomOnTheDisk) {
    // The game on a disk of its own, with less room left than the margin takes: the credits of the patch archive and
    // the records are no package's.
    const fs::path root = Sample.Game.Root();
    // The shipped game is moved aside so that the empty folder in its place can take the small
    // disk.
    const fs::path shipped = root.string() + ".shipped";
    fs::rename(root, shipped);
    fs::create_directory(root);
    std::uintmax_t size = 0;
    // Counts each file in blocks of 4096 bytes, as a disk stores it: 5000 becomes (5000 | 4095) +
    // 1 = 8192. An exact multiple gets one block more, so the sum is never too small for the
    // contents.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(shipped))
        size += entry.is_regular_file() ? (entry.file_size() | 4095) + 1 : 0;
    // 256 KiB are added for folders and the file system's own needs, which still leaves less than
    // an install asks for.
    const SmallDisk disk(root, size + (256 << 10));
    if (!disk.IsMounted())
        GTEST_SKIP() << "A small file system to fill cannot be mounted here: " << disk.Reason();
    fs::copy(shipped, root, fs::copy_options::recursive);
    // Taken after the copy, so it describes the game on the small disk, the one that must not
    // change.
    const Snapshot before = TakeSnapshot(root);

    Start();
    // No package is selected, so the message cannot blame one.
    Run(Main->Packing.Pack());
    const std::vector<std::string> messages = User.TakeMessages();
    ASSERT_THAT(messages, SizeIs(1));
    const std::string failure = Text(TextId::FailureNoRoomWithoutPackage,
                                     {{"needed", "NEEDED"},
                                      {"folder", QString::fromStdString(Sample.Game.PatchFatPath.parent_path())},
                                      {"free", "FREE"}});
    const std::string expected =
        Text(TextId::PackRefusedNoRoomWithoutPackage, {{"failure", QString::fromStdString(failure)}});
    // Less than a MiB is free, and shows as what it is.
    const std::string pattern =
        std::regex_replace(std::regex_replace(expected, std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)"),
                           std::regex("NEEDED|FREE"), "([0-9]+) (KB|MiB)");
    // The expected text is escaped first, so that its dots and brackets match themselves, and then
    // both placeholders become a number with a unit. Groups 1 and 2 are therefore the needed size,
    // 3 and 4 the free one.
    std::smatch sizes;
    ASSERT_TRUE(std::regex_match(messages[0], sizes, std::regex(pattern))) << messages[0];
    EXPECT_EQ(sizes[4], "KB");
    // From 1024 KB on, the size should have been shown as 1 MiB.
    EXPECT_LT(std::stoi(sizes[3]), 1024);
    EXPECT_EQ(TakeSnapshot(root), before);
}

TEST_F(GameCommands, AnInstallWithoutTheFilesThatAPackageLacksNamesThem) {
    // Of three pairs only the first has its file in the package. The install still goes through,
    // and the message lists the other two together behind the package's name, in the package's
    // spelling.
    AddPackage("gaps.a3", PackageBuilder("Gaps")
                              .Info("<Pairs>" + TestSupport::Pair("held.txt", "sun.xml") +
                                    TestSupport::Pair("Absent/One.txt", "one.xml") +
                                    TestSupport::Pair("absent/two.txt", "two.xml") + "</Pairs>")
                              .File("held.txt", "held"));
    Start();
    Click("Gaps");
    Run(Main->Packing.Pack());

    EXPECT_THAT(User.TakeMessages(), ElementsAre(Text(TextId::PackedWithMissingFiles,
                                                      {{"missing", "gaps.a3: Absent/One.txt, absent/two.txt"}})));
}

TEST_F(GameCommands, AGameFolderThatIsGoneIsNamedWithTheWayToChooseTheGameAgain) {
    Install();
    // Renamed instead of removed, as when a player moves the game after an install.
    fs::rename(Sample.Game.Root(), Sample.Game.Root().string() + " moved");
    Run(Main->Packing.Pack());

    const std::vector<std::string> messages = User.TakeMessages();
    ASSERT_THAT(messages, SizeIs(1));
    EXPECT_THAT(messages[0], HasSubstr(Sample.Game.DataFolder().string()));
    EXPECT_THAT(messages[0], HasSubstr("click its button P (Game location)"));
}

TEST_F(GameCommands, AnUpdatedGameEndsTheProgramBeforeAnythingLoads) {
    AddPackage("sun.a3", FilePackage("Sun", "sun.xml"));
    // The library's content no longer matches the one the program knows, which is how an update
    // shows.
    WriteFile(Sample.Game.Root() / SampleGames::Library, "a later version");
    Start();

    EXPECT_THAT(User.TakeMessages(), ElementsAre(GameText(TextId::GameUpdated)));
    EXPECT_TRUE(User.ExitRequested);
    // No rows means that the start ended before the packages were loaded.
    EXPECT_THAT(Rows(), IsEmpty());
}

TEST_F(GameCommands, NothingElseStartsWhileAPackRuns) {
    StartWithSelection();
    // Runs while the install has its window open, so every command below meets an install in
    // progress. A task that is ready at once has returned without doing or awaiting anything.
    User.WhileOpen = [&](const QString&) {
        EXPECT_FALSE(Main->Loader.MainPanelActive());
        EXPECT_TRUE(Main->Packing.Pack().isReady());
        EXPECT_TRUE(Main->Restoring.RestorePatchFiles().isReady());
        EXPECT_TRUE(Main->Loader.ClearSelection().isReady());
        EXPECT_TRUE(Main->Selection.HandlePkgSelect(RowId("Sun"), false).isReady());
    };
    Run(Main->Packing.Pack());

    // A single message shows that the inner Pack did not install a second time and that no restore
    // asked its question.
    EXPECT_THAT(User.TakeMessages(), ElementsAre(Text(TextId::Packed)));
    // Sun stands there without a plus, so the selection was not changed either.
    EXPECT_THAT(Rows(), Contains("Sun"));
}

TEST_F(GameCommands, ACancelledPackSaysSoAndDoesNotCancelTheNext) {
    StartWithSelection();
    // The request arrives in the middle of the first install. If it were not taken back, the
    // second install would stop at once too.
    User.WhileOpen = [&](const QString&) { Main->Core.CancelRequested.Request(); };
    Run(Main->Packing.Pack());
    User.WhileOpen = {};
    Run(Main->Packing.Pack());

    EXPECT_THAT(User.TakeMessages(), ElementsAre(Text(TextId::PackCancelled), Text(TextId::Packed)));
}

TEST_F(GameCommands, ClosingCancelsTheInstallAndWaitsForItsWorker) {
    Start();
    // Atomic because the worker sets it on its own thread while the test reads it here.
    std::atomic<bool> workerEnded = false;
    // Kept in a variable so that the work is still going on when the window closes.
    const QCoro::Task<> install = WorkUntilCancelled(workerEnded);
    Run(Main->CloseWindow());

    // If closing did not wait, the worker could still be using objects that the test is about to
    // destroy.
    EXPECT_TRUE(workerEnded);
    // Once the window has closed, a new install is turned away immediately.
    EXPECT_TRUE(Main->Packing.Pack().isReady());
}

TEST_F(GameCommands, ClosingAsARestoreBeginsLeavesTheGameAsItWasAndSaysSo) {
    Install();
    const Snapshot installed = TakeSnapshot(Sample.Game.Root());
    const CapturedLog log;
    // Keeps the closing task alive after the callback that starts it has returned.
    std::optional<QCoro::Task<>> closing;
    User.WhileOpen = [&](const QString& body) {
        // The body is compared so that closing begins with the restore's progress window and not
        // with its question.
        if (body.toStdString() == Text(TextId::Restoring))
            closing.emplace(Main->CloseWindow());
    };
    const QCoro::Task<> restoring = Main->Restoring.RestorePatchFiles();
    // Closing and restoring wait on each other in part, so both have to be seen to finish; a wait
    // for just one could miss a deadlock in the other.
    ControllerDriver::WaitUntil([&] { return closing && closing->isReady() && restoring.isReady(); });

    EXPECT_THAT(log.Text(), HasSubstr("Ending before the restore began; the game's files are as they were."));
    EXPECT_THAT(log.Text(), Not(HasSubstr("the work stops")));
    EXPECT_THAT(log.Text(), HasSubstr("Proper Kelvane exit."));
    EXPECT_EQ(TakeSnapshot(Sample.Game.Root()), installed);
}

TEST_F(GameCommands, RestoreAsksFirstAndReportsAFailure) {
    StartWithSelection();
    Run(Main->Restoring.RestorePatchFiles());
    EXPECT_THAT(User.TakeMessages(), ElementsAre(Text(TextId::NothingToRestore)));

    Run(Main->Packing.Pack());
    const Snapshot installed = TakeSnapshot(Sample.Game.Root());
    // Answers "no" to the question, after which the installed game must be untouched.
    User.Answers = {false};
    Run(Main->Restoring.RestorePatchFiles());
    EXPECT_EQ(TakeSnapshot(Sample.Game.Root()), installed);

    // Drops the messages of the install and of the declined question.
    User.TakeMessages();
    User.WhileOpen = [&](const QString& body) {
        // The backup is damaged while the question is open, after the check that precedes it. The
        // restore itself has to notice this and name the file.
        if (body.toStdString() == Text(TextId::RestoreQuestion))
            WriteFile(Sample.Game.PatchFatPath.string() + ".plevBak", "damaged after the check");
    };
    Run(Main->Restoring.RestorePatchFiles());
    EXPECT_THAT(User.TakeMessages(), ElementsAre(Text(TextId::RestoreQuestion), HasSubstr("patch.fat.plevBak")));
    // A failed restore must give the panel back, or the player could do nothing more.
    EXPECT_TRUE(Main->Loader.MainPanelActive());
}

TEST_F(GameCommands, TheReportEscapesNamesAndTellsWhatIsGone) {
    Install();
    // The package is gone from the folder but still in the record, so its name in the report comes
    // from there.
    fs::remove(Sample.PackagesFolder() / "rain.a3");
    WaitForReload();
    Run(Main->Report.Show());

    EXPECT_THAT(Main->Description.Html().toStdString(),
                HasSubstr(Text(TextId::ReportMissingHeader) + "</span></div><ul><li>Rain &lt;i&gt;<ul>"));
}

TEST_F(GameCommands, ReselectingTakesAWholeRecordOrNothing) {
    Install();
    // These two clicks swap the selection, so it differs from the record and a reselection can be
    // seen.
    Click("Rain <i>");
    Click("Sun");
    const std::string record = ReadText(Record());

    // Without its last three bytes the record can no longer be read to the end. The part that is
    // readable must not be applied.
    WriteFile(Record(), record.substr(0, record.size() - 3));
    Run(Main->Report.Reselect());
    EXPECT_THAT(User.TakeMessages(), ElementsAre(HasSubstr("KelvaneInstalled.bin")));
    EXPECT_THAT(Rows(), ElementsAre(Other(), "Rain <i>", "Sun +"));

    WriteFile(Record(), record);
    Run(Main->Report.Reselect());
    // The recorded selection replaces the current one altogether: Rain is back, and Sun, which was
    // not installed, is dropped.
    EXPECT_THAT(Rows(), ElementsAre(Other(), "Rain <i> +", "Sun"));

    fs::remove(Record());
    // Without a record there is nothing to report, and the main actions stay in view.
    Run(Main->Report.Show());
    EXPECT_EQ(User.TakeMessages().back(), Text(TextId::NothingInstalled));
    EXPECT_TRUE(Main->Panels.MainActionsShown());
}

TEST_F(GameCommands, AFailureNamesItsFileAsTheGameSpellsItWhereItExistsAndElseAsThePackageDoes) {
    const fs::path data = Sample.Game.DataFolder();
    // Gives the archives a spelling of their own, Common.FAT and Common.DAT, so that the cases can
    // tell the game's spelling from the package's.
    for (const char* extension : {".fat", ".dat"})
        fs::rename(data / ("common" + std::string(extension)), data / ("Common" + ToUpper(extension)));
    // An earlier install leaves a record of the files outside the archives, and a backup of a library.
    AddPackage("earlier.a3",
               PackageBuilder("Earlier")
                   .Info("<Pairs>" + Pair("readme.txt", "Mods/ReadMe.txt", "<External>true</External>") + "</Pairs>")
                   .File("readme.txt", "read me"));
    // Patching a library makes the program keep a backup beside it, which one of the cases below
    // targets.
    AddPackage("patch.a3", PackageBuilder("Patch").Binary("<File>bin/Maroda.dll</File><BinaryReplaces><BinaryReplace>"
                                                          "<FindBytes>3D303630</FindBytes><ReplaceBytes>3D313434"
                                                          "</ReplaceBytes></BinaryReplace></BinaryReplaces>"));
    Start();
    Click("Earlier");
    Click("Patch");
    Run(Main->Packing.Pack());
    ASSERT_THAT(User.TakeMessages(), ElementsAre(Text(TextId::Packed)));
    // Deselected, but not uninstalled: the record and the backup stay in the game folder for the
    // cases.
    Click("Earlier");
    Click("Patch");

    // A package with one external pair; with held set to false the source is named but missing
    // from the package.
    const auto external = [](const std::string& source, const std::string& target, bool held = true) {
        PackageBuilder package("Spelling");
        package.Info("<Pairs>" + Pair(source, target, "<External>true</External>") + "</Pairs>");
        return held ? package.File(source, "spelled") : package;
    };
    // A package that replaces a resource in the given file. One case aims it at an .ini file,
    // which has no resources and so counts as damaged.
    const auto resource = [](const std::string& file) {
        return PackageBuilder("Spelling")
            .Binary("<File>" + file +
                    "</File><RsrcReplaces><RsrcReplace><FolderName>SPLASH</FolderName><RscFolder>101"
                    "</RscFolder><ResID>1033</ResID><RscFileName>Splash.XML</RscFileName></RsrcReplace></RsrcReplaces>")
            .File("Splash.XML", "<Splash/>");
    };
    // Each case holds the package, the message expected, the reason inside it and the file in the
    // spelling that must appear.
    const std::tuple<PackageBuilder, TextId, TextId, std::string> cases[] = {
        // What the game has, as it spells it.
        {external("file.txt", "data_final/pc/COMMON.fat"), TextId::PackRefusedNotAllowed, TextId::FailureNotAllowed,
         "data_final/pc/Common.FAT"},
        {external("file.txt", "Data_Final/PC/common.dat"), TextId::PackRefusedNotAllowed, TextId::FailureNotAllowed,
         "data_final/pc/Common.DAT"},
        {external("file.txt", "kelvaneexternalfiles.bin"), TextId::PackRefusedNotAllowed, TextId::FailureNotAllowed,
         "KelvaneExternalFiles.bin"},
        {external("file.txt", "BIN/MARODA.DLL.PLEVBAK"), TextId::PackRefusedNotAllowed, TextId::FailureNotAllowed,
         "bin/Maroda.dll.plevBak"},
        {resource("BIN/vantrel5.EXE.INI"), TextId::PackFailedByPackage, TextId::FailureDamaged, "bin/Vantrel5.exe.ini"},
        // What is new, as the package spells it, in the folders of the game.
        {external("file.txt", "DATA_FINAL/PC/BrandNew.FAT"), TextId::PackRefusedNotAllowed, TextId::FailureNotAllowed,
         "data_final/pc/BrandNew.FAT"},
        {external("file.txt", "data_final/PC/Worlds/New.DAT"), TextId::PackRefusedNotAllowed, TextId::FailureNotAllowed,
         "data_final/pc/worlds/New.DAT"},
        // A file of the package, as it spells it.
        {external("Docs/ReadMe.TXT", "Mods/Docs/ReadMe.txt", false), TextId::PackFailedByPackage,
         TextId::FailureMissingFile, "Docs/ReadMe.TXT"},
    };
    for (const auto& [package, advice, reason, file] : cases) {
        AddPackage("spelling.a3", package);
        // Each round overwrites the same spelling.a3, and the click must not come before the new
        // content has been loaded.
        WaitForReload();
        Click("Spelling");
        Run(Main->Packing.Pack());
        const std::string failure = "spelling.a3: " + file + ": " + Text(reason);
        EXPECT_THAT(User.TakeMessages(), ElementsAre(Text(advice, {{"failure", QString::fromStdString(failure)}})));
        Click("Spelling");
    }
}

TEST_F(GameCommands, ADiskThatFillsUpDuringAnInstallIsNamedWithTheFileThatDidNotFit) {
    // The room is checked before anything is written; here each file takes one of the few that its disk can hold, which
    // the stated sizes do not tell, as when something else writes there meanwhile.
    PackageBuilder package("Many");
    std::string pairs;
    // Forty tiny files need next to no space, but twice as many entries as the disk is made to
    // hold.
    for (int index = 0; index < 40; ++index) {
        const std::string name = "File" + std::to_string(index) + ".TXT";
        pairs += Pair(name, "Full/" + name, "<External>true</External>");
        package.File(name, "many");
    }
    AddPackage("many.a3", package.Info("<Pairs>" + pairs + "</Pairs>"));
    fs::create_directory(Sample.Game.Root() / "Full");
    // Taken while Full is still an empty folder without the disk, which is also how the restore
    // has to leave it.
    const Snapshot shipped = TakeSnapshot(Sample.Game.Root());
    // 64 MiB are plenty, so the room check passes; the limit of 20 files is what the install runs
    // into.
    const SmallDisk disk(Sample.Game.Root() / "Full", 64 << 20, 20);
    if (!disk.IsMounted())
        GTEST_SKIP() << "A small file system to fill cannot be mounted here: " << disk.Reason();
    Start();
    Click("Many");
    Run(Main->Packing.Pack());

    const std::vector<std::string> messages = User.TakeMessages();
    ASSERT_THAT(messages, SizeIs(1));
    const std::string expected =
        Text(TextId::PackFailed,
             {{"failure", "many.a3: Full/FileN.TXT: " + QString::fromStdString(Text(TextId::FailureDiskFull))}});
    // Which file fails depends on the file system, so N stands for its number. Adding 4 skips
    // "File" and points at the N; the text before it is compared exactly, and the N itself gives
    // way to any digits.
    const std::size_t number = expected.find("FileN") + 4;
    EXPECT_EQ(messages[0].substr(0, number), expected.substr(0, number));
    EXPECT_THAT(messages[0].substr(number), MatchesRegex("[0-9]+" + expected.substr(number + 1)));

    User.Answers = {true};
    // A failed install has written some of its files already, and restoring has to remove these as
    // well.
    Run(Main->Restoring.RestorePatchFiles());
    EXPECT_THAT(User.TakeMessages(), ElementsAre(Text(TextId::RestoreQuestion), Text(TextId::Restored)));
    EXPECT_EQ(TakeSnapshot(Sample.Game.Root()), shipped);
}

TEST_F(GameCommands, NamesTheDamagedFileOfA7zPackageOnceWhereverItLies) {
    // 7-Zip packs g03.zzz before info.xml and zz03.zzz after it, stored, so that a byte of either is found to damage;
    // libarchive unpacks the first kind, 7zz the second.
    InstallSevenZip(Sample.BaseDir);
    PackageBuilder package("Damaged");
    package.Info("<Pairs>" + TestSupport::Pair("zz03.zzz", "zz03.xbt") + "</Pairs>");
    package.File("g03.zzz", std::string(70'000, 'g')).File("zz03.zzz", std::string(70'000, 'z'));
    // Splitting at a part that occurs n times gives n + 1 pieces, so "x h2.a5 y" gives 2 - 1 = 1.
    const auto count = [](const std::string& text, const std::string& part) {
        return std::ranges::distance(std::views::split(text, part)) - 1;
    };
    // Without compression the content can be found in the archive's bytes; the ARM64 filter is
    // what sends the second kind to 7zz.
    for (const std::string options : {"-mx0", "-mx0 -mf=ARM64"}) {
        for (const std::string damaged : {"g03.zzz", "zz03.zzz"}) {
            std::string bytes(AsText(package.WrittenBy("'" + SevenZipProgram().string() + "' a -t7z -bso0 " + options +
                                                       " ../out.bin g03.zzz info.xml zz03.zzz")));
            // Looks for the content as a run of 1000 equal letters and flips the lowest bit of one
            // byte well inside it, so that a g becomes an f. Size and structure stay valid, and
            // only the checksum can reveal it.
            bytes[bytes.find(std::string(1000, damaged[0])) + 500] ^= 1;
            WriteFile(Sample.PackagesFolder() / "h2.a5", bytes);
            const CapturedLog log;
            Start();
            // The file before info.xml is already read on loading, so its damage is told at the
            // start and there is no package to click. The one after it is not read until an
            // install.
            if (damaged == "zz03.zzz") {
                Click("Damaged");
                Run(Main->Packing.Pack());
            }

            const std::vector<std::string> messages = User.TakeMessages();
            const std::string named = "h2.a5: " + Text(TextId::EntryChecksumWrong, {{"file", ToQString(damaged)}});
            ASSERT_THAT(messages, ElementsAre(HasSubstr(named))) << options << " " << damaged;
            // The failure passes through several layers that could each put the name in front, so
            // it must be counted and not merely found.
            EXPECT_EQ(count(messages[0], "h2.a5"), 1) << messages[0];
            EXPECT_EQ(count(messages[0], damaged), 1) << messages[0];
            // A package that cannot be loaded and a file that fails during an install are logged
            // in different forms.
            const std::string logged = damaged == "g03.zzz"
                                           ? "h2.a5 - Package has not been loaded." + std::string(ExceptionNote) +
                                                 "g03.zzz: Its checksum does not match.\n"
                                           : "h2.a5 > zz03.zzz: Its checksum does not match.\n";
            EXPECT_THAT(log.Text(), HasSubstr(logged)) << options;
            fs::remove(Sample.PackagesFolder() / "h2.a5");
            fs::remove(SettingsFile());  // which keeps the selection
        }
    }
}

TEST_F(GameCommands, StopsBeforeAnythingChangesWhereAnOptionLeadsToALinkAndNamesIt) {
    // At load the Source is not yet known: the option's value makes it "m/1.xbt", a link to a file outside the package.
    InstallSevenZip(Sample.BaseDir);
    PackageBuilder package("Linked");
    package.Info("<Pairs>" + TestSupport::Pair("m/{OptionSpeed}.xbt", SampleGames::StoredFile) + "</Pairs>" +
                 SpeedOption);
    package.File("m/2.xbt", "fast");
    // Runs in the folder that is about to be packed, so the link becomes an entry of the archive.
    // The writers need -y for zip and -snl for 7-Zip to store it as a link and not as the file
    // behind it.
    const std::string link = "ln -s /etc/passwd m/1.xbt && ";
    const std::string sevenZip = link + "'" + SevenZipProgram().string() + "' a -t7z -snl -bso0 ../out.bin . ";
    const std::pair<std::string, std::string> writers[] = {
        {"linked.a3", link + "zip -q -r -y ../out.bin ."},
        {"linked.a5", sevenZip},
        {"linked.a5", sevenZip + "-mf=ARM64"},  // unpacked by 7zz
    };
    const Snapshot shipped = TakeSnapshot(Sample.Game.Root());
    // The three writers lead to different ways of unpacking, and each of them has to recognise the
    // link.
    for (const auto& [name, writer] : writers) {
        WriteFile(Sample.PackagesFolder() / name, package.WrittenBy(writer));
        const CapturedLog log;
        Start();
        Click("Linked");
        Run(Main->Packing.Pack());

        EXPECT_THAT(User.TakeMessages(),
                    ElementsAre(HasSubstr(name + ": " + Text(TextId::LoadFailureLink, {{"file", "m/1.xbt"}}))))
            << writer;
        EXPECT_THAT(log.Text(), HasSubstr(name + " > m/1.xbt: It is a link, not a file of the package.\n")) << writer;
        // A link that was merely skipped would show up as a missing file, which would send the
        // package's author looking for the wrong fault.
        EXPECT_THAT(log.Text(), Not(HasSubstr("was not found"))) << writer;
        EXPECT_EQ(TakeSnapshot(Sample.Game.Root()), shipped) << writer;
        fs::remove(Sample.PackagesFolder() / name);
        // The kept selection would otherwise make the next round's click deselect the package.
        fs::remove(SettingsFile());
    }
}
