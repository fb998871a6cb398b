/*
 * Checks what happens to files the player drops on the window or saves from it: packages, mod
 * packs and presets. A test puts files in a folder outside the packages folder, starts the
 * program, drops or exports, then compares both the messages and the files on disk. Questions
 * consume User.Answers in order and count as accepted once none are queued, so a test has to queue
 * just the refusals and whatever comes before them.
 */
#include "Builders/ModPackBuilder.h"
#include "KelvaneData/Workflow/WorkflowTest.h"
#include "KelvaneDataCore/Formats/ZipReader.h"

namespace fs = std::filesystem;
using namespace Builders;
using namespace ControllerDriver;
using namespace KelvaneData;
using namespace KelvaneDataCore;
using namespace TestSupport;
using namespace testing;

namespace {

class PackageFiles : public WorkflowTest {
protected:
    /// With the saves panel open, the watcher's reloads keep out of the way.
    void StartUnwatched() {
        Start();
        Main->Panels.Show(PanelState::Page::Saves);
    }

    // Builds the path without looking at the disk. The same name under Elsewhere is a different
    // file, which is how the tests tell an installed package from one being dropped.
    fs::path Installed(const char* name) const { return Sample.PackagesFolder() / name; }
};

}  // namespace

TEST_F(PackageFiles, WhatCannotBeInstalledIsRefusedAndStaysWhereItIs) {
    // A well-formed package whose sole flaw is the upper-case extension, so the refusal shows that
    // the extension is matched by case.
    FilePackage("Loud", "a").Write(Elsewhere("LOUD.A3"));
    WriteFile(Elsewhere("broken.a3"), "no archive");
    PackageBuilder("").File("info.xml", "<Info><Name>Old</Name></Info>").Write(Elsewhere("old.a3"));
    PackageBuilder("")
        .File("info.xml", "<PackageInfo><Name>Gameless</Name></PackageInfo>")
        .Write(Elsewhere("gameless.a3"));
    PackageBuilder("").File("readme.txt", "no description").Write(Elsewhere("bare.a3"));
    FilePackage("Other", "a", "<Games><Game>VT3</Game></Games>").Write(Elsewhere("other.a3"));
    FilePackage("Tied", "a", "<ParentDir/>").Write(Elsewhere("tied.a3"));
    // The file name says VT5 but the content is built for VT4. The refusal shows that the content
    // decides.
    WriteFile(Elsewhere("_VT5_four.bin"), ModPackBuilder(GameType::VT4, "Four").Build());
    WriteFile(Elsewhere("four.a3p"), "<KelvanePreset><GameType>4</GameType></KelvanePreset>");
    Start();

    // What the list would leave out is refused with the reason that the list would give.
    const auto leftOut = [](const char* file, TextId reason, const LangRepl& replacements = {}) {
        return Text(TextId::AddPackageRefused,
                    {{"file", file}, {"reason", Languages::GetString(reason, replacements)}});
    };
    const LangRepl noGames{{"file", "info.xml"}, {"element", "Games"}, {"parent", "PackageInfo"}};
    // Built after Start, so that the expected texts are looked up in the language which that start
    // has set.
    const std::pair<const char*, std::string> refusals[] = {
        {"LOUD.A3", Text(TextId::NotAPackage, {{"file", "LOUD.A3"}})},
        {"broken.a3", leftOut("broken.a3", TextId::FailureDamaged)},
        {"old.a3", leftOut("old.a3", TextId::FailureDamaged)},
        {"gameless.a3", leftOut("gameless.a3", TextId::LoadFailureMissingElement, noGames)},
        {"bare.a3", leftOut("bare.a3", TextId::LoadFailureNoDescription)},
        {"other.a3", Text(TextId::AddPackageForAnotherGame, {{"file", "other.a3"}})},
        {"tied.a3", Text(TextId::PackageHasOwnFolder, {{"file", "tied.a3"}})},
        {"_VT5_four.bin", Text(TextId::ModPackForAnotherGame, {{"modpack", "Four"}})},
        {"four.a3p", Text(TextId::PresetForAnotherGame, {{"file", "four.a3p"}})},
    };
    // Files are dropped one at a time, so each message can be tied to its file, and a refused file
    // must still be where it was.
    for (const auto& [file, told] : refusals) {
        Drop({Elsewhere(file)});
        EXPECT_THAT(User.TakeMessages(), ElementsAre(told)) << file;
        EXPECT_TRUE(fs::exists(Elsewhere(file)));
    }
    EXPECT_TRUE(fs::is_empty(Sample.PackagesFolder()));

    // The reason in the player's language.
    Start({"-language=de"});
    Drop({Elsewhere("gameless.a3")});
    // The German words are spelled out, so the test fails if the message stays in English. The
    // reason goes through Text and is looked up after the second start.
    EXPECT_THAT(User.TakeMessages(), ElementsAre(AllOf(HasSubstr("wurde nicht hinzugefügt"),
                                                       HasSubstr(Text(TextId::LoadFailureMissingElement, noGames)))));
}

