/*
 * Runs the weapon, reward and sight editors as a player would: open one, type into a row, save the
 * user's package, install it and compare the game's objects. The parameterised test makes that
 * whole round for one field at a time, and the others cover refused input, search, damaged
 * packages, damaged game files and closing during a save. All act through one application in Main,
 * with its package folder, open editor and queue of messages as shared state. Rows are addressed
 * by their shown names, which gain a " *" once the user's package holds them.
 */
#include <QLocale>
#include <QScopeGuard>
#include <QSignalSpy>
#include <chrono>

#include "KelvaneData/Editors/WeaponEditorNames.h"
#include "KelvaneData/Workflow/ProfileTexts.h"
#include "KelvaneData/Workflow/WorkflowTest.h"
#include "KelvaneDataCore/Formats/ZipReader.h"
#include "KelvaneDataCore/Foundation/Text.h"
#include "SampleGames/GameData.h"
#include "SampleGames/SampleGame.h"
#include "Support/ObjectChanges.h"

namespace fs = std::filesystem;
using namespace Builders;
using namespace KelvaneData;
using namespace KelvaneDataCore;
using namespace TestSupport;
using namespace testing;

namespace {

// One test edits a sight in this file and another cuts the file short, so both depend on the
// sample game having it.
const std::string RocketSight = "entityarchetypeslibrary\\9015256120937874.ark.vtb";

class Editors : public WorkflowTest {
protected:
    using WorkflowTest::WorkflowTest;

    EditorsPage& Page() { return Main->Editors; }
    EditorRowModel& Model() { return *Page().Rows(); }
    // The file name begins with Z but the package's own name doesn't: messages are matched by the
    // file name, while Install takes the package name.
    fs::path WeaponsPackage() const { return Sample.PackagesFolder() / "Z My Weapons Stats.a3"; }

    // The application starts only at the first call, which lets a test damage the game's files
    // beforehand or drop Main and begin anew. An editor that is still open is closed first, so
    // that the next one loads its values again.
    void Open(EditorKind kind) {
        if (!Main)
            Start();
        Page().Close();
        Run(Page().Open(kind));
    }

    /// The shown names without their leader, those from the user's package followed by " *".
    std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (int row = 0; row < Model().rowCount(); ++row) {
            const QModelIndex index = Model().index(row);
            names.push_back(index.data(EditorRowModel::Name).toString().section("  .", 0, 0).toStdString() +
                            (index.data(EditorRowModel::Edited).toBool() ? " *" : ""));
        }
        return names;
    }

    // The position counts the rows now shown, so a search shifts it. An unknown name gives the row
    // count, one past the last row, and an edited row is found only with its " *".
    int Row(const std::string& name) {
        const std::vector<std::string> names = Names();
        return static_cast<int>(std::ranges::find(names, name) - names.begin());
    }

    // The first key has no entry among a row's values, hence the minus one: the key at index 3
    // belongs to value 2. An unknown key gives -2.
    int Column(const char* key) { return static_cast<int>(Page().ColumnKeys().indexOf(key)) - 1; }

    void Type(const std::string& name, const char* key, const char* text) {
        Model().Type(Row(name), Column(key), text);
    }

    std::string Shown(const std::string& name, const char* key) {
        // Typed text must be finished first, or the value read could be the one from before the
        // typing.
        Model().FinishTyping();
        return Model().index(Row(name)).data(EditorRowModel::Values).toStringList().value(Column(key)).toStdString();
    }

    void SaveAndInstall(const std::string& packageName) {
        Run(Page().Save());
        Install(packageName);
    }

    // Closing comes first, and the reload must be over before the package list is read, since a
    // package just saved may not be in it yet. The assertion ends only this helper; the calling
    // test goes on.
    void Install(const std::string& packageName) {
        Page().Close();
        WaitForReload();
        if (std::ranges::count(Rows(), packageName))
            Click(packageName);
        ASSERT_EQ(Main->Core.Pack(false).Result, PackResult::Installed);
    }

    std::vector<std::string> Changes(const std::string& gamePath) { return ObjectChanges(Main->Core.Game, gamePath); }
};

