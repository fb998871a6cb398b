/*
 * Runs the loader on folders of good, damaged, foreign and incomplete files and checks what ends
 * up in the resulting PackageSet. A file can lead to loaded packages, to a failure with a reason,
 * to an entry among the left-out files or to the name of a package for another game, and sometimes
 * to more than one of these. The ModPack tests do the same with single files that hold several
 * packages behind a table, some of them with bytes edited to provoke a refusal. Files and options
 * have to be in place before Load is called, since the set reflects the folder at that moment.
 */
#include <cstring>

#include "Builders/Files.h"
#include "Builders/ModPackBuilder.h"
#include "KelvaneDataCore/Formats/Digest.h"
#include "KelvaneDataCore/Foundation/Logging.h"
#include "KelvaneDataCore/Foundation/Text.h"
#include "KelvaneDataCore/Packages/ModPack.h"
#include "KelvaneDataCore/Packages/PackageArchive.h"
#include "PackagesFolder.h"

using namespace Builders;
using namespace KelvaneDataCore;
using namespace testing;

namespace {

TEST(Loader, SortsNumbersAndLinksThePackagesOfTheFolder) {
    PackagesFolder folder;
    folder.AddInfo("Sky Extended");
    // Replace adds a nameless package to the same file. It becomes the child of the Sky in b.a3
    // and not of the Sky in a.a3.
    folder.Add("b.a3", PackageBuilder("Sky").Info(QualityOption).Replace("").File("sky.xbt", "x"));
    folder.Add("a.a3", PackageBuilder("Sky").Info());
    // apples has to come before Sky although a lower-case a has the higher character code, so the
    // order ignores case.
    WriteFile(folder / "Bare.a2", Xml("PackageInfoReplace", "<Name>apples</Name><Games/>"));
    // None of these may load: an extension in capitals, an unknown extension, a file in a
    // subfolder and a .bin name without the leading underscore.
    for (const char* ignored : {"Upper.A3", "Other.zip", "Below/Deep.a3", "VT5_Pack.bin"})
        folder.Add(ignored, PackageBuilder("Ignored").Info());

    // Moving leaves the packages at their addresses, which the parent and child pointers rely on.
    // The pointers of a copied set would still lead into the old one.
    const PackageSet set = std::move(folder.Load());
    std::vector<std::string> files;
    for (const Package& package : set.Packages) {
        // IDs follow the sorted order, in which the nameless package is first and the two packages
        // named Sky are ordered by file name.
        EXPECT_EQ(package.ID, std::ssize(files));
        files.push_back(package.LoadData.FileName);
    }
    ASSERT_THAT(files, ElementsAre("b.a3", "Bare.a2", "a.a3", "b.a3", "Sky Extended.a3"));
    const Package& child = set.Packages[0];
    const Package& parent = set.Packages[3];
    EXPECT_THAT(parent.Internal_ChildrenPackages, ElementsAre(&child));
    // The option is declared by the named package; the child answers with Low through its link to
    // the parent.
    EXPECT_EQ(child.GetSelectedOptionValue("1", 0), "Low");
    EXPECT_EQ(parent.Files.at(0).Internal_ParentPackage, &parent);
    EXPECT_THAT(FileNamesOf(set.FailedPackages), IsEmpty());
}

TEST(Loader, GivesTheUnnamedPackageOfAFileToEachNamedOneAndFollowsTheLast) {
    PackagesFolder folder;
    // One archive describes Alpha in info.xml, Zebra in info_binary.xml and a nameless package
    // besides.
    folder.Add("Two.a3", PackageBuilder("Alpha")
                             .Info()
                             .File("info_binary.xml", Xml("PackageInfoBinary", "<Name>Zebra</Name><Games/>"))
                             .Replace(""));
    // The named package is for VT6 and is dropped, which leaves its nameless companion in the set
    // without a parent.
    folder.Add("Foreign.a3", PackageBuilder("Foreign").Info("<Games><Game>VT6</Game></Games>").Replace(""));
    folder.Load();

    ASSERT_THAT(folder.Names(), ElementsAre(NoName, NoName, "Alpha", "Zebra"));
    // Both nameless packages are called NoName, so operator[] could not tell them apart and the
    // file name has to. The assertion above comes first because the lookup needs a match.
    const auto unnamedOf = [&](std::string_view fileName) -> const Package& {
        return *std::ranges::find_if(folder.Set.Packages, [&](const Package& package) {
            return !package.IsNamed() && package.LoadData.FileName == fileName;
        });
    };
    const Package& child = unnamedOf("Two.a3");
    const Package& foreignChild = unnamedOf("Foreign.a3");
    EXPECT_THAT(folder["Alpha"].Internal_ChildrenPackages, ElementsAre(&child));
    EXPECT_THAT(folder["Zebra"].Internal_ChildrenPackages, ElementsAre(&child));
    // Both named packages list the child, but it holds a single parent pointer, which ends up at
    // Zebra, the last of them.
    EXPECT_EQ(child.Internal_ParentPackage, &folder["Zebra"]);
    EXPECT_EQ(foreignChild.Internal_ParentPackage, nullptr);
    EXPECT_THAT(folder.Set.WrongGamePackageNames, ElementsAre("Foreign"));
}

TEST(Loader, FindsNothingWrongWithAMissingFolder) {
    PackagesFolder folder;
    // The fixture has created this folder. remove deletes a directory only when it is empty, which
    // holds because nothing has been added yet.
    std::filesystem::remove(folder / "");
    EXPECT_THAT(folder.Load().Packages, IsEmpty());
    EXPECT_TRUE(folder.Set.PackagesVerified);
}

TEST(Loader, NamesTheDamagedAndForeignFilesAndLoadsAllOthers) {
    PackagesFolder folder;
    // Collects the expected failures in the order in which they must be reported: the comparison
    // below goes by position, even though the fixture sets PackagesThreads to 4.
    std::vector<std::string> damaged{"_VT5_Damaged.bin"};
    for (const char* extension : {".a1", ".a2", ".a3", ".a4", ".a5", ".ae", ".bf"})
        damaged.push_back(std::string("Damaged") + extension);
    for (const std::string& name : damaged)
        WriteFile(folder / name, Noise(500, 7));
    // One byte above the limit, which the log has to name as the cause.
    folder.Add("Huge.a3", PackageBuilder("").File("info.xml", Bytes(PackageArchive::MaxDocumentSize + 1, ' ')));
    // info.xml is sound and info_replace.xml is not, so the file counts as failed while its
    // package Partly still loads.
    folder.Add("Partly.a3", PackageBuilder("Partly").Info().File("info_replace.xml", "<broken"));
    damaged.insert(damaged.end(), {"Huge.a3", "Partly.a3"});
    folder.Add("Foreign.a3", PackageBuilder("For Six").Info("<Games><Game>VT6</Game></Games>"));
    // VT5 is the second game listed; one match anywhere in the list is enough.
    folder.AddInfo("Sound", "<Games><Game>VT6</Game><Game>VT5</Game></Games>");
    WriteFile(folder / "Slow.a5", "");
    // Grows the empty file to one byte above 50,000,000 without the test having to write that much
    // data.
    std::filesystem::resize_file(folder / "Slow.a5", 50'000'001);

    EXPECT_EQ(FileNamesOf(folder.Load().FailedPackages), damaged);
    EXPECT_THAT(folder.Set.WrongGamePackageNames, ElementsAre("For Six"));
    EXPECT_THAT(folder.Names(), ElementsAre("Partly", "Sound"));
    EXPECT_THAT(folder.Log.Text(),
                AllOf(HasSubstr("Partly.a3 - Package has not been loaded."),
                      Not(HasSubstr("Partly.a3 - Package loaded.")), HasSubstr("info.xml in Huge.a3 is larger than"),
                      HasSubstr("Slow.a5 - Package is in 7zip format and is bigger than 50MB.")));
    // Not counted as failed, but named to the player all the same.
    ASSERT_THAT(FileNamesOf(folder.Set.LeftOutPackages), ElementsAre("Slow.a5"));
    EXPECT_EQ(folder.Set.LeftOutPackages[0].Reason, LoadFailureReason::SevenZipTooLong);
}

// What the author has to mend, for the player to be told: which part a description lacks, which name is held twice.
TEST(Loader, NamesWhatADescriptionLacksAndTheNameThatAPackageHoldsTwice) {
    using Reason = LoadFailureReason;
    // Members not named in an initializer keep their defaults, so the comparison also checks that
    // the parts which do not apply stay unset. e.txt and E.TXT clash because entry names are
    // compared without regard to case.
    const struct {
        PackageBuilder Package;
        LoadFailure Expected;
    } cases[] = {
        {PackageBuilder("").File("info.xml", Xml("PackageInfo", "<Name>Gameless</Name>")),
         {.Reason = Reason::MissingElement, .Entry = "info.xml", .Element = "PackageInfo", .Part = "Games"}},
        {PackageBuilder("Pairless").Info("<Pairs><Pair><Source>a.xbt</Source></Pair></Pairs>"),
         {.Reason = Reason::MissingElement, .Entry = "info.xml", .Element = "Pair", .Part = "Target"}},
        {PackageBuilder("Unnumbered").Info("<Options><Option name='Speed'><option name='Fast'/></Option></Options>"),
         {.Reason = Reason::MissingAttribute, .Entry = "info.xml", .Element = "Option", .Part = "ID"}},
        {PackageBuilder("Twice").Info().File("e.txt", "a").File("E.TXT", "b"),
         {.Reason = Reason::DuplicateEntry, .Entry = "e.txt", .OtherEntry = "E.TXT"}},
    };
    for (const auto& [package, expected] : cases) {
        PackagesFolder folder;
        folder.Add("Bad.a3", package);
        ASSERT_THAT(folder.Load().FailedPackages, SizeIs(1)) << expected.Part;
        const LoadFailure& failure = folder.Set.FailedPackages[0];
        // Detail is printed to help with a mismatch but is not itself compared.
        EXPECT_EQ(failure.Reason, expected.Reason) << failure.Detail;
        EXPECT_EQ(std::tie(failure.Entry, failure.Element, failure.Part, failure.OtherEntry),
                  std::tie(expected.Entry, expected.Element, expected.Part, expected.OtherEntry));
    }
}

TEST(Loader, TellsWhySoundFilesGaveNoPackageWithoutCountingThemAsFailed) {
    PackagesFolder folder(GameType::VT6);
    folder.Add("Bare.a3", PackageBuilder("").File("readme.txt", "Unpack it into the game."));
    // The root element decides and not the file name: Notes describes no package, while Info in
    // the next file is recognised as the old format.
    folder.Add("Notes.a3", PackageBuilder("").File("info.xml", Xml("Notes", "<Name>Mine</Name>")));
    folder.Add("Old.a3", PackageBuilder("").File("INFO.XML", Xml("Info", "<Description>Old</Description>")));
    // A file that gives some package, or one for another game, is no puzzle to the player.
    folder.Add("Partly.a3", PackageBuilder("Partly").Info().File("info_replace.xml", Xml("InfoReplace", "")));
    folder.Add("Foreign.a3", PackageBuilder("Foreign").Info("<Games><Game>VT5</Game></Games>"));
    // The closing PackageInfo tag is absent, so the document cannot be parsed, which is a failure
    // and not a reason to leave the file out.
    folder.Add("Broken.a3", PackageBuilder("").File("info.xml", "<PackageInfo><Name>Broken</Name>"));
    folder.Load();

    using Reason = LoadFailureReason;
    std::vector<std::pair<std::string, Reason>> leftOut;
    for (const LoadFailure& file : folder.Set.LeftOutPackages)
        leftOut.emplace_back(file.FileName, file.Reason);
    EXPECT_THAT(leftOut,
                UnorderedElementsAre(Pair("Bare.a3", Reason::NoDescription), Pair("Notes.a3", Reason::NoDescription),
                                     Pair("Old.a3", Reason::OldFormat)));
    ASSERT_THAT(FileNamesOf(folder.Set.FailedPackages), ElementsAre("Broken.a3"));
    EXPECT_EQ(folder.Set.FailedPackages[0].Reason, Reason::NotXml);
    EXPECT_THAT(folder.Names(), ElementsAre("Partly"));
    // The load-failure dialog sends the player to the log for the details.
    EXPECT_THAT(folder.Log.Text(),
                AllOf(HasSubstr("Bare.a3 - Package left out: it holds no package description.\n"),
                      HasSubstr("Notes.a3 - Package left out: info.xml has the root element Notes, which describes no "
                                "package.\n"),
                      HasSubstr("Old.a3 - Package left out: INFO.XML has the old format.\n"),
                      HasSubstr("Bare.a3 - Package loaded."), HasSubstr("Notes.a3 - Package loaded."),
                      HasSubstr("Old.a3 - Package loaded.")));
}

TEST(Loader, StartsFromTheSavedSelectionOrWithoutAnyFromTheDefaults) {
    PackagesFolder folder;
    folder.AddInfo("Default", "<DefaultInclude>True</DefaultInclude>" + QualityOption);
    folder.AddInfo("Saved", QualityOption);
    folder.Add("Script.a3", PackageBuilder("Script").Script(""));
    folder.Load();
    // Nothing has been saved yet, so DefaultInclude decides.
    EXPECT_THAT(folder.Names(PackageState::Selected), ElementsAre("Default"));

    folder.Options.SavedPackageSelections = {{"Saved.a3", true}, {"Script.a3", true}};
    folder.Options.SavedOptionSelections = {{"Saved.a3", {{"1", 1}}}, {"Default.a3", {{"1", 2}}}};
    folder.Load();
    // Saved selections replace the defaults altogether: Default drops out despite its
    // DefaultInclude. Script is not selected either, although it was saved as such.
    EXPECT_THAT(folder.Names(PackageState::Selected), ElementsAre("Saved"));
    EXPECT_EQ(folder["Saved"].Options().at(0).Selected, 1);
    // The saved index 2 is not taken over here, whereas Saved did get its index 1.
    EXPECT_EQ(folder["Default"].Options().at(0).Selected, 0);
}

TEST(ModPack, YieldsToLooseFilesAndEarlierModPacks) {
    PackagesFolder folder;
    folder.AddInfo("Loose");
    // Loose.a3 is also a plain file, which wins over the copy in the pack. Both.a3 is in both
    // packs, and _VT5_A.bin comes before _VT5_B.bin. ParentDir names the very pack that holds the
    // package, so no warning may be logged.
    WriteFile(folder / "_VT5_A.bin",
              ModPackBuilder(GameType::VT5, "First")
                  .Add("Loose.a3", PackageBuilder("Hidden").Info())
                  .Add("Both.a3", PackageBuilder("From A").Info("<ParentDir>_VT5_A.bin</ParentDir>"))
                  .Build());
    WriteFile(folder / "_VT5_B.bin",
              ModPackBuilder(GameType::VT5).Add("Both.a3", PackageBuilder("From B").Info()).Build());
    folder.Load();

    EXPECT_THAT(folder.Names(), ElementsAre("From A", "Loose"));
    EXPECT_THAT(folder.Log.Text(), Not(HasSubstr("intended to be used within modpack")));
    // A pack built with a name has version 2, and the last field counts its two packages. Parsed
    // with the profile of another game, the same file yields zeros and no name.
    EXPECT_THAT(ParseModPack(folder / "_VT5_A.bin", folder.Game.Profile), FieldsAre(2, "First", 6, 2));
    EXPECT_THAT(ParseModPack(folder / "_VT5_A.bin", GameProfile::Of(GameType::VT6)), FieldsAre(0, std::nullopt, 0, 0));
    // Only version 2 has a name.
    WriteFile(folder / "_VT5_Three.bin", std::string_view("VKTV\6\3\0\0\0\0\0", 11));
    EXPECT_THAT(ParseModPack(folder / "_VT5_Three.bin", folder.Game.Profile), FieldsAre(3, std::nullopt, 6, 0));
}

TEST(ModPack, LeavesOutWhatIsDamagedUnsafeOrForAnotherGame) {
    PackagesFolder folder;
    const auto bare = [](const std::string& name) {
        return ToBytes(Xml("PackageInfoReplace", "<Name>" + name + "</Name><Games/>"));
    };
    const Bytes pack = ModPackBuilder(GameType::VT5)
                           .Add("../Escape.a2", bare("Escape"))
                           .Add("Changed.a2", bare("Before"))
                           .Add("Sound.a2", bare("Sound"))
                           .Add("Cut.a2", bare("Cut"))
                           .Build();
    // Before and Behind are equally long, so the table still fits and just the digest of
    // Changed.a2 no longer matches. Dropping the final byte shortens the last package, Cut.a2,
    // while Sound.a2 ahead of it stays whole.
    WriteFile(folder / "_VT5_Pack.bin", ReplaceAll(AsText(pack).substr(0, pack.size() - 1), "Before", "Behind"));
    // The explicit length is needed because the view would otherwise end at the zero byte. The
    // last four bytes are a count of 2147483647, far more than an 11-byte file can hold.
    WriteFile(folder / "_VT5_Short.bin", std::string_view("VKTV\6\1\0\xFF\xFF\xFF\x7F", 11));
    // A named pack for another game is listed by its name, an unnamed one by its file name.
    WriteFile(folder / "_VT5_Named.bin", ModPackBuilder(GameType::VT4, "Four").Build());
    WriteFile(folder / "_VT5_Plain.bin", ModPackBuilder(GameType::VT4).Build());

    // A failure inside a pack is shown as pack > entry; a pack refused as a whole is shown by its
    // file name alone.
    EXPECT_THAT(FileNamesOf(folder.Load().FailedPackages),
                ElementsAre("_VT5_Pack.bin > ../Escape.a2", "_VT5_Pack.bin > Changed.a2", "_VT5_Pack.bin > Cut.a2",
                            "_VT5_Short.bin"));
    EXPECT_THAT(folder.Set.WrongGamePackageNames, ElementsAre("Four", "_VT5_Plain.bin"));
    EXPECT_THAT(folder.Names(), ElementsAre("Sound"));
    EXPECT_THAT(folder.Log.Text(), HasSubstr("Bad MD5 in _VT5_Pack.bin > Changed.a2"));
}

TEST(ModPack, RefusesATableThatClaimsMoreThanTheFileHoldsInOneLine) {
    PackagesFolder folder;
    Bytes pack = ModPackBuilder(GameType::VT5).Add("Sound.a3", PackageBuilder("Sound").Info()).Build();
    constexpr std::size_t CountOffset = 7;
    const std::int32_t twoBillion = 2'000'000'000;
    // Overwrites the package count in place. memcpy is used because offset 7 is not aligned for a
    // 32-bit integer.
    std::memcpy(pack.data() + CountOffset, &twoBillion, sizeof(twoBillion));
    WriteFile(folder / "_VT5_Claims.bin", pack);

    EXPECT_THAT(FileNamesOf(folder.Load().FailedPackages), ElementsAre("_VT5_Claims.bin"));
    // The one real package in the pack is intact, yet it is not loaded either, since the table is
    // refused as a whole.
    EXPECT_THAT(folder.Names(), IsEmpty());
    const std::string log = folder.Log.Text();
    EXPECT_THAT(log,
                HasSubstr("_VT5_Claims.bin" + std::string(ExceptionNote) + "Its table claims 2000000000 packages"));
    EXPECT_THAT(log, Not(AnyOf(HasSubstr("left out"), HasSubstr("Bad MD5"))));
}

TEST(ModPack, ChecksOnlyTheTailOfALargePackage) {
    PackagesFolder folder;
    // The package is one byte longer than the tail that the digest covers, so just its first byte
    // lies outside.
    Bytes pack = ModPackBuilder(GameType::VT5).Add("Large.a3", Bytes(DigestTailLength + 1)).Build();
    // The value is both the distance from the tail and the expected number of packages. With 1,
    // the flipped bit lies just before the tail and the package is accepted; with 0, it lies in
    // the first byte of the tail and the package is refused. Counting from the end works because
    // the package data come last in the pack.
    for (const std::size_t expected : {1, 0}) {
        pack[pack.size() - DigestTailLength - expected] ^= 1;
        WriteFile(folder / "_VT5_Pack.bin", pack);
        PackageSources sources;
        ParseModPack(folder / "_VT5_Pack.bin", folder.Game.Profile, &sources);
        EXPECT_THAT(sources.Files, SizeIs(expected));
    }
}

}  // namespace