TEST_F(PackageFiles, AnInstalledPackageIsReplacedOnlyWhenAskedAndNeverByItself) {
    AddPackage("rain.a3", FilePackage("Rain", "a"));
    // The second line of the name must not reach the questions: they are expected to say "Rain 2".
    FilePackage("Rain 2\nsecond line", "a").Write(Elsewhere("rain.a3"));
    // Both contents are read before any drop, because a successful one moves the file away from
    // Elsewhere.
    const std::string before = ReadText(Installed("rain.a3"));
    const std::string after = ReadText(Elsewhere("rain.a3"));
    StartUnwatched();

    // Dropping the installed file on its own folder must leave it intact. It comes before the
    // answers are queued, so it cannot use them up.
    Drop({Installed("rain.a3")});
    // Yes to adding, no to replacing: the second answer is the one that keeps the installed file.
    User.Answers = {true, false};
    Drop({Elsewhere("rain.a3")});
    EXPECT_EQ(ReadText(Installed("rain.a3")), before);

    User.TakeMessages();
    Drop({Elsewhere("rain.a3")});
    const LangRepl named{{"package", "Rain 2"}};
    EXPECT_THAT(User.TakeMessages(),
                ElementsAre(Text(TextId::AddPackageQuestion, named), Text(TextId::ReplacePackageQuestion, named),
                            Text(TextId::PackageAdded, named)));
    EXPECT_EQ(ReadText(Installed("rain.a3")), after);
    EXPECT_FALSE(fs::exists(Elsewhere("rain.a3")));
}

TEST_F(PackageFiles, PresetsThatCannotBeReadOrWrittenGetAMessage) {
    AddPackage("rain.a3", FilePackage("Rain", "a"));
    // The Package element lacks its FileName. GameType 6 fits the sample game, so the import gets
    // past the game check and fails on the missing attribute.
    WriteFile(Elsewhere("bad.a3p"),
              "<KelvanePreset><GameType>6</GameType><Packages><Package/></Packages></KelvanePreset>");
    Start();
    Click("Rain");

    Drop({Elsewhere("bad.a3p")});
    EXPECT_THAT(User.TakeMessages(), ElementsAre(Text(TextId::PresetImportQuestion), HasSubstr("FileName")));
    // The failed import must leave the selection as it was, so the preset has to be read before
    // anything is deselected.
    EXPECT_THAT(Rows(), Contains("Rain +"));

    User.Picks = {Elsewhere("no folder/mine")};
    Run(Main->Presets.Export());
    EXPECT_THAT(User.TakeMessages(), ElementsAre(HasSubstr("No such file or directory")));
}

TEST_F(PackageFiles, APresetThatCannotBeWrittenIsReportedWithItsPathAndWhy) {
    WriteFile(Elsewhere("a file"), "");
    fs::create_directory(Elsewhere("taken.a3p"));
    Start();
    // The extension is added to the picked name before writing, so "mine" is reported as
    // "mine.a3p". For /proc no reason is expected after the colon, just the path.
    const std::pair<fs::path, std::string> places[] = {
        {Elsewhere("no folder/mine"), "no folder/mine.a3p: No such file or directory"},
        {Elsewhere("a file/mine"), "a file/mine.a3p: Not a directory"},
        {Elsewhere("taken.a3p"), "taken.a3p: Is a directory"},
        {"/proc/mine", "/proc/mine.a3p: "},
    };
    for (const auto& [picked, reason] : places) {
        User.Picks = {picked};
        Run(Main->Presets.Export());
        // Compares the first line of the text, then the path with its reason. The name of a
        // temporary file ending in .kvtmp must not show up in what the player reads.
        EXPECT_THAT(
            User.TakeMessages(),
            ElementsAre(AllOf(HasSubstr(Languages::GetString(TextId::PresetNotExported).split('\n')[0].toStdString()),
                              HasSubstr(reason), Not(HasSubstr(".kvtmp")))))
            << picked;
    }
    // One picker for each place: a failed write does not ask for another one, unlike a declined
    // replacement.
    ASSERT_THAT(User.Pickers, SizeIs(std::size(places)));
    EXPECT_EQ(User.Pickers[0].AcceptText, Languages::GetString(TextId::PresetSaveButton));
}