// One round of the parameterised test: which field to change, what is typed, how the value is
// shown before and after, and the object fields that must differ once installed.
struct Edit {
    GameType Game;
    EditorKind Kind;
    std::string Package, File, Row;
    const char* Column;
    const char* Typed;
    std::string Before, After;
    std::vector<std::string> Changes;
};

// GoogleTest finds this by its name and prints a short label for a failed round instead of the raw
// bytes of the struct.
void PrintTo(const Edit& edit, std::ostream* out) {
    *out << GameProfile::Of(edit.Game).EditionTag << " " << edit.Column;
}

// Fills in the package name and the game file, which are the same for the weapon rounds.
Edit Weapon(GameType game, std::string row, const char* column, const char* typed, std::string before,
            std::string after, std::vector<std::string> changes) {
    return {game,  EditorKind::Weapons, "My Weapons Stats", std::string(TemplatesFile), std::move(row), column,
            typed, std::move(before),   std::move(after),   std::move(changes)};
}

class EditorRound : public Editors, public WithParamInterface<Edit> {
protected:
    // The parameter is already set when the fixture is built, so the sample game can be chosen
    // here.
    EditorRound() : Editors(GetParam().Game) {}
};

}  // namespace

TEST_P(EditorRound, ChangesThatValueOfTheGameAndNothingElse) {
    const Edit& edit = GetParam();
    // The default locale belongs to the whole process. The guard puts it back even if the test
    // leaves early, so that later tests don't run in German.
    const auto restoreLocale = qScopeGuard([system = QLocale()] { QLocale::setDefault(system); });
    QLocale::setDefault(QLocale::German);

    Open(edit.Kind);
    EXPECT_EQ(Shown(edit.Row, edit.Column), edit.Before);
    Type(edit.Row, edit.Column, edit.Typed);
    // Once saved, the row shows at once as one of the user's, as it will when the editor opens again.
    const QSignalSpy changed(&Model(), &QAbstractItemModel::dataChanged);
    Run(Page().Save());
    EXPECT_THAT(Names(), AllOf(Contains(edit.Row + " *"), Contains(EndsWith(" *")).Times(1)));
    // The third argument of dataChanged is the list of changed roles. Without the Edited role in
    // it, a view may go on showing the row as untouched.
    EXPECT_TRUE(std::ranges::any_of(changed, [](const QList<QVariant>& arguments) {
        return arguments.at(2).value<QList<int>>().contains(EditorRowModel::Edited);
    }));
    Install(edit.Package);
    EXPECT_EQ(Changes(edit.File), edit.Changes);

    // The row stays in the package although nothing is typed this time.
    Open(edit.Kind);
    EXPECT_THAT(Names(), Contains(EndsWith(" *")).Times(1));
    EXPECT_EQ(Shown(edit.Row + " *", edit.Column), edit.After);
    SaveAndInstall(edit.Package);
    EXPECT_EQ(Changes(edit.File), edit.Changes);

    // Without the package the editor shows the game as shipped, whatever is installed.
    Open(edit.Kind);
    const QSignalSpy closed(&Page(), &EditorsPage::editorClosed);
    Run(Page().Delete());
    EXPECT_EQ(closed.count(), 1);  // as by its close button
    EXPECT_EQ(Page().OpenEditorTag(), -1);
    Open(edit.Kind);
    EXPECT_EQ(Shown(edit.Row, edit.Column), edit.Before);
}

