#include "KelvaneDataCore/Formats/BinaryObjectFile.h"
#include "KelvaneDataCore/Formats/ZipReader.h"
#include "KelvaneDataCore/Game/Game.h"
#include "KelvaneDataCore/Game/GameArchive.h"
#include "Windows/WindowTest.h"

namespace {

namespace fs = std::filesystem;
using namespace KelvaneDataCore;

/// The editions whose window has the weapon editor.
struct WeaponEdition {
    GameType Type;
    const char* Name;
    const char* Folder;
};

const WeaponEdition WeaponEditions[] = {
    {GameType::VT5, "VT5", "Vantrel 5"},
    {GameType::VTSM, "VTSM", "Vantrel Solmere"},
    {GameType::VT6, "VT6", "Vantrel 6"},
};

using WeaponEditor = TestSupport::WindowTestWith<WeaponEdition>;

TEST_P(WeaponEditor, ChangesAFireRateThatTheInstallThenGivesTheGame) {
    auto& app = StartOnSamples(GetParam().Name);
    const Game game = Game::AtRoot(GetParam().Type, Installed.GamesFolder() / GetParam().Folder);
    // Whichever archive the edition keeps the templates in.
    const auto installed = [&] {
        const Bytes wanted{0x00, 0xA0, 0x3B, 0x44};  // 750.5
        for (const fs::path& fat : fs::directory_iterator(game.DataFolder())) {
            if (fat.extension() != ".fat")
                continue;
            const Bytes file = GetFileFromDat(fat, TemplatesFile, game.Profile);
            if (!file.empty() &&
                BinaryObjectFile::Deserialize(file).Root.GetDescendantField(0xAEB7FAE1, wanted) != nullptr)
                return true;
        }
        return false;
    };
    ASSERT_FALSE(installed());

    const QString field = TestSupport::OpenWeaponEditor(app);
    // The widest number that a float gives, seven digits after "0.", is set smaller than the others so that it shows
    // whole inside its frame, from its first digit.
    const QString widest = "weaponsList > \"M9\" > nearFOV";
    EXPECT_EQ(app.Property(widest, "text"), "0.7853982");
    EXPECT_LE(app.Property(widest, "contentWidth").toDouble(), app.Property(widest, "room").toDouble());
    EXPECT_LT(app.Property(widest, "contentHeight").toDouble(),
              app.Property("weaponsList > \"M9\" > firerate", "contentHeight").toDouble());
    EXPECT_EQ(app.Property(widest, "cursorPosition").toInt(), 0);
    EXPECT_TRUE(app.Property(widest, "clip").toBool());
    // The last column stays clear of the scroll bar beside it.
    EXPECT_LT(app.WaitFor(widest).right(), app.WaitFor("weaponsList > thumb").left());
    app.Click(field);
    app.Key("ctrl+a");
    app.Type("750.5");
    app.Click("button_wesave");
    app.WaitFor("button_ok");
    app.Click("button_ok");
    app.WaitUntilGone("animGrid");
    app.Click("button_weclose");
    // The list takes the package in once the editor has closed.
    TestSupport::WaitForPackageList(app, "Z My Weapons Stats.a3");
    app.WaitUntilGone("animGrid");

    app.Click("search_input");
    app.Type("Weapons Stats");
    app.Click("ic > \"My Weapons Stats\"");
    app.Click("button_pack");
    app.WaitFor("button_ok");
    app.Click("button_ok");
    app.WaitUntilGone("animGrid");
    EXPECT_TRUE(installed());
}

TEST_P(WeaponEditor, TakesTheValueAndSavesOnEnterInACell) {
    Installed.AddSampleGames();
    auto& app = Start({"-game=" + QString(GetParam().Name).toLower()});
    app.WaitFor("ic");
    app.WaitUntilGone("animGrid");
    const QString field = TestSupport::OpenWeaponEditor(app);
    app.Click(field);
    app.Key("ctrl+a");
    app.Type("750.5");
    app.Key("Return");
    app.WaitFor("button_ok");
    app.Click("button_ok");
    app.WaitUntilGone("animGrid");
    const fs::path package =
        Installed.BaseDir() / ("ModifiedFiles" + std::string(GetParam().Name)) / "Z My Weapons Stats.a3";
    const KelvaneDataCore::ZipReader saved(package);
    const Bytes rules = saved.Read(*saved.Find("info_replace.xml"), 1 << 20);
    EXPECT_THAT(std::string(rules.begin(), rules.end()), testing::HasSubstr(">750.5<"));
    app.Key("Escape");  // the keys are the window's again: this one closes the editor
    app.WaitFor("mainControls");
}

TEST_P(WeaponEditor, ShowsItsRowsAsTheLoadingDialogLifts) {
    auto& app = StartOnSamples(GetParam().Name);
    app.Hover("langEntryHeader");
    app.Key("r");
    app.Click("buttonEditor2");
    app.WaitFor("dialog_desc");
    // The panel is never seen empty: the rows are there before the veil over it begins to lift.
    app.WaitForProperty("animGrid", "fadingIn", false);
    EXPECT_TRUE(app.IsShown("weaponsList > \"AK-47\" > firerate"));
    app.WaitUntilGone("animGrid");
}

INSTANTIATE_TEST_SUITE_P(Editions, WeaponEditor, testing::ValuesIn(WeaponEditions),
                         [](const testing::TestParamInfo<WeaponEdition>& edition) { return edition.param.Name; });

}  // namespace
