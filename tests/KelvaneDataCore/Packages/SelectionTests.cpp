/*
 * Takes a selection of packages and option values through the forms in which it is kept: the saved
 * settings applied at load, a preset, and the installed record in the game's folders. The tests
 * start from the same loaded folder and compare what comes back with one expected selection.
 */
#include "Builders/Files.h"
#include "KelvaneDataCore/Packages/InstalledPackages.h"
#include "KelvaneDataCore/Packages/Preset.h"
#include "PackagesFolder.h"

using namespace Builders;
using namespace KelvaneDataCore;
using namespace testing;
using namespace std::string_view_literals;

namespace {

/// Sea and Sky are selected, Sky with its second value; Sun is not.
class SavedSelection : public Test {
protected:
    SavedSelection() {
        folder.AddInfo("Sea");
        // The empty replace descriptor gives Sky an unnamed package beside it, which is why NoName
        // turns up among the selected names.
        folder.Add("Sky.a3", PackageBuilder("Sky").Info(QualityOption).Replace(""));
        folder.AddInfo("Sun");
        folder.Options.SavedPackageSelections = {{"Sea.a3", true}, {"Sky.a3", true}};
        // The index counts from zero, so 1 is "Fine" and 0 would be "Coarse".
        folder.Options.SavedOptionSelections = {{"Sky.a3", {{"1", 1}}}};
        folder.Load();
    }

    std::vector<std::string> Import(const std::string& packages) {
        const auto preset = KVXDocument::Parse(Xml("KelvanePreset", "<Packages>" + packages + "</Packages>"), "preset");
        return PresetImportRead(preset.Root(), folder.Set, folder.Game);
    }

    PackagesFolder folder;
    const Selection selection{{"Sea.a3", "Sea"}, {"Sky.a3", "Sky", {{"1", 1, "Quality", "Fine"}}}};
};

TEST_F(SavedSelection, ComesBackFromAPreset) {
    const KVXDocument preset = PresetExport(folder.Set, GameType::VT5);
    EXPECT_EQ(preset.RequiredElement("KelvanePreset").ElementValue("GameType"), "6");

    // Gone.a3 matches nothing and is returned. SUN.A3 finds Sun whatever the case, and "False"
    // with a capital does not turn it off, while "false" does so for Sea. Value 7 is beyond Sky's
    // two values and falls back to index 0, and the unknown option 9 is passed over.
    EXPECT_THAT(Import(R"(<Package FileName="Gone.a3"/><Package FileName="SUN.A3" Selected="False"/>
        <Package FileName="Sea.a3" Selected="false"/>
        <Package FileName="Sky.a3"><Options><Option ID="1">7</Option><Option ID="9">1</Option></Options></Package>)"),
                ElementsAre("Gone.a3"));
    EXPECT_THAT(folder.Names(PackageState::Selected), ElementsAre(NoName, "Sky", "Sun"));
    EXPECT_EQ(folder["Sky"].Options().at(0).Selected, 0);

    // The export was made before these changes, so importing it has to turn Sun off, Sea on and
    // Sky's option back to index 1.
    EXPECT_THAT(PresetImportRead(preset.Root(), folder.Set, folder.Game), IsEmpty());
    EXPECT_EQ(CurrentSelection(folder.Set), selection);
}

TEST_F(SavedSelection, SurvivesABadPreset) {
    // Where file names are case-sensitive, this adds a second package that "Sun.a3" could mean, so
    // a preset naming it is ambiguous.
    folder.AddInfo("SUN");
    folder.Load();
    // This valid entry goes ahead of each bad one and would set Sky to index 0. An import that
    // applied entries while still reading would therefore leave a changed selection behind when it
    // throws.
    const std::string sound = "<Package FileName='Sky.a3'><Options><Option ID='1'>0</Option></Options></Package>";
    for (const char* bad : {"<Package/>", "<Package FileName='Sun.a3'/>",
                            "<Package FileName='Sky.a3'><Options><Option ID='1'>one</Option></Options></Package>"}) {
        EXPECT_THROW(Import(sound + bad), std::runtime_error) << bad;
        EXPECT_EQ(CurrentSelection(folder.Set), selection);
    }
}

TEST_F(SavedSelection, IsRecordedInTheGameRootUnlessTheDataFolderHasARecord) {
    const auto inRoot = folder.Game.Root() / "KelvaneInstalled.bin";
    const auto inDataFolder = folder.Game.DataFolder() / "KelvaneInstalled.bin";
    InstalledPackages::Delete(folder.Game);
    EXPECT_EQ(InstalledPackages::Read(folder.Game), std::nullopt);

    InstalledPackages::Write(folder.Game, folder.Set);
    // A four-byte count comes first, low byte first, then zero-ended file names and names, with a
    // byte that is 1 where options follow. The literal is split because \0 followed by the digit 1
    // would be read as a single octal escape, and the sv suffix keeps the embedded zeros.
    EXPECT_EQ(ReadText(inRoot),
              "\2\0\0\0Sea.a3\0Sea\0\0Sky.a3\0Sky\0\1\1\0\0\0"
              "1\0\1\0\0\0Quality\0Fine\0"sv);
    EXPECT_EQ(InstalledPackages::Read(folder.Game), selection);

    // These bytes read as a count of 2147483647 with nothing after it. The error has to name this
    // file, which shows that the data folder's record is preferred to the valid one in the root.
    WriteFile(inDataFolder, "\xFF\xFF\xFF\x7F");
    EXPECT_THAT([&] { InstalledPackages::Read(folder.Game); },
                ThrowsMessage<FormatError>(HasSubstr(inDataFolder.string())));
    InstalledPackages::Delete(folder.Game);
    // Delete removed the data folder's record and left the root's, which is now read again.
    EXPECT_EQ(InstalledPackages::Read(folder.Game), selection);
}

}  // namespace