// Each change gives a field's hash and its bytes, lowest first: 14000000 is 20 and EE020000 is
// 750, while -1 is FFFFFFFF. For the AK-47, 00001644 is the float 600 and 00A03B44 is 750.5.
// German input has a comma, yet a point is read too, and values are shown with a point. Typing
// 32.5 into the whole-number magazine size keeps 32.
INSTANTIATE_TEST_SUITE_P(Editors, EditorRound,
                         Values(Weapon(GameType::VT5, "AK-47", "firerate", "750,5", "600", "750.5",
                                       {"-AEB7FAE1=00001644", "+AEB7FAE1=00A03B44"}),
                                Weapon(GameType::VT5, "Shovel", "damageSpecial", "2", "82.5", "2",
                                       {"-F26659EE=0000A542", "+F26659EE=00000040"}),
                                Weapon(GameType::VTSM, "M9", "magsizeextended", "32.5", "20", "32",
                                       {"-C9EE359F=14000000", "+C9EE359F=20000000"}),
                                Weapon(GameType::VT6, "M9", "useBulletPhysic", "1", "0", "1",
                                       {"-4DD3B0C4=00", "+4DD3B0C4=01"}),
                                Edit{GameType::VT5,
                                     EditorKind::Rewards,
                                     "Rewards - My Custom",
                                     SampleGames::RewardsFile,
                                     "Hostage_Rescued",
                                     "money",
                                     "-1",
                                     "750",
                                     "-1",
                                     {"-761E3CE0=EE020000", "+761E3CE0=FFFFFFFF"}},
                                Edit{GameType::VTSM,
                                     EditorKind::Rewards,
                                     "Rewards - My Custom",
                                     SampleGames::RewardsFile,
                                     "Stash_Found",
                                     "itemspring",
                                     "99",
                                     "10",
                                     "99",
                                     {"-E40EE98E=0A000000", "+E40EE98E=63000000"}},
                                Edit{GameType::VT5,
                                     EditorKind::Sights,
                                     "My Sights",
                                     RocketSight,
                                     "RPG-7 - Tactical Scope",
                                     "zoomfov",
                                     "0.5",
                                     "0.22",
                                     "0.5",
                                     {"-2C114A0D=AE47613E", "+2C114A0D=0000003F"}}));

TEST_F(Editors, KnowTheExtendedMagazineByWhatItChangesAndNotByItsName) {
    // The M9's grip and its extended magazine are upgrades of one name, the grip first. The magazine's mark is what the
    // package looks the upgrade up by; written as a field to set, it would turn the grip into a second magazine.
    Open(EditorKind::Weapons);
    Type("M9", "magsizeextended", "32");
    Run(Page().Save());
    const KelvaneDataCore::ZipReader saved(WeaponsPackage());
    const Bytes bytes = saved.Read(*saved.Find("info_replace.xml"), 1 << 20);
    const std::string rules(bytes.begin(), bytes.end());
    const std::string key = R"(<primaryKey hash="3F31EED6">9770AF7C</primaryKey>)";
    ASSERT_THAT(rules, HasSubstr(key));
    Install("My Weapons Stats");
    EXPECT_THAT(Changes(std::string(TemplatesFile)), ElementsAre("-C9EE359F=14000000", "+C9EE359F=20000000"));

    // The same rules are written back with the key turned into a field, and nothing is saved
    // afterwards. Now the first upgrade, the grip, is hit: its size goes from 2 to 32 and its mark
    // is overwritten, where the right rule changed the magazine from 20 to 32.
    PackageBuilder("My Weapons Stats")
        .File("info_replace.xml", ReplaceAll(rules, key, R"(<field hash="3F31EED6" type="BinHex">9770AF7C</field>)"))
        .Write(WeaponsPackage());
    Open(EditorKind::Weapons);
    Install("My Weapons Stats");
    EXPECT_THAT(Changes(std::string(TemplatesFile)),
                ElementsAre("-3F31EED6=11223344", "-C9EE359F=02000000", "+3F31EED6=9770AF7C", "+C9EE359F=20000000"));
}

TEST_F(Editors, KeepAFieldsValueAgainstWhatItCannotHold) {
    Open(EditorKind::Weapons);
    // Each text fails for its own reason: 1e39 is beyond the largest float, about 3.4e38,
    // 2147483648 is one more than a signed 32-bit number holds, and a yes-or-no field takes
    // neither 5 nor 0.5.
    for (const auto& [column, text] : {std::pair{"firerate", ""},
                                       {"firerate", "6x"},
                                       {"firerate", "nan"},
                                       {"firerate", "1e39"},
                                       {"magsize", "2147483648"},
                                       {"useBulletPhysic", "5"},
                                       {"useBulletPhysic", "0.5"}}) {
        const std::string before = Shown("AK-47", column);
        Type("AK-47", column, text);
        EXPECT_EQ(Shown("AK-47", column), before) << text;
    }

    // Nor is it a change to type a value back, which for this one is shown with fewer digits than it has.
    Type("M9", "nearFOV", "1");
    EXPECT_EQ(Shown("M9", "nearFOV"), "1");
    Type("M9", "nearFOV", "0.7853982");
    Run(Page().Save());
    Open(EditorKind::Weapons);
    // The match is on the whole name, so a row saved as edited, "M9 *", would fail it.
    EXPECT_THAT(Names(), Contains("M9"));
}

