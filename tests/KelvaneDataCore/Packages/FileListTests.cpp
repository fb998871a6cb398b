/*
 * Builds small packages, loads them from a test folder and checks where each file they ship would
 * go: target, archives, hash, option and spelling. The results are mostly compared as short route
 * strings, in order. A package may describe its files by explicit pairs, by directory mappings or
 * by a plain folder structure steered by manifests, and the tests take these in turn. Two tests
 * use paths that are absolute or climb out, and expect the package to be refused while others in
 * the same folder still load. Contents are checked by reopening the archive and comparing digests.
 */
#include "Builders/Files.h"
#include "Builders/ZipForms.h"
#include "KelvaneDataCore/Formats/Digest.h"
#include "KelvaneDataCore/Foundation/Text.h"
#include "KelvaneDataCore/Game/NameHash.h"
#include "KelvaneDataCore/Packages/PrepackedIndex.h"
#include "PackagesFolder.h"

using namespace Builders;
using namespace KelvaneDataCore;
using namespace testing;

namespace {

// Archive names come out in lower case with forward slashes, targets with backslashes, so the
// expected routes mix both.
const std::string Hd = "worlds/installpkg_hd.fat";
// The hash is the largest unsigned 64-bit value, which a signed parse could not hold. Against the
// four-byte blob.dat of the pair test, offset 1 plus length 3 ends exactly at the last byte.
const std::string Index =
    Xml("Prepacked", "<File Name='Sound/A.wem' Hash='18446744073709551615' Offset='1' Length='3'/>");

/// "<target> > <archives>" for each file; a prepacked one stands for what it holds.
std::vector<std::string> Routes(const Package& package) {
    std::vector<std::string> routes;
    for (const PackageFile& file : package.Files) {
        // Checked in the helper, so that each test listing routes also proves that the hash
        // belongs to the final target. The game is fixed to VT5, so packages loaded for another
        // game do not fit here.
        EXPECT_EQ(file.TargetHash, FileNameToHash(file.Target, GameType::VT5));
        // The brackets keep a prepacked file apart from a plain one whose own target is the same
        // name.
        routes.push_back((file.Prepacked ? "[" + Join(file.Internal_PrepackedFiles, " ") + "]" : file.Target) + " > " +
                         Join(file.ToDatFile, " "));
    }
    return routes;
}

// Reopens the file that the package came from, since the digest checks need the stored bytes and
// not just the file list.
PackageArchive ArchiveOf(const Package& package) {
    return PackageArchive::LoadArchive(package.LoadData, {}, {});
}

TEST(FileList, OfPairsGoesWhereEachPairSays) {
    PackagesFolder folder;
    // The first pair writes UseHD as True and still ends in patch.fat, while the second writes
    // true and goes to the HD archive; Overwrite does take effect when written True. The entry
    // sky.dds.old is a near miss that the source sky.dds must not match.
    folder.Add("Pairs.a3", PackageBuilder("Pairs")
                               .Info(R"(<Pairs>
        <Pair><Source>Textures/Sky.DDS</Source><Target>GFX/Sky.xbt</Target><UseHD>True</UseHD><Overwrite>True</Overwrite>
            <Option>3|Yes|1</Option></Pair>
        <Pair><Source>sky.dds</Source><Target>hd</Target><UseHD>true</UseHD><Option>Yes</Option></Pair>
        <Pair><Source>a</Source><Target>both</Target><UseHDAndPatch>true</UseHDAndPatch><FromDatFile>W\B.fat</FromDatFile>
            <ToDatFiles><ToDatFile>.\Worlds\A.FAT</ToDatFile></ToDatFiles></Pair>
        <Pair><Source>a</Source><Target>bin/a.dll</Target><External>true</External><Overwrite>true</Overwrite></Pair>
        <Pair><Source>blob.dat</Source><Prepacked>true</Prepacked></Pair>
        <Pair><Source>blob.dat</Source><PrepackedHD>true</PrepackedHD></Pair>
        </Pairs>)")
                               .File("sky.dds.old", "")
                               .File("Textures/Sky.DDS", "sky")
                               .File("blob.dat", "four")
                               .File("blob.xml", Index));
    // Refers into folder.Set, so another Load would invalidate it and everything read through it.
    const Package& package = folder.LoadOne();
    const std::vector<PackageFile>& files = package.Files;

    // Asserted and not merely expected, because the checks below index up to files[5] and need all
    // six entries.
    ASSERT_THAT(Routes(package),
                ElementsAre("gfx\\sky.xbt > patch.fat", "hd > " + Hd, "both > worlds/a.fat " + Hd,
                            "bin\\a.dll > external", "[sound\\a.wem] > patch.fat", "[sound\\a.wem] > " + Hd));
    // "3|Yes|1" splits into option ID, value and value index. The second pair gives the value
    // alone, and its ID becomes 0.
    EXPECT_THAT(std::tie(files[0].OptionID, files[0].OptionVal, files[0].OptionValIndx, files[0].Overwrite),
                FieldsAre("3", "Yes", 1, true));
    EXPECT_THAT(std::tie(files[1].OptionID, files[1].OptionVal), FieldsAre("0", "Yes"));
    EXPECT_EQ(files[2].FromDatFile, "w/b.fat");
    // The pair asks for Overwrite, but the flag stays off for an external file.
    EXPECT_FALSE(files[3].Overwrite);
    // The same blob.dat is shipped once for each archive, and the two entries must not share a
    // target name.
    EXPECT_NE(files[4].Target, files[5].Target);

    const PackageArchive archive = ArchiveOf(package);
    // Textures/Sky.DDS and the bare sky.dds lead to the same entry, so neither letter case nor the
    // left-out folder matters.
    EXPECT_EQ(PackageFileMD5(archive, files[0]), Md5(AsBytes("sky")));
    EXPECT_EQ(PackageFileMD5(archive, files[1]), Md5(AsBytes("sky")));
    // The digest of a prepacked file covers its XML index and not the blob.
    EXPECT_EQ(PackageFileMD5(archive, files[4]), Md5(AsBytes(Index)));
    EXPECT_THAT(PrepackedIndex::Load(archive, files[4]).Files,
                ElementsAre(FieldsAre("sound\\a.wem", UINT64_MAX, 1, 3)));
}

TEST(FileList, OfDirectoriesMapsEachOntoItsTarget) {
    PackagesFolder folder;
    // The first mapping lacks the closing slash and is skipped with a log line; the other two show
    // that either kind of slash will do. Just the leading folder is replaced, so the inner tex of
    // tex/a/tex/b.png survives. texture.xbt merely begins with the same letters and must not be
    // picked up.
    folder.Add("Directories.a3", PackageBuilder("Directories")
                                     .Info(R"(<Directories>
        <Directory><SourcePath>tex</SourcePath><TargetPath>skipped\</TargetPath></Directory>
        <Directory><SourcePath>Tex/</SourcePath><TargetPath>data\</TargetPath><Option ID="1">High</Option></Directory>
        <Directory><SourcePath>dll\</SourcePath><TargetPath>bin\</TargetPath><External>true</External></Directory>
        </Directories>)")
                                     .File("tex/a/tex/b.png", "")
                                     .File("texture.xbt", "")
                                     .File("dll/a.dll", ""));
    const Package& package = folder.LoadOne();

    ASSERT_THAT(Routes(package), ElementsAre("data\\a\\tex\\b.png > patch.fat", "bin\\a.dll > external"));
    EXPECT_EQ(package.Files[0].OptionVal, "High");
    EXPECT_THAT(folder.Log.Text(), HasSubstr("Directories.a3 - SourcePath must ends with \\."));
}

TEST(FileList, RefusesATargetThatIsAbsoluteOrClimbsOutWhereverItGoes) {
    PackagesFolder folder;
    // data/../../ goes down one folder and up two, which ends above the root, whereas
    // gfx/../sky.xbt goes down one and up one and stays inside.
    const std::map<std::string, std::string> packages{
        {"Climbs.a3", "<Pairs><Pair><Source>a</Source><Target>../../evil.bin</Target></Pair></Pairs>"},
        {"Absolute.a3", "<Pairs><Pair><Source>a</Source><Target>/evil.bin</Target></Pair></Pairs>"},
        {"Drive.a3", "<Pairs><Pair><Source>a</Source><Target>C:\\evil.bin</Target></Pair></Pairs>"},
        {"External.a3",
         "<Pairs><Pair><Source>a</Source><Target>..\\evil.bin</Target><External>true</External></Pair></Pairs>"},
        {"Directory.a3",
         "<Directories><Directory><SourcePath>d/</SourcePath><TargetPath>data/../../</TargetPath>"
         "</Directory></Directories>"},
        {"Inside.a3", "<Pairs><Pair><Source>a</Source><Target>gfx/../sky.xbt</Target></Pair></Pairs>"},
    };
    // The file name doubles as the package name, which is why Names() yields Inside.a3 below. Each
    // archive holds both a and d/b.xbt, so a missing source cannot be what causes a refusal.
    for (const auto& [file, xml] : packages)
        folder.Add(file, PackageBuilder(file).Info(xml).File("a", "a").File("d/b.xbt", "b"));

    EXPECT_THAT(FileNamesOf(folder.Load().FailedPackages),
                UnorderedElementsAre("Climbs.a3", "Absolute.a3", "Drive.a3", "External.a3", "Directory.a3"));
    EXPECT_THAT(folder.Names(), ElementsAre("Inside.a3"));
    EXPECT_THAT(folder.Log.Text(), HasSubstr("Climbs.a3 - Package has not been loaded."));
}

TEST(FileList, RefusesAFolderStructureWhoseFileWouldLeadOutOfTheGameAndNamesIt) {
    const auto stored = [](const std::string& name, const std::string& text) {
        return RawZipEntry{name, 0, Bytes(text.begin(), text.end()), Bytes(text.begin(), text.end())};
    };
    const auto packageOf = [&](const std::string& name, std::vector<RawZipEntry> entries) {
        entries.insert(entries.begin(), stored("info.xml", Xml("PackageInfo", "<Name>" + name + "</Name><Games/>")));
        return ZipOf(entries);
    };
    const std::string manifest = Xml("Manifest", "<ToDatFiles><ToDatFile>a.fat</ToDatFile></ToDatFiles>");
    // The second member is the path that the failure must report. The explicit length 10 keeps the
    // NUL inside the name, where the string would otherwise end at gfx/x; the report shows that
    // byte as a question mark.
    const std::pair<std::vector<RawZipEntry>, std::string> refused[] = {
        {{stored("../../x.dds", "x")}, "../../x.dds"},
        {{stored("/tmp/x.dds", "x")}, "/tmp/x.dds"},
        {{stored("..\\..\\x.dds", "x")}, "..\\..\\x.dds"},
        {{stored(std::string("gfx/x\0.dds", 10), "x")}, "gfx/x?.dds"},
        // the top folder, which its manifest takes out of the path, is all that the path climbs out of
        {{stored("mods/mods.xml", manifest), stored("mods/../x.dds", "x")}, "..\\x.dds"},
        {{stored("game/game.xml", Xml("Manifest", "<External>true</External>")), stored("game/../../x.dds", "x")},
         "game/../../x.dds"},
    };
    for (const auto& [entries, shown] : refused) {
        PackagesFolder folder;
        WriteFile(folder / "Far.a3", packageOf("Far", entries));
        // A second package in the same folder shows that the refusal stays confined to Far.a3.
        WriteFile(folder / "Near.a3", packageOf("Near", {stored("gfx/../sky.xbt", "sky")}));
        folder.Load();
        // Stops before element 0 is read if nothing failed, and prints the path to tell which case
        // it was.
        ASSERT_THAT(folder.Set.FailedPackages, SizeIs(1)) << shown;
        EXPECT_EQ(folder.Set.FailedPackages[0].FileName, "Far.a3");
        EXPECT_EQ(folder.Set.FailedPackages[0].Reason, LoadFailureReason::UnsafePath);
        EXPECT_EQ(folder.Set.FailedPackages[0].Path, shown);
        EXPECT_THAT(folder.Names(), ElementsAre("Near"));
    }
}

TEST(FileList, OfAFolderStructureFollowsTheManifestsFileByFile) {
    PackageBuilder builder("Folders");
    // The unrecognised root must add no package, as LoadOne throws unless there is exactly one.
    builder.Info().File("info_binary.xml", Xml("Unknown", ""));
    // Below Mods, usehd sends a file to the HD archive alone and usehdandpatch adds that archive
    // to those of the manifest; both names drop out of the target. The second mods in
    // Mods/x/mods/b.xbt is kept. readme.txt and LICENSE give no route, but read.txt does.
    for (const char* path :
         {"Mods/usehd/a.xbt", "Mods/x/mods/b.xbt", "Mods/usehdandpatch/c.xbt", "Mods/readme.txt", "Mods/LICENSE",
          "Mods/d.prepackedhd.dat", "ui/hud.xml", "Game/a/read.txt", "Game/b/read.txt"}) {
        // Each file holds its own path as text, so a digest tells which entry was read.
        builder.File(path, path);
    }
    builder.File("Mods/d.prepackedhd.xml", Index).File("Game/game.xml", Xml("Manifest", "<External>true</External>"));
    builder.File("Mods/Mods.xml",
                 Xml("Manifest", "<ToDatFiles><ToDatFile>A.fat</ToDatFile><ToDatFile>b.fat</ToDatFile></ToDatFiles>"));
    PackagesFolder folder;
    folder.Add("Folders.a3", builder);
    const Package& package = folder.LoadOne();

    // ui has no manifest, so its file keeps the top folder in the target and goes to patch.fat.
    ASSERT_THAT(Routes(package),
                ElementsAre("a.xbt > " + Hd, "x\\mods\\b.xbt > a.fat b.fat", "c.xbt > a.fat b.fat " + Hd,
                            "[sound\\a.wem] > " + Hd, "ui\\hud.xml > patch.fat", "a\\read.txt > external",
                            "b\\read.txt > external"));
    // Game/a/read.txt has the same base name, so this proves that the folder counts in finding the
    // entry.
    EXPECT_EQ(PackageFileMD5(ArchiveOf(package), package.Files.back()), Md5(AsBytes("Game/b/read.txt")));
}

TEST(FileList, KeepsHowThePackageSpellsEachPathToNameItToThePlayer) {
    const std::string look = R"(<Options><Option ID="Look" name="Look"><option name="Dark" value="Dark"/></Option>
                                </Options>)";
    // Pairs are spelled as in the description, even Docs/Read.TXT, which the archive does not
    // hold; the other two kinds take the source from the archive entry. {OptionLook} becomes Dark
    // and {optionlook} becomes dark.
    const std::pair<PackageBuilder, std::vector<std::string>> cases[] = {
        {PackageBuilder("Pairs")
             .Info(look + R"(<Pairs><Pair><Source>Tex\{OptionLook}.DDS</Source><Target>GFX\Sky_{optionlook}.xbt</Target>
                       </Pair><Pair><Source>Docs/Read.TXT</Source><Target>Docs\Read.TXT</Target><External>true</External>
                       </Pair></Pairs>)")
             .File("tex/dark.dds", ""),
         {"Tex/Dark.DDS > GFX/Sky_dark.xbt", "Docs/Read.TXT > Docs/Read.TXT"}},
        {PackageBuilder("Directories")
             .Info(R"(<Directories><Directory><SourcePath>tex\</SourcePath><TargetPath>GFX\New\</TargetPath>
                      </Directory></Directories>)")
             .File("Tex/Sub/A.DDS", ""),
         {"Tex/Sub/A.DDS > GFX/New/Sub/A.DDS"}},
        {PackageBuilder("Folders")
             .Info()
             .File("Mods/UseHD/B.xbt", "")
             .File("UI/HUD.xml", "")
             .File("Mods/Mods.xml", Xml("Manifest", "<ToDatFiles><ToDatFile>A.fat</ToDatFile></ToDatFiles>")),
         {"Mods/UseHD/B.xbt > B.xbt", "UI/HUD.xml > UI/HUD.xml"}},
    };
    for (const auto& [builder, spelled] : cases) {
        PackagesFolder folder;
        folder.Add("Spelled.a3", builder);
        const Package& package = folder.LoadOne();
        std::vector<std::string> paths;
        for (const PackageFile& file : package.Files) {
            // Reads the copy, so the spelling has to survive MakeCopy as well as loading.
            const PackageFile copy = file.MakeCopy(package, GameType::VT5);
            paths.push_back(copy.SpelledSource + " > " + copy.SpelledTarget);
        }
        EXPECT_THAT(paths, ElementsAreArray(spelled));
    }
}

}  // namespace
