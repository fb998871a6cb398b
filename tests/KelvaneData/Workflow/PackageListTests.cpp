/*
 * Checks how packages in a sample installation's folder turn into rows, messages, log lines and
 * descriptions. Apart from the first test, which drives a ListButtonModel alone, the tests write
 * archives into the packages folder, call Start(), and compare Rows(), User.TakeMessages(), the
 * captured log or the description pane with what is expected. What a test writes before Start() is
 * read by it; a package added later needs WaitForReload() or another Start(). Start() may run
 * several times in one test, which shows what outlasts a restart. Two derived fixtures pick
 * another edition of the game, one of them by parameter.
 */
#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <cstring>

#include "Builders/SevenZip.h"
#include "KelvaneData/Workflow/WorkflowTest.h"
#include "KelvaneDataCore/Foundation/Logging.h"
#include "KelvaneDataCore/Foundation/Text.h"
#include "Support/CapturedLog.h"
#include "Support/Snapshot.h"

namespace fs = std::filesystem;
using namespace Builders;
using namespace ControllerDriver;
using namespace KelvaneData;
using namespace KelvaneDataCore;
using namespace TestSupport;
using namespace testing;

using PackageListing = WorkflowTest;

// Feeds one model a chain of lists and requires it to hold exactly the new rows after each. The Qt
// tester watches the signals meanwhile and, in Fatal mode, aborts the run as soon as they
// contradict the model's contents.
TEST(ListButtonModel, ReplacesOnlyTheRowsThatDiffer) {
    ListButtonModel model;
    const QAbstractItemModelTester rules(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Builds one row per character. The first member holds the whole string, so it changes with
    // each list even where the character stays; the model has to bring kept rows up to date as
    // well as insert and remove.
    const auto show = [&](const QString& ids) {
        std::vector<ListButton> rows;
        for (const QChar id : ids)
            rows.push_back({ids, id});
        model.SetRows(rows);
        EXPECT_EQ(model.Rows(), rows);
    };
    // The order matters, because each list is compared with the one before: "a" to "aa" adds a
    // twin, "aba" parts the twins, "" empties the model, and "xy" to "abcde" shares no character.
    for (const char* ids : {"a", "aa", "aba", "", "xy", "abcde"})
        show(ids);

    // Created after the loop, so that it counts the removals of the next call alone. That call
    // starts from "abcde", the last list shown.
    const QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    show("abe");
    ASSERT_EQ(removed.size(), 1);
    // From "abcde" to "abe", the rows c and d go in one step, which are rows 2 to 3. a, b and e
    // must be recognised by their character, since their first member differs between the two
    // lists. mid(1) drops the signal's parent index.
    EXPECT_EQ(removed[0].mid(1), (QVariantList{2, 3}));
}

// The own category "Weapons" and the built-in category 2 share one heading, so Axe and Bow stand
// together above "Mine". Package f must load without a row, as its category 4711 has no heading
// here.
TEST_F(PackageListing, OwnCategoriesComeFirstAndCollapsedOnesStaySo) {
    AddPackage("a.a3", FilePackage("Axe", "a", "<OwnCategory>Weapons</OwnCategory>"));
    AddPackage("b.a3", FilePackage("Bow", "b", "<Category>2</Category>"));
    AddPackage("c.a3", FilePackage("Climb", "c", "<Category>1</Category><DefaultInclude>true</DefaultInclude>"));
    AddPackage("d.a3", FilePackage("Data", "d", "<Category>99</Category>"));
    AddPackage("e.a3", FilePackage("Elk", "e", "<OwnCategory>Mine</OwnCategory>"));
    AddPackage("f.a3", FilePackage("Found by search only", "f", "<Category>4711</Category>"));
    WriteSettings("<Debug>True</Debug><ZipPairs/>");
    Start();
    EXPECT_THAT(Rows(),
                ElementsAre("Weapons", "Axe", "Bow", "Mine", "Elk", "Gameplay", "Climb - DEFAULT +", "Shared files"));

    // The first click closes a category that starts open, the second opens one that starts closed.
    // The restart below has to keep the former and forget the latter: Gameplay stays closed, while
    // Shared files is closed again and hides Data.
    Click("Gameplay");
    Click("Shared files");
    EXPECT_THAT(Rows(), ElementsAre("Weapons", "Axe", "Bow", "Mine", "Elk", "Gameplay", "Shared files", "Data"));
    Start();
    EXPECT_THAT(Rows(), ElementsAre("Weapons", "Axe", "Bow", "Mine", "Elk", "Gameplay", "Shared files"));
}

// The searches run on one list in the order given, and some results depend on the search before.
// "x" still shows Wolves because a single letter leaves the filter of "wol/" in place, whereas the
// two letters of "xy" bring the whole list back.
TEST_F(PackageListing, SearchFollowsWhatIsTyped) {
    AddPackage("a.a3", FilePackage("Große Bären", "a"));
    AddPackage("b.a3", FilePackage("Wolves", "b", "<Description>They hunt BÄREN.</Description>"));
    Start();

    const std::vector<std::string> all = {Other(), "Große Bären", "Wolves"};
    // Case is ignored for umlauts too: "BÄR" finds "Große Bären". Wolves has the word in its
    // description, which is searched when a star ends the text, so "bär*" finds both. Results come
    // without the category heading that stands first in the full list.
    const std::pair<const char*, std::vector<std::string>> keys[] = {
        {"bä", all},
        {"BÄR", {"Große Bären"}},
        {"bär*", {"Große Bären", "Wolves"}},
        {"wol/", {"Wolves"}},
        {"x", {"Wolves"}},
        {"xy", all},
        {"xyz", {}},
        {"", all},
    };
    for (const auto& [text, rows] : keys) {
        Main->List.SearchPackages(text);
        EXPECT_EQ(Rows(), rows) << text;
    }
}

TEST_F(PackageListing, ASearchThatFindsNothingSaysSoWithWhatWasTyped) {
    AddPackage("w.a3", FilePackage("Wolves", "w", "<Description>They hunt in packs.</Description>"));
    AddPackage("c.a3", PackageBuilder("Free Camera").Script("<Script><File>c.lua</File></Script>").File("c.lua", ""));
    Start();
    const auto noMatch = [](const char* search) { return Text(TextId::PackagesNoMatch, {{"search", search}}); };
    // As the list follows the box: from three letters on, with the text that still filters it, and not once the
    // categories are back. A script is no package of the main panel.
    const std::pair<const char*, std::string> searches[] = {
        {"w p", noMatch("w p")},
        {"wol", ""},
        {"pac", noMatch("pac")},
        {"pac*", ""},
        {"cam", noMatch("cam")},
        {"zzzz", noMatch("zzzz")},
        {"z", noMatch("zzzz")},
        {"zz", ""},
        {"", ""},
    };
    // Keep the order of the searches. "z" follows "zzzz" and must still quote "zzzz", the text in
    // force; "zz" then lifts the filter and the notice with it. "pac" finds no name, while "pac*"
    // reaches "packs" in the description.
    for (const auto& [search, says] : searches) {
        Main->List.SearchPackages(search);
        EXPECT_EQ(Main->List.EmptyText().toStdString(), says) << search;
    }

    // An empty packages folder has a notice of its own.
    for (const char* file : {"w.a3", "c.a3"})
        fs::remove(Main->Core.PackagesFolder() / file);
    Start();
    // With packages present, this same text gave a notice at the top of the table. In an empty
    // folder it must give none, so that the two notices don't compete.
    Main->List.SearchPackages("w p");
    EXPECT_TRUE(Main->List.HasNoPackages());
    EXPECT_TRUE(Main->List.EmptyText().isEmpty());
}

TEST_F(PackageListing, NamesTheFilesThatDidNotLoadAndWhy) {
    // 230 letters are more than a line of the message may hold. The line is cut after 200
    // characters, here still within the file name, so neither ".a3" nor the reason is left and
    // "..." ends it.
    const std::string longName = std::string(230, 'x') + ".a3";
    WriteFile(Sample.PackagesFolder() / longName, "no archive");
    AddPackage("escape.a3", FilePackage("Escape", "../../outside.txt"));
    // The pair has a Target and no Source, which makes Source the element that the message must
    // name, with Pair as its parent.
    AddPackage("nameless.a3", PackageBuilder("Nameless").Info("<Pairs><Pair><Target>a</Target></Pair></Pairs>"));
    WriteFile(Sample.PackagesFolder() / "sealed.a3",
              PackageBuilder("Sealed").Info().WrittenBy("zip -q -P secret ../out.bin info.xml"));
    AddPackage("old.a3", FilePackage("Old", "a", "<Games><Game>VT3</Game></Games>"));
    Start();

    // The lines are expected in the order of the file names, not in the order in which the files
    // were written above. old.a3 is missing here because a package for another game is no failure;
    // it gets a second message, which uses its package name "Old".
    const std::vector<std::string> lines{
        "escape.a3: " + Text(TextId::LoadFailureUnsafeNamedPath, {{"path", "../../outside.txt"}}),
        "nameless.a3: " +
            Text(TextId::LoadFailureMissingElement, {{"file", "info.xml"}, {"element", "Source"}, {"parent", "Pair"}}),
        "sealed.a3: " + Text(TextId::FailureEncrypted),
        std::string(200, 'x') + "...",
    };
    EXPECT_THAT(User.TakeMessages(),
                ElementsAre(Text(TextId::PackagesFailedToLoad,
                                 {{"errorPackages", Join(lines, "\n")}, {"log", Logging::LogFile().string()}}),
                            Text(TextId::PackagesForAnotherGame, {{"differentGame", "Old"}})));
    EXPECT_TRUE(Main->List.HasNoPackages());
}

TEST_F(PackageListing, NamesADescriptionThatDeclaresEntitiesAndLoadsOneWithABareDoctype) {
    // Its references would stand unexpanded in the list, as "&h;".
    const auto info = [](const std::string& doctype, const std::string& name) {
        // The descriptor is passed as a plain file, since the doctype has to stand before the root
        // element.
        return PackageBuilder("").File("info.xml", "<?xml version='1.0'?>" + doctype + "<PackageInfo><Name>" + name +
                                                       "</Name><Games/></PackageInfo>");
    };
    AddPackage("entities.a3", info("<!DOCTYPE PackageInfo [<!ENTITY h \"Hidden\">]>", "&h;"));
    AddPackage("bare.a3", info("<!DOCTYPE PackageInfo>", "Bare"));
    Start();

    EXPECT_THAT(Rows(), ElementsAre(Other(), "Bare"));
    // The leading line break shows that the file's line starts right after the message's
    // introduction. ElementsAre also makes sure that bare.a3 causes no message of its own.
    EXPECT_THAT(User.TakeMessages(),
                ElementsAre(HasSubstr("\nentities.a3: " + Text(TextId::LoadFailureEntities, {{"file", "info.xml"}}))));
}

TEST_F(PackageListing, LeavesOutADescriptionThatRefersToAnEntityNothingDeclaresAsNotValidXml) {
    // Read as it stands, it would give a package called "&h;".
    const auto info = [](const std::string& name) {
        return PackageBuilder("").File(
            "info.xml", "<?xml version='1.0'?>\n<PackageInfo>\n<Name>" + name + "</Name><Games/></PackageInfo>");
    };
    AddPackage("undeclared.a3", info("&h;"));
    // The counterpart that must load: &amp; is predefined in XML, and character references need no
    // declaration. 233 and hexadecimal E9 are the same character, so the name reads "R&D été".
    AddPackage("defined.a3", info("R&amp;D &#233;t&#xE9;"));
    for (const char* language : {"en", "de"}) {
        SCOPED_TRACE(language);
        const CapturedLog log;
        Start({std::string("-language=") + language});

        EXPECT_THAT(Rows(), ElementsAre(Other(), "R&D été"));
        EXPECT_THAT(User.TakeMessages(), ElementsAre(EndsWith("\nundeclared.a3: " + Text(TextId::LoadFailureNotXml))));
        // The log text is the same in both rounds, so it stays English even when the player is
        // told the reason in German.
        EXPECT_THAT(log.Text(),
                    HasSubstr("undeclared.a3 - info.xml is not valid XML: Reference to the undeclared entity "
                              "&h; in line 3."));
    }
    // The loop ended with "de", and Text() still answers in that language. The literal wording
    // proves that a translation exists; the comparisons above use Text() on both sides and would
    // also pass with an untranslated text.
    EXPECT_EQ(Text(TextId::LoadFailureNotXml), "die Paketbeschreibung ist kein gültiges XML");
}

TEST_F(PackageListing, NamesTheFilesThatDidNotLoadInThePlayersLanguageOnly) {
    WriteFile(Sample.PackagesFolder() / "broken.a3", "no archive");
    // A package whose files come from its folders, one of which climbs out.
    AddPackage("folders.a3", PackageBuilder("Folders").Info().File("Mods/../../Escape.xbt", "far"));
    // The path goes down into Mods, back up, and once more up, which ends outside the folder it
    // started from. The package must be refused for that although its descriptor is fine.
    Start({"-language=de"});

    const std::vector<std::string> messages = User.TakeMessages();
    ASSERT_THAT(messages, SizeIs(1));
    EXPECT_THAT(messages[0], EndsWith("\nbroken.a3: " + Text(TextId::FailureDamaged) + "\nfolders.a3: " +
                                      Text(TextId::LoadFailureUnsafeNamedPath, {{"path", "Mods/../../Escape.xbt"}})));
    // These literals make sure that the message is in German. The check before them builds its
    // expectation with Text() and can't tell one language from another.
    EXPECT_THAT(messages[0], HasSubstr("die Daten sind"));
    EXPECT_THAT(messages[0], HasSubstr("folders.a3: es nennt Mods/../../Escape.xbt, einen Ort außerhalb der Ordner"));
}

class OldFormatEdition : public WorkflowTest {
protected:
    // Fixes the edition for this suite, while PackageListing takes the fixture's default.
    OldFormatEdition() : WorkflowTest(GameType::VT6) {}
};

TEST_F(OldFormatEdition, NamesTheFilesThatGiveNoPackageAndWhyInThePlayersLanguage) {
    // Each archive lacks a usable description in its own way: no info.xml at all, a root element
    // that is not PackageInfo, the root Info of the old format, and a PackageInfo that is never
    // closed.
    const std::pair<std::string, PackageBuilder> files[] = {
        {"bare.a3", PackageBuilder("").File("readme.txt", "Put it into the game.")},
        {"notes.a3", PackageBuilder("").File("info.xml", "<?xml version='1.0'?><Notes><Name>Mine</Name></Notes>")},
        {"old.a3", PackageBuilder("").File("info.xml", "<Info><Description>Old\nText</Description></Info>")},
        {"broken.a3", PackageBuilder("").File("info.xml", "<PackageInfo><Name>Broken</Name><Games/>")},
    };
    for (const auto& [name, package] : files) {
        // Zips the one entry each builder was given, under its own name. Naming it in the command
        // keeps info.xml out of bare.a3, whose point is that it has none.
        const std::string entry = package.Entries().at(0).Path;
        WriteFile(Sample.PackagesFolder() / name, package.WrittenBy("zip -q ../out.bin " + entry));
    }
    WriteFile(Sample.PackagesFolder() / "long.a5", "");
    // Stretches the empty file to one byte over 50,000,000 without writing that much data. It
    // holds no archive, so the reason to be named is its length and not its contents.
    std::filesystem::resize_file(Sample.PackagesFolder() / "long.a5", 50'000'001);
    for (const char* language : {"en", "de"}) {
        SCOPED_TRACE(language);
        const CapturedLog log;
        Start({std::string("-language=") + language});

        const std::vector<std::string> messages = User.TakeMessages();
        ASSERT_THAT(messages, SizeIs(1));
        const std::vector<std::string> lines = Split(messages[0], '\n');
        // The first line is the introduction and is skipped. The rest is compared without regard
        // to order, unlike in the tests above that expect the file names in sequence.
        EXPECT_THAT(std::vector(lines.begin() + 1, lines.end()),
                    UnorderedElementsAre("broken.a3: " + Text(TextId::LoadFailureNotXml),
                                         "bare.a3: " + Text(TextId::LoadFailureNoDescription),
                                         "notes.a3: " + Text(TextId::LoadFailureNoDescription),
                                         "old.a3: " + Text(TextId::LoadFailureOldFormat),
                                         "long.a5: " + Text(TextId::LoadFailureSevenZipTooLong)));
        // The player reads about five files, yet the list of failed packages holds one. For
        // bare.a3, notes.a3 and old.a3 the log even says that they were loaded, so neither source
        // can stand in for the message.
        EXPECT_THAT(FileNamesOf(Main->Core.Packages.FailedPackages), ElementsAre("broken.a3"));
        EXPECT_THAT(log.Text(), AllOf(HasSubstr("bare.a3 - Package loaded."), HasSubstr("notes.a3 - Package loaded."),
                                      HasSubstr("old.a3 - Package uses old format which is not compatible"),
                                      HasSubstr("old.a3 - Package loaded."),
                                      HasSubstr("broken.a3 - Package has not been loaded.")));
    }
    // Holds because "de" was the last language started; swapping the two languages in the loop
    // would break it.
    EXPECT_EQ(Text(TextId::LoadFailureNoDescription), "es enthält keine Paketbeschreibung");
}

TEST_F(PackageListing, LeavesOutPackagesWithAFileItCannotUnpackAndSaysWhy) {
    // The descriptor is readable; the file that the package installs is not.
    const PackageBuilder package = FilePackage("Locked", "locked.txt", "", std::string(5000, 'k'));
    // Ends with the archive's name, so that switches and files can be appended. Each case calls
    // the program twice: the first call adds info.xml plainly, and the switches of the second
    // touch file.txt alone. The quotes keep a program path with spaces in one piece.
    const std::string sevenZip = "'" + SevenZipProgram().string() + "' a -tzip -bso0 -bsp0 ../out.bin ";
    const std::string plain = "zip -q ../out.bin info.xml && zip -q ../out.bin file.txt";
    Bytes unknown = package.WrittenBy(plain);
    const std::string_view text = AsText(unknown);
    // Overwrites the compression method in both places a zip keeps it. The first "file.txt" is in
    // the local header, where the name starts at byte 30 and the method at 8, hence 22 back. The
    // last is in the central directory, with the name at 46 and the method at 10, hence 36 back.
    // Both positions are found before the first write.
    for (const std::size_t methodField : {text.find("file.txt") - 22, text.rfind("file.txt") - 36})
        unknown[methodField] = 77;
    // Method is filled into the player's message and stays empty where the reason names none.
    // Detail is the English sentence that the log gives after the file's name.
    struct Case {
        Bytes Package;
        TextId Reason;
        std::string Method;
        std::string Detail;
    };
    const Case cases[] = {
        {package.WrittenBy("zip -q ../out.bin info.xml && zip -q -P secret ../out.bin file.txt"),
         TextId::FailureEncrypted, "", "It is encrypted"},
        {package.WrittenBy(sevenZip + "info.xml && " + sevenZip + "-mem=AES256 -psecret file.txt"),
         TextId::FailureEncrypted, "", "It is encrypted"},
        {package.WrittenBy(sevenZip + "info.xml && " + sevenZip + "-mm=Deflate64 file.txt"),
         TextId::FailureUnreadMethod, "Deflate64", "It is compressed with Deflate64, which Kelvane does not read"},
        {unknown, TextId::FailureUnknownMethod, "77", "It is compressed with 77, which Kelvane does not read"},
    };
    for (const Case& test : cases) {
        WriteFile(Sample.PackagesFolder() / "locked.a3", test.Package);
        const CapturedLog log;
        Start();
        const std::string line = "locked.a3: " + Text(test.Reason, {{"method", QString::fromStdString(test.Method)}});
        EXPECT_THAT(User.TakeMessages(),
                    ElementsAre(Text(TextId::PackagesFailedToLoad,
                                     {{"errorPackages", line}, {"log", Logging::LogFile().string()}})));
        EXPECT_THAT(log.Text(), HasSubstr("file.txt: " + test.Detail + "."));
        EXPECT_TRUE(Main->List.HasNoPackages());
    }
    // Spells out the English sentence once, because the loop compares Text() with Text() and would
    // not notice a changed wording or a method that is not filled in.
    EXPECT_EQ(Text(TextId::FailureUnreadMethod, {{"method", "LZMA"}}),
              "it is compressed with LZMA, which Kelvane does not read");
}

TEST_F(PackageListing, LeavesOutAZipMadeToHurtAndNamesIt) {
    // Stored without compression and in this order, so that names can be found in the bytes: the
    // local headers of both files come before info.xml and the directory after it. find() thus
    // meets the local header and rfind() the directory, whatever info.xml says. The names are
    // equally long, so one can replace the other in place.
    const Bytes zip = FilePackage("Forged", "forged.txt")
                          .File("file.txu", "other")
                          .WrittenBy("zip -q -0 ../out.bin file.txt file.txu info.xml");
    const std::string_view text = AsText(zip);
    // Takes the bytes by value, so each case alters a copy and zip stays as it was. The name must
    // be as long as the one it covers; then nothing moves, and positions found in zip also fit a
    // copy that has already been renamed once.
    const auto renamed = [](Bytes bytes, std::size_t at, std::string_view name) {
        std::ranges::copy(name, bytes.begin() + static_cast<std::ptrdiff_t>(at));
        return bytes;
    };
    // The directory says that file.txt's data runs on over file.txu.
    Bytes overlapping = zip;
    const std::uint32_t size = 200;
    // In a directory record, 46 bytes before the name, the compressed size is at 20 and the full
    // size at 24. Both get the same value, as a stored entry has equal sizes. memcpy is used
    // because the fields need not be aligned.
    for (const std::size_t field : {20, 24})
        std::memcpy(&overlapping[text.rfind("file.txt") - 46 + field], &size, sizeof size);
    // What the log says, and what the player is told: a name held twice is no damage, and is named.
    const std::tuple<Bytes, std::string, TextId, LangRepl> cases[] = {
        {overlapping, "file.txt: Its data overlaps that of file.txu", TextId::FailureDamaged, {}},
        {renamed(zip, text.find("file.txu"), "file.txv"),
         "file.txu: Its local header names another file",
         TextId::FailureDamaged,
         {}},
        {renamed(renamed(zip, text.find("file.txu"), "file.txt"), text.rfind("file.txu"), "file.txt"),
         "Two entries are named file.txt",
         TextId::LoadFailureDuplicateEntry,
         {{"file", "file.txt"}}},
        {renamed(renamed(zip, text.find("file.txu"), "FILE.TXT"), text.rfind("file.txu"), "FILE.TXT"),
         "Two entries are named file.txt and FILE.TXT, which is one name to the game",
         TextId::LoadFailureAlikeEntries,
         {{"file", "file.txt"}, {"other", "FILE.TXT"}}},
    };
    for (const auto& [bytes, reason, shown, named] : cases) {
        const CapturedLog log;
        WriteFile(Sample.PackagesFolder() / "forged.a3", bytes);
        // Taken before Start(), so that the comparison at the end of the round shows that refusing
        // the archive left the game's folder untouched.
        const Snapshot game = TakeSnapshot(Sample.Game.Root());
        Start();
        EXPECT_THAT(User.TakeMessages(), ElementsAre(HasSubstr("forged.a3: " + Text(shown, named)))) << reason;
        EXPECT_THAT(log.Text(),
                    HasSubstr("forged.a3 - Package has not been loaded." + std::string(ExceptionNote) + reason + ".\n"))
            << reason;
        EXPECT_TRUE(Main->List.HasNoPackages());
        EXPECT_EQ(TakeSnapshot(Sample.Game.Root()), game);
    }
}

TEST_F(PackageListing, DecliningAQuestionChangesNothing) {
    AddPackage("a.a3", FilePackage("Gore", "a", "<Plus18>true</Plus18>"));
    Start();

    // The answers are used in order: no to the first click, yes to the second, no to clearing the
    // selection. Gore is therefore unselected at first, then selected, and stays so.
    User.Answers = {false, true, false};
    Click("Gore");
    EXPECT_THAT(Rows(), Contains("Gore"));
    Click("Gore");
    Run(Main->Loader.ClearSelection());
    EXPECT_THAT(Rows(), Contains("Gore +"));

    // This click falls on a selected package and must ask nothing: the messages hold two adult
    // questions for three clicks, and the third answer was already spent on clearing the
    // selection.
    Click("Gore");
    EXPECT_THAT(User.TakeMessages(), ElementsAre(Text(TextId::AdultQuestion), Text(TextId::AdultQuestion),
                                                 Text(TextId::ClearSelectionQuestion)));
}

TEST_F(PackageListing, OnlyThePackageOnWhichThePointerRestsIsDescribed) {
    AddPackage("a.a3", FilePackage("Axe", "a", SpeedOption));
    AddPackage("b.a3",
               FilePackage("Bow", "b", "<Header2>Draw &lt;i a=1&gt;</Header2><HeaderPicture1>bow.png</HeaderPicture1>")
                   .File("bow.png", "x"));
    Start();
    Hover("Axe");
    EXPECT_EQ(Main->Panels.CurrentLayout(), PanelState::Layout::Options);

    // Cleared before the spy exists, so that the wait below ends with a new description and not
    // with the change made by clearing.
    Main->Description.Clear();
    const QSignalSpy shown(&Main->Description, &DescriptionPane::htmlChanged);
    // Three requests follow each other without a pause. Axe is overtaken by Bow and must not
    // appear, while the category row at the end has no description and doesn't displace Bow.
    for (const std::string& row : {std::string("Axe"), std::string("Bow"), Other()})
        Main->Details.BuildPackageDescription(RowId(row));
    WaitUntil([&] { return !shown.isEmpty(); });

    // The caption's &lt; and &gt; must still be escaped in the HTML, otherwise the text would turn
    // into a tag. Bow has no options, so the layout has to leave the one that Axe opened.
    EXPECT_THAT(Main->Description.Html().toStdString(),
                AllOf(HasSubstr("color:#fff\">Draw &lt;i a=1&gt;</td></tr>"),
                      HasSubstr("<img src=\"" + Main->Description.PictureFolder().toStdString() + "/tmp"),
                      Not(HasSubstr("Axe"))));
    EXPECT_EQ(Main->Panels.CurrentLayout(), PanelState::Layout::Base);
}

/// The rows of the table of captions and pictures, a cell as its text or "picture".
std::vector<std::vector<std::string>> HeaderCells(const QString& html) {
    // Keeps what comes before the first closing table tag, so later tables in the description are
    // not read.
    const QString table = html.section("</table>", 0, 0);
    std::vector<std::vector<std::string>> rows;
    // The piece before the first "<tr>" is no row, and mid(1) drops it; the cells below are split
    // in the same way. The reference to the new row is used up before the next emplace_back, which
    // may move the rows.
    for (const QString& row : table.split("<tr>").mid(1)) {
        std::vector<std::string>& cells = rows.emplace_back();
        for (QString cell : row.split("<td").mid(1)) {
            cell = cell.section("</td>", 0, 0);
            // A piece still starts with the rest of its tag: from ' style="x">Fair' the part after
            // the first ">" is "Fair". An empty cell gives an empty string and so keeps its column
            // countable.
            cells.push_back(cell.contains("<img") ? "picture" : cell.section('>', 1).toStdString());
        }
    }
    return rows;
}

TEST_F(PackageListing, EachCaptionStandsInTheColumnOfItsOwnPicture) {
    // A column appears if it has a caption or a picture. With one caption and two pictures, the
    // second caption cell is empty; with "Mist" and its picture alone, the empty first column
    // vanishes. A row without any content is left out, as in the last two cases.
    const std::pair<std::string, std::vector<std::vector<std::string>>> cases[] = {
        {"<Header1>Fair</Header1><Header2>Mist</Header2><Header3>Storm</Header3><HeaderPicture1>p</HeaderPicture1>"
         "<HeaderPicture2>p</HeaderPicture2><HeaderPicture3>p</HeaderPicture3>",
         {{"Fair", "Mist", "Storm"}, {"picture", "picture", "picture"}}},
        {"<Header1>Fair</Header1><HeaderPicture1>p</HeaderPicture1><HeaderPicture2>p</HeaderPicture2>",
         {{"Fair", ""}, {"picture", "picture"}}},
        {"<Header2>Mist</Header2><HeaderPicture2>p</HeaderPicture2>", {{"Mist"}, {"picture"}}},
        {"<HeaderPicture1>p</HeaderPicture1><HeaderPicture3>p</HeaderPicture3>", {{"picture", "picture"}}},
        {"<Header1>Fair</Header1><Header3>Storm</Header3>", {{"Fair", "Storm"}}},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
        AddPackage("p" + std::to_string(i) + ".a3",
                   FilePackage("Pack " + std::to_string(i), "p", cases[i].first).File("p", "picture"));
    Start();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        Main->Description.Clear();
        // Follows Clear() for the same reason as above: the wait must end with the description of
        // this round's package, not with the emptied pane.
        const QSignalSpy shown(&Main->Description, &DescriptionPane::htmlChanged);
        Main->Details.BuildPackageDescription(RowId("Pack " + std::to_string(i)));
        WaitUntil([&] { return !shown.isEmpty(); });
        EXPECT_EQ(HeaderCells(Main->Description.Html()), cases[i].second) << cases[i].first;
    }
}

TEST_F(PackageListing, TheDependencyBoxFollowsTheOptionAndItsLinkSelectsOneAlternative) {
    AddPackage("a.a3", FilePackage("Axe", "a"));
    AddPackage("b.a3", FilePackage("Bow", "b"));
    AddPackage("c.a3", FilePackage("Camp", "c", SpeedOption + std::string(R"(<Dependencies>
        <Dependency Action="or" Option="speed|2"><Package>a.a3</Package><Package>b.a3</Package></Dependency></Dependencies>)")));
    Start();
    Hover("Camp");
    // Nothing is needed while the option is off, so there is no box to say so.
    EXPECT_FALSE(Main->Description.Html().contains(ToQString(Text(TextId::DependenciesIntro))));

    // One step forward in the first option row is enough to reach the value that the dependency is
    // tied to. The box arrives later, hence the wait for its link.
    Run(Main->Selection.OptionChangeSelected(PackageSelection::Step::Next, 0));
    WaitUntil([&] { return Main->Description.Html().contains("select_deps;a.a3*b.a3,"); });
    EXPECT_TRUE(Main->Description.Html().contains(ToQString(Text(TextId::DependenciesIntro))));
    EXPECT_THAT(Main->Description.Html().toStdString(),
                ContainsRegex("Axe <[^>]+>" + Text(TextId::DependencyOr) + "</[^>]+> Bow"));

    // The link lists alternatives separated by "*", and its file names match without regard to
    // case. Axe is chosen though B.A3 stands first here, so the order in the link doesn't decide.
    // Camp itself stays unselected.
    Run(Main->Selection.SelectDependencyPackages("select_deps;B.A3*A.A3,"));
    EXPECT_THAT(Rows(), ElementsAre(Other(), "Axe +", "Bow", "Camp"));
    // Moves the choice from Axe to Bow. The same link must then change nothing, since one of the
    // alternatives is already selected; adding Axe again would override the player's choice.
    Click("Axe");
    Click("Bow");
    Run(Main->Selection.SelectDependencyPackages("select_deps;a.a3*b.a3,"));
    EXPECT_THAT(Rows(), ElementsAre(Other(), "Axe", "Bow +", "Camp"));
}

TEST_F(PackageListing, ADependencyChosenThroughTheLinkStaysChosen) {
    AddPackage("a.a3", FilePackage("Axe", "a"));
    AddPackage("c.a3", FilePackage("Camp", "c", R"(<Dependencies><Dependency Action="and"><Package>a.a3</Package>
        </Dependency></Dependencies>)"));
    Start();
    Click("Camp");
    // The "!" marks a selected package whose dependency is not met. Following the link selects
    // Axe, and the mark on Camp turns into "+".
    EXPECT_THAT(Rows(), ElementsAre(Other(), "Axe", "Camp !"));
    Run(Main->Selection.SelectDependencyPackages("select_deps;a.a3,"));
    EXPECT_THAT(Rows(), ElementsAre(Other(), "Axe +", "Camp +"));

    // A package added while the program runs triggers a reload. Both selections have to survive
    // it, and the restart after it, although Bow now stands between them in the list.
    AddPackage("b.a3", FilePackage("Bow", "b"));
    WaitForReload();
    EXPECT_THAT(Rows(), ElementsAre(Other(), "Axe +", "Bow", "Camp +"));
    Start();
    EXPECT_THAT(Rows(), ElementsAre(Other(), "Axe +", "Bow", "Camp +"));
}

TEST_F(PackageListing, AReloadWaitsForTheMainPanelAndForgetsTheOptionPanel) {
    AddPackage("b.a3", FilePackage("Bow", "b", SpeedOption));
    Start();
    Hover("Bow");

    Main->Panels.Show(PanelState::Page::Saves);
    AddPackage("a.a3", FilePackage("Axe", "a", SpeedOption));
    // Runs inside the event loop of WaitForReload(). By then the new file has been there for 200
    // ms, and the list must still be the old one, as another page is open. Returning to the main
    // page lets the reload happen; without it, the wait would have nothing to end it.
    QTimer::singleShot(200, Main.get(), [&] {
        EXPECT_THAT(Rows(), ElementsAre(Other(), "Bow"));
        Main->Panels.Show(PanelState::Page::Main);
    });
    WaitForReload();

    EXPECT_TRUE(Main->Panels.MainPageOpen());
    EXPECT_THAT(Rows(), ElementsAre(Other(), "Axe", "Bow"));
    // Bow's options were open before the reload. Afterwards no package may own the option panel,
    // and the layout is back to the plain one, even though Bow is still in the list.
    EXPECT_EQ(Main->Details.OptionsPackageId(), std::nullopt);
    EXPECT_EQ(Main->Panels.CurrentLayout(), PanelState::Layout::Base);
}

/// How many values of an option get a mark in each edition's option row.
struct MarkRoom {
    GameType Type;
    // Becomes the ending of the test's name, so it must be unique among the parameters and made of
    // letters and digits.
    const char* Name;
    int Marks;
};

class OptionMarks : public WorkflowTest, public WithParamInterface<MarkRoom> {
protected:
    // The edition has to be known when the base class is built, so it is taken from the parameter
    // here and not in the test's body.
    OptionMarks() : WorkflowTest(GetParam().Type) {}
};

TEST_P(OptionMarks, GoToTheFirstValuesAsFarAsTheRowHasRoom) {
    std::string values;
    // 30 values are more than the largest row below has marks for, which is 24, so the limit is
    // reached in each edition.
    for (int value = 1; value <= 30; ++value)
        values += "<option name=\"Level " + std::to_string(value) + "\" value=\"" + std::to_string(value) + "\"/>";
    AddPackage("a.a3", FilePackage("Axe", "a",
                                   "<Options><Option ID=\"level\" name=\"Level\">" + values + "</Option></Options>"));
    AddPackage("b.a3", FilePackage("Bow", "b", SpeedOption));
    Start();
    // Bound once and read after both hovers and after the steps, so it has to refer to the live
    // rows and not to a copy.
    const auto& rows = Main->Details.OptionRows.Rows();
    Hover("Bow");
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].MarkCount, 3);  // Slow, Fast and Wild

    Hover("Axe");
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].MarkCount, GetParam().Marks);
    // Past the marks the value still shows by its name, and none is lit.
    for (int step = 0; step < GetParam().Marks; ++step)
        Run(Main->Selection.OptionChangeSelected(PackageSelection::Step::Next, 0));
    // Values count from 0 and the first is selected at the start, so as many steps as there are
    // marks lead one value past the last mark. With 24 marks, numbered 0 to 23, 24 steps select
    // value 24, which is called "Level 25".
    EXPECT_EQ(rows[0].Selected, GetParam().Marks);
    EXPECT_EQ(rows[0].ValueName.toLower(), QString("level %1").arg(GetParam().Marks + 1));  // VT4 writes capitals
    EXPECT_EQ(rows[0].MarkCount, GetParam().Marks);
}

INSTANTIATE_TEST_SUITE_P(Editions, OptionMarks,
                         Values(MarkRoom{GameType::VT2, "VT2", 10}, MarkRoom{GameType::VT4, "VT4", 10},
                                MarkRoom{GameType::VTOK, "VTOK", 10}, MarkRoom{GameType::VT5, "VT5", 10},
                                MarkRoom{GameType::VTSM, "VTSM", 12}, MarkRoom{GameType::VT6, "VT6", 24}),
                         [](const TestParamInfo<MarkRoom>& room) { return room.param.Name; });
