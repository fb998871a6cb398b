/*
 * Drives an edition's window through one whole edit: a value is typed into an editor's table,
 * saved as a package, and that package is installed from the package list. The installed game file
 * is then checked for the exact field changes expected. Each row of a table of edits pairs an
 * editor with a cell, a typed value and those changes, and one parameterized test runs for each
 * row. The steps build on each other, as the package must be saved before its rules are read and
 * the editor closed before the package is picked.
 */
#include <QRegularExpression>

#include "KelvaneDataCore/Formats/ZipReader.h"
#include "KelvaneDataCore/Game/Game.h"
#include "SampleGames/GameData.h"
#include "Support/ObjectChanges.h"
#include "Windows/WindowTest.h"

namespace {

namespace fs = std::filesystem;
using KelvaneDataCore::GameType;

/// An editor of the window: the chooser's button, its list and buttons, and the package it saves.
struct EditorOf {
    const char* Button;
    const char* List;
    const char* Save;
    const char* Close;
    const char* PackageFile;
    const char* Package;
};

constexpr EditorOf Rewards{"buttonEditor1",          "rewardsList",        "button_resave", "button_reclose",
                           "Z Rewards My Custom.a3", "Rewards - My Custom"};
constexpr EditorOf Weapons{"buttonEditor2",  "weaponsList",           "button_wesave",
                           "button_weclose", "Z My Weapons Stats.a3", "My Weapons Stats"};
constexpr EditorOf Sights{"buttonEditor3",  "sightsList",     "button_sesave",
                          "button_seclose", "Z My Sights.a3", "My Sights"};

/// One value typed into an editor of an edition's window, and what the installed package then changes in the game.
struct Edit {
    // Type, Edition and Folder must mean the same edition: Edition starts the window and completes
    // the name of the ModifiedFiles folder, while Type and Folder open the game that is compared
    // at the end.
    GameType Type;
    const char* Edition;
    const char* Folder;
    EditorOf Editor;
    std::string GameFile;
    const char* Row;
    const char* Column;
    const char* Typed;
    // The complete list expected, in order: "-" with the field's hash and old bytes, then "+" with
    // the new ones. A further change in GameFile makes the comparison fail.
    std::vector<std::string> Changes;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Edit. It
// makes a failure name the edit rather than dump its bytes.
void PrintTo(const Edit& edit, std::ostream* out) {
    *out << edit.Edition << " " << edit.Column;
}

// Stands above the table because objects of one source file are initialized in the order of their
// definitions, and the table copies this string.
const std::string Templates(KelvaneDataCore::TemplatesFile);

// The bytes are little-endian in the type of the field. The typed 750.5 is the float 0x443BA000
// and so reads 00A03B44, 32 is the integer 20000000, and -1 sets all four bytes to FF.
const Edit Edits[] = {
    {GameType::VT5,
     "VT5",
     "Vantrel 5",
     Weapons,
     Templates,
     "AK-47",
     "firerate",
     "750.5",
     {"-AEB7FAE1=00001644", "+AEB7FAE1=00A03B44"}},
    {GameType::VTSM,
     "VTSM",
     "Vantrel Solmere",
     Weapons,
     Templates,
     "M9",
     "magsizeextended",
     "32",
     {"-C9EE359F=14000000", "+C9EE359F=20000000"}},
    {GameType::VT6,
     "VT6",
     "Vantrel 6",
     Weapons,
     Templates,
     "M9",
     "useBulletPhysic",
     "1",
     {"-4DD3B0C4=00", "+4DD3B0C4=01"}},
    {GameType::VT5,
     "VT5",
     "Vantrel 5",
     Rewards,
     SampleGames::RewardsFile,
     "Hostage_Rescued",
     "money",
     "-1",
     {"-761E3CE0=EE020000", "+761E3CE0=FFFFFFFF"}},
    {GameType::VTSM,
     "VTSM",
     "Vantrel Solmere",
     Rewards,
     SampleGames::RewardsFile,
     "Stash_Found",
     "itemspring",
     "99",
     {"-E40EE98E=0A000000", "+E40EE98E=63000000"}},
    {GameType::VT5,
     "VT5",
     "Vantrel 5",
     Sights,
     "entityarchetypeslibrary\\9015276494949966.ark.vtb",
     "RIFLES - Red Dot Sight",
     "zoomfov",
     "0.5",
     {"-2C114A0D=0000403F", "+2C114A0D=0000003F"}},
};

using EditorPackage = TestSupport::WindowTestWith<Edit>;

/// The hashes of the fields in each object of that name, in the package's order.
std::vector<std::string> FieldOrder(const std::string& rules, const std::string& object) {
    std::vector<std::string> hashes;
    const QString text = QString::fromStdString(rules);
    // The lazy match ends at the first closing tag, and the dot must match line breaks because an
    // object spans lines. The hash goes into the pattern unescaped, so it must be plain hex
    // digits.
    const QRegularExpression holder(R"(<object hash=")" + QString::fromStdString(object) + R"(">(.*?)</object>)",
                                    QRegularExpression::DotMatchesEverythingOption);
    // Only the first match is taken. Without one the captured text is empty, and so is the list
    // returned.
    const QRegularExpressionMatch found = holder.match(text);
    const QRegularExpression field(R"re(<field hash="([0-9A-F]+)")re");
    for (auto each = field.globalMatch(found.captured(1)); each.hasNext();)
        hashes.push_back(each.next().captured(1).toStdString());
    return hashes;
}

}  // namespace

TEST_P(EditorPackage, OnceInstalledChangesTheValueTypedAndNothingElse) {
    const Edit& edit = GetParam();
    auto& app = StartOnSamples(edit.Edition);
    app.Hover("langEntryHeader");
    app.Key("r");
    app.Click(edit.Editor.Button);
    const QString row = QString("%1 > \"%2\"").arg(edit.Editor.List, edit.Row);
    const QString cell = row + " > " + edit.Column;
    app.WaitFor(cell);
    app.WaitUntilGone("animGrid");
    // Checked before the edit, so that the mark awaited after saving can only come from the save.
    EXPECT_FALSE(app.IsShown(row + " > editorRowEdited"));
    app.Click(cell);
    // Selects the old value, so that the typed text replaces it instead of being added to it.
    app.Key("ctrl+a");
    app.Type(edit.Typed);
    app.Click(edit.Editor.Save);
    app.WaitFor("button_ok");
    app.Click("button_ok");
    app.WaitUntilGone("animGrid");
    // The saved row takes the look of a row from the player's package at once, not only when the editor opens again.
    app.WaitFor(row + " > editorRowEdited");

    const fs::path package =
        Installed.BaseDir() / ("ModifiedFiles" + std::string(edit.Edition)) / edit.Editor.PackageFile;
    const KelvaneDataCore::ZipReader saved(package);
    const KelvaneDataCore::Bytes bytes = saved.Read(*saved.Find("info_replace.xml"), 1 << 20);
    const std::string rules(bytes.begin(), bytes.end());
    // Compares the text through a string_view, as comparing two char pointers would compare
    // addresses.
    if (std::string_view(edit.Editor.Button) == "buttonEditor3") {  // the sight's zoom fields, in the game's own order
        EXPECT_EQ(FieldOrder(rules, "3890F0D8"),
                  (std::vector<std::string>{"2C114A0D", "E9658F1C", "511D8CA1", "974D0403", "7C7CA9AF"}));
    }

    app.Click(edit.Editor.Close);
    TestSupport::WaitForPackageList(app, edit.Editor.PackageFile);
    app.WaitUntilGone("animGrid");
    app.Click("search_input");
    app.Type(edit.Editor.Package);
    app.Click(QString("ic > \"%1\"").arg(edit.Editor.Package));
    app.Click("button_pack");
    app.WaitFor("button_ok");
    app.Click("button_ok");
    app.WaitUntilGone("animGrid");
    // Opened only after the install has been confirmed, so that it reads the changed files.
    const auto game = KelvaneDataCore::Game::AtRoot(edit.Type, Installed.GamesFolder() / edit.Folder);
    EXPECT_EQ(TestSupport::ObjectChanges(game, edit.GameFile), edit.Changes);
}

INSTANTIATE_TEST_SUITE_P(Editors, EditorPackage, testing::ValuesIn(Edits),
                         [](const testing::TestParamInfo<Edit>& edit) {
                             // The name must be unique and hold only letters, digits and
                             // underscores, as in VT5_firerate. A second edit of the same column
                             // in the same edition would clash.
                             return std::string(edit.param.Edition) + "_" + edit.param.Column;
                         });