TEST_F(PackageFiles, APresetIsSavedOverAnotherOnlyWhenThePlayerSaysSo) {
    AddPackage("rain.a3", FilePackage("Rain", "a"));
    WriteFile(Elsewhere("mine.a3p"), "the old preset");
    Start();
    Click("Rain");

    // Declined: the picker comes back in that folder with that name, and the old file stays.
    User.Picks = {Elsewhere("mine"), Elsewhere("other")};
    User.Answers = {false};
    Run(Main->Presets.Export());
    EXPECT_THAT(User.TakeMessages(),
                ElementsAre(Text(TextId::PresetReplaceQuestion, {{"file", "mine.a3p"}}), HasSubstr("other.a3p")));
    ASSERT_THAT(User.Pickers, SizeIs(2));
    EXPECT_EQ(User.Pickers[1].StartFolder, Elsewhere("mine").parent_path());
    EXPECT_EQ(User.Pickers[1].SuggestedName, "mine.a3p");
    EXPECT_EQ(ReadText(Elsewhere("mine.a3p")), "the old preset");
    EXPECT_THAT(ReadText(Elsewhere("other.a3p")), HasSubstr("rain.a3"));

    // A pick that already ends in .a3p keeps its name, and the accepted question lets the old text
    // be overwritten.
    User.Picks = {Elsewhere("mine.a3p")};
    User.Answers = {true};
    Run(Main->Presets.Export());
    EXPECT_THAT(User.TakeMessages(),
                ElementsAre(Text(TextId::PresetReplaceQuestion, {{"file", "mine.a3p"}}), HasSubstr("mine.a3p")));
    EXPECT_THAT(ReadText(Elsewhere("mine.a3p")), HasSubstr("rain.a3"));
}

TEST_F(PackageFiles, ThePresetPickerSpeaksThePlayersLanguage) {
    Start({"-language=de"});
    // No pick is queued, since the test looks at what the picker was opened with and not at a
    // saved file.
    Run(Main->Presets.Export());

    ASSERT_THAT(User.Pickers, SizeIs(1));
    EXPECT_EQ(User.Pickers[0].SuggestedName, "Mein Preset");
    EXPECT_EQ(User.Pickers[0].FilterName, "Kelvane-Preset");
    EXPECT_EQ(User.Pickers[0].FilterPattern, "*.a3p");
}

TEST_F(PackageFiles, APackageComesOutOfADroppedModPackUntied) {
    // ParentDir ties the package to the pack that holds it. Installed as a file of its own, it
    // must lose that element, as a tied package is refused when dropped.
    const std::string descriptor =
        "<PackageInfo><Name>Rain</Name><Games/><ParentDir>_VT5_all.bin</ParentDir></PackageInfo>";
    WriteFile(Elsewhere("_VT5_all.bin"),
              ModPackBuilder(GameType::VT5, "All")
                  .Add("rain.a3", PackageBuilder("").File("info.xml", descriptor).File("rain.txt", "drip"))
                  .Build());
    Start();
    Drop({Elsewhere("_VT5_all.bin")});
    WaitForReload();

    // This click writes rain.a3 into the packages folder, where the reader below opens it.
    Click("Rain", true);
    const ZipReader unpacked(Installed("rain.a3"));
    // The descriptor is rewritten with a byte order mark and a final line break, while rain.txt
    // comes out unchanged.
    EXPECT_EQ(AsText(unpacked.Read(*unpacked.Find("info.xml"), 1000)),
              "\uFEFF<PackageInfo><Name>Rain</Name><Games/></PackageInfo>\n");
    EXPECT_EQ(AsText(unpacked.Read(*unpacked.Find("rain.txt"), 1000)), "drip");

    // The list has to reload first, so that the second click meets the unpacked package and is
    // told that it belongs to no modpack.
    WaitForReload();
    Click("Rain", true);
    EXPECT_EQ(User.TakeMessages().back(), "Selected package \"Rain\" is not part of a modpack.");
}

TEST(StripParentDir, RemovesOnlyTheElementAndTheRootSuffix) {
    const std::vector<std::string> suffixes = {"AB-12"};
    // The first case loses the whole ParentDir line, the _AB-12 on both root tags and the carriage
    // returns. The others show that a final line break or byte order mark is not doubled, that
    // ParentDirs stays although its name starts the same, and that CDATA text is left alone.
    const std::pair<std::string, std::string> cases[] = {
        {"<I_AB-12>\r\n  <ParentDir>x</ParentDir>\r\n  <A/>\r\n</I_AB-12>", "<I>\n  <A/>\n</I>\n"},
        {"<I><A/><ParentDir>\n x\n</ParentDir><B/></I>\n", "<I><A/><B/></I>\n"},
        {"\uFEFF<I><ParentDir /><ParentDirs>ä</ParentDirs></I>", "<I><ParentDirs>ä</ParentDirs></I>\n"},
        {"<I><![CDATA[<ParentDir>x</ParentDir>]]></I>", "<I><![CDATA[<ParentDir>x</ParentDir>]]></I>\n"},
    };
    for (const auto& [descriptor, stripped] : cases)
        EXPECT_EQ(StripParentDir(descriptor, suffixes), "\uFEFF" + stripped);
}
