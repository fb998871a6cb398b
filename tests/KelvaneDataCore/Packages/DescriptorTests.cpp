/*
 * Writes descriptors and the files beside them into a packages folder, loads it and compares the
 * resulting Package objects, failures and log with what is expected. It starts with plain
 * properties, then covers the differences between game editions, the old format and translations,
 * and goes on to replace rules, patches and scripts. The last test is a table of descriptors that
 * must each fail their own file with a telling reason. QualityOption, an option with ID 1 and the
 * values Low/10 and High/90, is shared by several tests, and their expected IDs, names and values
 * come from it.
 */
#include "KelvaneDataCore/Formats/Digest.h"
#include "PackagesFolder.h"

using namespace Builders;
using namespace KelvaneDataCore;
using namespace testing;

namespace {

// The builder gets no name, so the descriptor written here, with whatever root the test wants, is
// the package's own.
PackageBuilder WithRoot(const std::string& root, std::string_view xml) {
    return PackageBuilder("").File("info.xml", Xml(root, xml));
}

// Covers the properties that are changed on their way in: the description loses its indentation
// but keeps its line break, and category 3 beside an OwnCategory comes out as 99999.
TEST(Descriptor, GivesWhatThePackageSaysOfItself) {
    PackagesFolder folder;
    folder.AddInfo("Sky", QualityOption + R"(
        <Header3>Night</Header3><HeaderPicture3>night.jpg</HeaderPicture3><Author>Ann</Author><Plus18>TRUE</Plus18>
        <Category>3</Category><OwnCategory>Weather</OwnCategory><ParentDir>_VT5_Pack.bin</ParentDir>
        <Description>
            One
            Two</Description>
        <Dependencies>
            <Dependency Name="Base" Action="or" Option7="Yes"><Package>A.a3</Package><Package>B.a3</Package></Dependency>
            <Dependency Action="AND" Option7="Yes" Option="1|90|1"/>
        </Dependencies>)");
    const Package& package = folder.LoadOne();

    EXPECT_EQ(package.Description, "One\nTwo");
    EXPECT_THAT(std::tie(package.Header3, package.HeaderPicture3, package.Author, package.Plus18, package.Category,
                         package.OwnCategory),
                FieldsAre("Night", "night.jpg", "Ann", true, "99999", "Weather"));
    EXPECT_THAT(package.Options(),
                ElementsAre(FieldsAre("1", "Quality", ElementsAre("Coarse", "Fine"),
                                      ElementsAre(ElementsAre("Low", "10"), ElementsAre("High", "90")), 0, 0)));
    // Ties references to the package's own dependency, so the result stays valid after the lambda
    // returns.
    const auto described = [&](int index) {
        const PackageDependency& d = package.Dependencies.at(index);
        return std::tie(d.Name, d.Action, d.OptionID, d.OptionVal, d.OptionValIndx, d.Packages);
    };
    // The action is read whatever its case, and the digit in the attribute Option7 is the option's
    // ID.
    EXPECT_THAT(described(0), FieldsAre("Base", DependencyAction::Or, "7", "Yes", 0, ElementsAre("A.a3", "B.a3")));
    // Option="1|90|1" splits into ID 1, value 90 and index 1, and wins over the Option7 beside it.
    // Without packages to combine, the action AND comes out as Nothing.
    EXPECT_THAT(described(1), FieldsAre(std::nullopt, DependencyAction::Nothing, "1", "90", 1, IsEmpty()));
    EXPECT_TRUE(package.DependencyHasOption);
    // The package names a modpack as its parent but lies loose in the folder, which is logged and
    // does not stop it from loading.
    EXPECT_THAT(folder.Log.Text(), HasSubstr("Sky.a3 - Package was intended to be used within modpack."));
}

// Loads the same two packages under each edition. VT2 drops Header3, VT4 and VTOK turn value names
// into capitals, and the old format is read by VT4, VT5 and VTSM.
TEST(Descriptor, IsReadAsEachEditionDemands) {
    struct Case {
        GameType Type;
        bool ReadsOldFormat;
        std::string Header3, ValueName;
    };
    for (const Case& edition : std::vector<Case>{{GameType::VT2, false, "", "Coarse"},
                                                 {GameType::VT3, false, "Third", "Coarse"},
                                                 {GameType::VT4, true, "Third", "COARSE"},
                                                 {GameType::VTOK, false, "Third", "COARSE"},
                                                 {GameType::VT5, true, "Third", "Coarse"},
                                                 {GameType::VTSM, true, "Third", "Coarse"},
                                                 {GameType::VT6, false, "Third", "Coarse"}}) {
        PackagesFolder folder(edition.Type);
        SCOPED_TRACE(folder.Game.Profile.EditionTag);
        folder.AddInfo("New", "<Header3>Third</Header3>" + QualityOption);
        folder.Add("Old.a3", WithRoot("Info", "<Description>Old\nText</Description>"));

        // The new package loads in each edition, so the count is 2 where the old format is read
        // and 1 where it is not.
        EXPECT_THAT(folder.Load().Packages, SizeIs(edition.ReadsOldFormat ? 2 : 1));
        EXPECT_THAT(FileNamesOf(folder.Set.FailedPackages), IsEmpty());
        const std::vector<LoadFailure> oldLeftOut{
            {"Old.a3", LoadFailureReason::OldFormat, "info.xml has the old format"}};
        // An old package that the edition does not read is left out with a reason and is not a
        // failure, which is why FailedPackages stays empty above.
        EXPECT_EQ(folder.Set.LeftOutPackages, edition.ReadsOldFormat ? std::vector<LoadFailure>{} : oldLeftOut);
        EXPECT_EQ(folder["New"].Header3, edition.Header3);
        EXPECT_EQ(folder["New"].Options().at(0).SelectedName(), edition.ValueName);
    }
}

// The old format has no Name: the first line of the description, "My Mod", becomes the name and
// the rest the description. Dependencies are split at the comma alone, so the second keeps its
// space, and the single option gets the ID 0.
TEST(Descriptor, OfTheOldFormatTakesItsNameFromTheDescription) {
    PackagesFolder folder;
    folder.Add("Old.a3", WithRoot("Info_" + folder.Options.Secrets.RootNameSuffixes[0], R"(<Description>My Mod
        Text</Description><OnlyOne>sky</OnlyOne><Dependencies>A, B</Dependencies>
        <Option name="Size"><option name="Big" value="9"/></Option>)"));
    // Its root carries a suffix that is not among the configured ones, so it must not become a
    // second package.
    folder.Add("Stranger.a3", WithRoot("PackageInfo_FFFFFFFF-4455-6677-8899-AABBCCDDEEFF", "<Name>S</Name><Games/>"));
    const Package& package = folder.LoadOne();

    EXPECT_THAT(std::tie(package.Name, package.Description, package.Category), FieldsAre("My Mod", "Text", "0"));
    EXPECT_THAT(package.OnlyOne, ElementsAre(FieldsAre("sky", "")));
    EXPECT_EQ(package.Dependencies.at(1).Name, " B");
    EXPECT_EQ(package.GetSelectedOptionValue("0", 0), "9");
}

// The translation is found by the file name in lower case. It names just the first value of option
// 1, so "Grob" replaces "Coarse" while "Fine" stays as the package wrote it.
TEST(Descriptor, IsTranslatedAsFarAsTheLanguageGoes) {
    PackagesFolder folder;
    folder.AddInfo("Sky", QualityOption);
    folder.Options.Translations["sky.a3"] = {"Himmel", "Blau", {{"1", {"Güte", {"Grob"}}}}};
    const Package& package = folder.LoadOne();

    EXPECT_THAT(
        std::tie(package.Name, package.Description, package.Options().at(0).Name, package.Options().at(0).ValueNames),
        FieldsAre("Himmel", "Blau", "Güte", ElementsAre("Grob", "Fine")));
}

// One package for each kind of change, loaded together, so that each result can be looked up by
// the package's name.
TEST(Descriptor, GivesReplaceRulesPatchesAndScripts) {
    PackagesFolder folder;
    folder.Add("Rules.a3", PackageBuilder("Rules").Replace(R"(<Templates><template/><template/></Templates><Replaces>
        <Replace RequiredFile="Worlds/A.vtb, levels\b.VTB" CanBeOmitted="True"><object hash="1" name="note"/></Replace></Replaces>)"));
    folder.Add("Patch.a3", PackageBuilder("Patch").Binary(R"(<File>bin\Game.exe</File><BinaryReplaces>
        <BinaryReplace WhichOccurence="0,2"><FindBytes>0A ff</FindBytes><ReplaceBytes>01</ReplaceBytes>
            <Option ID="2" ValIndex="1">On</Option></BinaryReplace>
        <BinaryReplace><FindBytes>00</FindBytes><ReplaceBytes/>
            <Files><File>a.dll</File><File MustExist="false">b.dll</File></Files></BinaryReplace></BinaryReplaces>
        <RsrcReplaces><RsrcReplace><ResID>7</ResID><RscFolder>101</RscFolder><FolderName>PNG</FolderName>
            <RscFileName>Logo.png</RscFileName><Files><File>a.dll</File><File MustExist="true">b.dll</File></Files>
        </RsrcReplace></RsrcReplaces>)"));
    // The script is named Main.lua but stored as lua/MAIN.lua, so it has to be found whatever its
    // folder and case.
    folder.Add("Script.a3", PackageBuilder("Script")
                                .Script(QualityOption + R"(<Script><File Option1="90|1">Main.lua</File></Script>)")
                                .File("lua/MAIN.lua", "x=**KelvaneOption**1**1**"));
    folder.Load();

    const PkgReplace& rule = folder["Rules"].Replaces.at(0);
    // The list is split at the comma, trimmed, put into lower case and given backslashes.
    EXPECT_THAT(rule.RequiredFile, ElementsAre("worlds\\a.vtb", "levels\\b.vtb"));
    EXPECT_FALSE(rule.CanBeOmitted);
    EXPECT_EQ(rule.Replace.RequiredElement("object").Attribute("name"), std::nullopt);
    EXPECT_THAT(folder["Rules"].Templates, SizeIs(2));

    const BinaryReplace& patch = folder["Patch"].BinaryReplaces.at(0);
    EXPECT_THAT(std::tie(patch.Find, patch.WhichOccurence, patch.OptionID, patch.OptionVal, patch.OptionValIndx),
                FieldsAre(ElementsAre(10, 255), ElementsAre(0, 2), "2", "On", 1));
    // The first patch has no Files of its own and takes the File given for the whole descriptor.
    EXPECT_EQ(patch.Files, (BinaryFiles{{"bin/Game.exe", false}}));
    // The flag comes from MustExist, and its default depends on the kind of entry: a.dll states
    // nothing and gets true here, but false among the resource's files below.
    EXPECT_EQ(folder["Patch"].BinaryReplaces.at(1).Files, (BinaryFiles{{"a.dll", true}, {"b.dll", false}}));
    const RsrcReplace& resource = folder["Patch"].RsrcReplaces.at(0);
    EXPECT_THAT(std::tie(resource.FolderName, resource.RscFolder, resource.ResID), FieldsAre("PNG", 101, 7));
    EXPECT_EQ(resource.Files, (BinaryFiles{{"a.dll", false}, {"b.dll", true}}));

    const PackageScriptFile& script = folder["Script"].ScriptFiles.at(0);
    EXPECT_THAT(std::tie(script.Source, script.OptionID, script.OptionVal, script.OptionValIndx),
                FieldsAre("main.lua", "1", "90", 1));
    // Two hashes for each value that can be chosen. The short marker **KelvaneOption**1** is
    // replaced by the value's name and leaves the rest of the text behind, as in "x=Low1**"; the
    // full marker with index 1 is replaced by the value itself, as in "x=10".
    EXPECT_THAT(script.Hash, ElementsAre(Md5(AsBytes("x=Low1**")), Md5(AsBytes("x=10")), Md5(AsBytes("x=High1**")),
                                         Md5(AsBytes("x=90"))));
}

TEST(Descriptor, ThatIsWrongOrUnsafeFailsItsFileWithTheReason) {
    const auto info = [](const std::string& xml) { return PackageBuilder("Bad").Info(xml); };
    // Leaves the Target out, so that a case must add it where it is not itself the fault; pair("")
    // fails for just that.
    const auto pair = [&](const std::string& xml) {
        return info("<Pairs><Pair><Source>a.dat</Source>" + xml + "</Pair></Pairs>");
    };
    // The file "four" has 4 bytes. Offset 2 with length 3 would end at byte 5, past its end, while
    // offset 0 to 4 bounds what a range may cover.
    const auto prepacked = [&](const std::string& range) {
        return pair("<Prepacked>true</Prepacked>")
            .File("a.dat", "four")
            .File("a.xml", Xml("Prepacked", "<File Name='n' Hash='1' " + range + "/>"));
    };
    // Gives an empty ReplaceBytes, which is allowed, so that a case fails for its FindBytes or its
    // files alone.
    const auto patch = [](const std::string& xml) {
        return PackageBuilder("Bad").Binary("<BinaryReplaces><BinaryReplace><ReplaceBytes/>" + xml +
                                            "</BinaryReplace></BinaryReplaces>");
    };
    const std::string script = "<Script><File>a.lua</File></Script>";
    // Each package is paired with a part of the message that must reach the log. A case should be
    // wrong in one way, since an earlier check would otherwise hide the one that is meant. The
    // paths cover both directions, sources in the package and targets in the game, and "b/a.dll"
    // and "b\a.dll" count as the same file.
    const std::vector<std::pair<PackageBuilder, std::string>> cases{
        {WithRoot("PackageInfo", "<Name>Bad</Name>"), "Games"},
        {WithRoot("Info", "<Name>Bad</Name>"), "Cannot use Name with old package type."},
        {WithRoot("PackageInfo", QualityOption), "Setting for children packages is not allowed."},
        {info("<Dependencies/>"), "Bad.a3 - New type of package contains old definition of Dependencies."},
        {info("<OnlyOne>a</OnlyOne>"), "old definition of OnlyOne."},
        {info("<Option><option/></Option>"), "old definition of Option."},
        {info("<Options><Option ID='3' name=''/><Option ID='3' name=''/></Options>"),
         "An option with ID 3 already exists."},
        {info("<Dice><Roll ID='1' Min='0' Max='1'/><Roll ID='1' Min='0' Max='1'/></Dice>"), "more than one Roll"},
        {pair(""), "Target"},
        {info("<Pairs><Pair><Source>../f.xbt</Source><Target>f.xbt</Target></Pair></Pairs>").File("../f.xbt", ""),
         R"("../f.xbt" climbs out)"},
        {info("<Directories><Directory><SourcePath>a/../../</SourcePath><TargetPath>b/</TargetPath></Directory>"
              "</Directories>"),
         "climbs out"},
        {pair("<Target>../../a.so</Target><External>true</External>"), R"("../../a.so" climbs out)"},
        {pair("<Target>a</Target><FromDatFile>/etc/a.fat</FromDatFile>"), "/etc/a.fat\" is absolute"},
        {pair("<Target>a</Target><ToDatFiles><ToDatFile>../a.fat</ToDatFile></ToDatFiles>"), "../a.fat\" climbs out"},
        {info("").File("x/x.xml", Xml("Manifest", "<External>true</External>")).File("x/../a.so", ""), "climbs out"},
        {info("").File("x/x.xml", Xml("Other", "")).File("x/a.xbt", ""), "Manifest"},
        {pair("<Prepacked>true</Prepacked>"), "no file a.xml"},
        {prepacked("Offset='2' Length='3'"), "lies outside"},
        {prepacked("Offset='-1' Length='1'"), "negative"},
        {patch("<FindBytes> </FindBytes>"), "FindBytes is empty."},
        {patch("<FindBytes>00</FindBytes><Files><File>C:\\a.dll</File></Files>"), "is absolute"},
        {patch("<FindBytes>00</FindBytes><Files><File>b/a.dll</File><File>b\\a.dll</File></Files>"), "listed twice"},
        {PackageBuilder("Bad").Script(script).File("a.lua", "").File("b/A.lua", ""), "exactly one script"},
        {PackageBuilder("").Script(script).File("a.lua", ""), "needs a Name"},
    };
    // A fresh folder for each case, so that the log searched below holds no message of an earlier
    // one.
    for (const auto& [package, reason] : cases) {
        PackagesFolder folder;
        folder.Add("Bad.a3", package);
        EXPECT_THAT(FileNamesOf(folder.Load().FailedPackages), ElementsAre("Bad.a3")) << reason;
        EXPECT_THAT(folder.Set.Packages, IsEmpty()) << reason;
        EXPECT_THAT(folder.Log.Text(), HasSubstr(reason));
    }
}

}  // namespace