TEST_F(Editors, SearchByNameAndSaveTheHiddenRowsToo) {
    Open(EditorKind::Weapons);
    const std::vector<std::string> all = Names();
    EXPECT_THAT(all, AllOf(Contains("VTX.Prototypes.NailGun"), Not(Contains(HasSubstr("Pickup")))));
    Type("M9", "magsize", "17");

    // Each search starts from the full list: after m has left no row, zq brings back all of them.
    // The lower-case mp5 finds both MP5 rows.
    for (const auto& [text, names] :
         {std::pair{"m", std::vector<std::string>()}, {"zq", all}, {"mp5", {"MP5", "MP5k"}}}) {
        Model().Search(text);
        EXPECT_EQ(Names(), names) << text;
    }
    // The last search still hides the M9 here, and its typed 17 must be saved nonetheless.
    Run(Page().Save());
    Open(EditorKind::Weapons);
    EXPECT_EQ(Shown("M9 *", "magsize"), "17");

    Open(EditorKind::Rewards);
    EXPECT_THAT(Names(), AllOf(SizeIs(8), Not(Contains("ZZ_Unused"))));
    Open(EditorKind::Sights);
    EXPECT_THAT(Names(), SizeIs(32));
}

TEST_F(Editors, NeverSaveOverAPackageTheyCouldNotRead) {
    const std::string rule = R"(<Replaces><Replace RequiredFile="a"><object hash="6E167DD5">)";
    // The damages go from coarse to fine: no archive at all, an archive without rules, a rule that
    // changes no field, and a field whose text is no number. Each must be reported on opening and
    // leave the file byte for byte as it was when a save is tried.
    const std::vector<std::function<void()>> damages{
        [&] { WriteFile(WeaponsPackage(), "no zip"); }, [&] { PackageBuilder("x").Info().Write(WeaponsPackage()); },
        [&] { PackageBuilder("x").Replace(rule + "</object></Replace></Replaces>").Write(WeaponsPackage()); },
        [&] {
            PackageBuilder("x")
                .Replace(rule + R"(<field hash="1" type="Float32">fast</field></object></Replace></Replaces>)")
                .Write(WeaponsPackage());
        }};
    Open(EditorKind::Rewards);
    for (const auto& damage : damages) {
        damage();
        const std::string before = ReadText(WeaponsPackage());
        Open(EditorKind::Weapons);
        Run(Page().Save());
        EXPECT_THAT(User.TakeMessages(),
                    ElementsAre(HasSubstr("Z My Weapons Stats.a3"), Text(TextId::EditorSaveRefused)));
        EXPECT_EQ(ReadText(WeaponsPackage()), before);
    }

    // The answers are used in order: the first deletion is declined and leaves file and editor
    // alone, the second is confirmed and removes both.
    User.Answers = {false, true};
    Run(Page().Delete());
    EXPECT_TRUE(fs::exists(WeaponsPackage()) && Main->Panels.EditorsOpen());
    Run(Page().Delete());
    EXPECT_FALSE(fs::exists(WeaponsPackage()) || Main->Panels.EditorsOpen());
    // The watcher reloads the folder that the deletion changed; the test ends once that reload has.
    const auto noticed = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
    ControllerDriver::WaitUntil([&] { return std::chrono::steady_clock::now() > noticed && !Main->Work.IsBusy(); });
}

TEST_F(Editors, SayWhatIsWrongWithTheGameAndRefuseToSave) {
    // The game is rebuilt before the application starts, and the digests are written from that
    // same build so that they describe the damaged archives.
    GameBuilder game = SampleGames::SampleGame(GameType::VT5);
    game.ArchiveFile("patch.fat", std::string(TemplatesFile), {});
    game.ArchiveFile("patch.fat", SampleGames::RewardsFile, ObjectFile(Object("Rewards", {}, {Object(0x59F2984F)})));
    game.ArchiveFile("worlds/installpkg.fat", RocketSight, ToBytes("nbTV, cut short"));
    WriteGameDigests(Sample.BaseDir, game.Build(Sample.Game.Root()));

    // The one sight file that was cut short costs two of the 32 rows, and the other 30 are still
    // shown. Even so, saving is refused, because the editor couldn't read everything.
    for (const auto& [kind, message, rows] : {std::tuple{EditorKind::Weapons, TextId::WeaponsNotFound, 0},
                                              {EditorKind::Rewards, TextId::NoAccess, 0},
                                              {EditorKind::Sights, TextId::NoAccess, 30}}) {
        Open(kind);
        Run(Page().Save());
        EXPECT_THAT(User.TakeMessages(), ElementsAre(Text(message), Text(TextId::EditorSaveRefused)));
        EXPECT_EQ(Model().rowCount(), rows);
    }
    EXPECT_TRUE(fs::is_empty(Sample.PackagesFolder()));

    Main->Core.Game.GameFilesVerified = false;
    Open(EditorKind::Sights);
    EXPECT_THAT(User.TakeMessages(), ElementsAre(Text(TextId::ChooseGameExe, ProfileTexts(Sample.Game.Profile))));
}

TEST_F(Editors, SayWhenTheirPackageCannotBeWritten) {
    Open(EditorKind::Weapons);
    // Writing a file beneath the package's path makes a folder of that name, which the save can't
    // replace with its package.
    WriteFile(WeaponsPackage() / "in the way", "");
    Run(Page().Save());
    EXPECT_THAT(User.TakeMessages(), ElementsAre(HasSubstr("Z My Weapons Stats.a3")));
}

TEST_F(Editors, FinishASaveThatTheClosingWindowMeetsAndTellNothingOfIt) {
    Open(EditorKind::Weapons);
    Type("AK-47", "firerate", "750");
    // The save's worker is writing the package as the window closes.
    Detach(Page().Save());
    // The save was started without waiting for it. Closing the window has to see it through, which
    // the value read back further down proves.
    Run(Main->CloseWindow());
    EXPECT_THAT(User.TakeMessages(), IsEmpty());

    // Opened again, the row is one of the player's, with the value that was saved.
    Main.reset();
    Open(EditorKind::Weapons);
    EXPECT_EQ(Shown("AK-47 *", "firerate"), "750");
}

TEST_F(Editors, TakeOnlyTheFirstChoice) {
    Start();
    Page().ShowChooser();
    Detach(Page().Choose(EditorKind::Sights));
    // Closing the chooser without a choice comes after the sights were picked, so it must not
    // cancel them. Their rows then arrive while the test waits.
    Run(Page().Choose(std::nullopt));
    EXPECT_TRUE(Page().ChooserShown() && !Page().ChooserOpened());
    ControllerDriver::WaitUntil([&] { return Model().rowCount() > 0; });

    Page().EditorSetColumnDesc("holdbreath");
    Page().EditorSetColumnDesc("HoldBreath");
    EXPECT_EQ(Page().ColumnDescription().toStdString(), Text(TextId::ColumnHoldBreath));
}

TEST(WeaponEditorNames, MatchWholeNamesInAnyCase) {
    EXPECT_EQ(WeaponEditorNames::GetWeaponName("WEAPONproperties:Vtx.Rifles.AK47"), "AK-47");
    // A trailing space, a missing prefix and an empty name don't match, and each comes back
    // unchanged.
    for (const char* unknown : {"WeaponProperties:VTX.Rifles.AK47 ", "vtx.rifles.ak47", ""})
        EXPECT_EQ(WeaponEditorNames::GetWeaponName(unknown), unknown);
}
