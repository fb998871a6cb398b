#include <QFileInfo>
#include <QLocale>

#include "KelvaneDataCore/Foundation/KVXDocument.h"
#include "KelvaneDataCore/Game/GameProfile.h"
#include "Windows/WindowTest.h"

namespace {

namespace fs = std::filesystem;
using KelvaneDataCore::GameType;
using testing::HasSubstr;
using testing::Not;

struct Edition {
    GameType Type;
    const char* Name;
};

const Edition Editions[] = {
    {GameType::VT2, "VT2"}, {GameType::VT3, "VT3"},   {GameType::VT4, "VT4"}, {GameType::VTOK, "VTOK"},
    {GameType::VT5, "VT5"}, {GameType::VTSM, "VTSM"}, {GameType::VT6, "VT6"},
};

class Panels : public TestSupport::WindowTestWith<Edition> {
protected:
    QString GameOption() const { return "-game=" + QString(GetParam().Name).toLower(); }
    fs::path SettingsFile() const { return Installed.BaseDir() / (std::string("Settings") + GetParam().Name + ".xml"); }
};

QString Html(Driver::RunningProgram& app) {
    return app.Property("packageDescription > html", "html").toString();
}

void WaitForHtml(Driver::RunningProgram& app, const QString& part) {
    Driver::WaitUntil("the description to show " + part, [&] { return Html(app).contains(part); });
}

/// Finds the package through the search box and rests the pointer on it.
void HoverFound(Driver::RunningProgram& app, const QString& name) {
    app.Click("search_input");
    app.Type(name);
    app.Hover("ic > \"" + name + "\"");
}

}  // namespace

TEST_P(Panels, ShowEachCaptionOverItsOwnPictureThatAClickOpensAndAnyButtonCloses) {
    auto& app = StartOnSamples(GetParam().Name);
    HoverFound(app, "Living Weather");
    WaitForHtml(app, ">Mist</td>");

    // One table, the captions' row above the pictures' row, so that each column holds a caption and its picture.
    // Vantrel 2 shows no third one.
    const QString header = Html(app).section("</table>", 0, 0);
    const QStringList rows = header.split("<tr>").mid(1);
    const int shown = GetParam().Type == GameType::VT2 ? 2 : 3;
    ASSERT_EQ(rows.size(), 2) << header.toStdString();
    EXPECT_EQ(rows[0].count("<td"), shown);
    EXPECT_EQ(rows[1].count("<img"), shown);
    EXPECT_LT(rows[0].indexOf(">Fair<"), rows[0].indexOf(">Mist<"));
    EXPECT_EQ(rows[0].contains(">Storm<"), shown == 3);

    ViewFirstHeaderPicture(app, shown);

    // Any button closes it, over the picture or beside it.
    const QRect description = app.WaitFor("packageDescription");
    const auto clickAt = [&](QPoint at, const char* button) {
        Desktop.Xdotool({"mousemove", QString::number(at.x()), QString::number(at.y()), "click", button});
    };
    const QPoint picture(description.left() + description.width() / (2 * shown), description.top() + 100);
    for (const char* button : {"3", "2"}) {
        clickAt(picture, "1");
        const QRect viewer = app.WaitFor("headerPictureViewer");
        clickAt(button == std::string("3") ? viewer.center() : viewer.topLeft() - QPoint(40, 40), button);
        app.WaitUntilGone("headerPictureViewer");
    }
}

TEST_P(Panels, FilterTheScriptsPanelByItsOwnSearchBoxOnly) {
    auto& app = StartOnSamples(GetParam().Name);
    app.Click("search_input");
    app.Type("Clear Skies");
    app.WaitUntilGone("ic > \"Dense Forests\"");

    if (!app.IsShown("button_scripts"))
        app.Click("expandButton");
    app.Click("button_scripts");
    app.WaitFor("scriptsControls");
    app.WaitFor("ic > \"Free Camera\"");
    app.Click("script_search_input");
    app.Type("zzz");
    app.WaitUntilGone("ic > \"Free Camera\"");
    // The empty list says why, and how to get the scripts back.
    app.WaitFor("icEmpty");
    EXPECT_THAT(app.Text("icEmpty"), HasSubstr("zzz"));
    app.Key("ctrl+a");
    app.Key("BackSpace");
    // A script chosen from the list wants the loader, which the game lacks.
    app.Click("ic > \"Free Camera\"");
    app.WaitFor("button_ok");
    app.Click("button_ok");
    app.WaitUntilGone("animGrid");

    app.Click("button_scrclose");
    app.WaitFor("ic > \"Clear Skies\"");
    EXPECT_FALSE(app.IsShown("ic > \"Dense Forests\""));
}

TEST_P(Panels, SayThatASearchFindsNoPackageInThePlayersLanguage) {
    Installed.AddSampleGames();
    const struct {
        const char* Language;
        const char* Says;
    } languages[] = {{"en", "No package matches \"w p\""}, {"de", "Kein Paket passt zu „w p“"}};
    for (const auto& [language, says] : languages) {
        auto settings = KelvaneDataCore::KVXDocument::Load(SettingsFile());
        settings.Root().RequiredElement("Language").SetValue(language);
        settings.Save(SettingsFile());
        auto& app = StartChecked(GetParam().Name);
        const int rows = app.Property("ic", "count").toInt();
        app.Click("search_input");
        app.Type("w p");
        // In the list's own place, where the scripts panel says why it shows nothing, and wholly within it.
        const QRect line = app.WaitFor("icEmpty");
        EXPECT_THAT(app.Text("icEmpty"), HasSubstr(says)) << language;
        EXPECT_TRUE(app.WaitFor("ic").contains(line)) << language;
        EXPECT_FALSE(app.Property("icEmpty", "truncated").toBool()) << language;

        // Emptied, the box brings every package back.
        app.Key("ctrl+a");
        app.Key("BackSpace");
        app.WaitUntilGone("icEmpty");
        app.WaitForProperty("ic", "count", rows);
        app.Click("closeButton");
        EXPECT_EQ(app.WaitForExit(), 0);
    }
}

TEST_P(Panels, DescribeTheMarkedChoiceOfTheFirstRunPanelFromTheStart) {
    Installed.AddSampleGames();
    const fs::path spare = SettingsFile().replace_extension("").concat("_Spare.xml");
    fs::copy_file(SettingsFile(), spare);
    {
        auto& app = Start({GameOption()});
        app.WaitFor("firstRunControls");
        WaitForHtml(app, "Last change:");
        app.Click("fric_settings > \"Spare\"");
        app.Click("button_fi_continue");
        app.WaitFor("ic");
        app.WaitUntilGone("animGrid");
        app.Click("closeButton");
        EXPECT_EQ(app.WaitForExit(), 0);
    }

    // Without a profile to choose, the language that the system's choice comes to.
    fs::remove(spare);
    fs::remove(SettingsFile());
    auto& app = Start({GameOption()});
    app.WaitFor("firstRunControls");
    WaitForHtml(app, "Language english name:");
    EXPECT_THAT(Html(app).toStdString(), HasSubstr("English"));
    app.Click("button_fi_continue");
    app.WaitUntilGone("firstRunControls");
}

TEST_P(Panels, KeepTheSavesFolderWhenItsPickerIsAcceptedAtOnceAndSayWhyTheListIsEmpty) {
    auto& app = StartOnSamples(GetParam().Name);
    const auto settings = KelvaneDataCore::KVXDocument::Load(SettingsFile());
    const std::string folder = settings.Root().RequiredElement("ProfileLocationLinux").Value();
    if (!app.IsShown("SavesButton"))
        app.Click("expandButton");
    app.Click("SavesButton");
    app.WaitForLog("Saves loaded.");
    app.WaitUntilGone("animGrid");
    // No save is kept yet: the list says so, names the folder the saves are taken from, and what to press.
    EXPECT_THAT(app.Text("savesListEmpty"), HasSubstr(folder));

    app.Click("profilePath");
    // The folder the picker gives back for the saves folder is chosen at once: for Vantrel 2 the one that holds
    // its "Saved Games".
    const fs::path stored(folder);
    const fs::path kept = stored.has_filename() ? stored : stored.parent_path();
    const fs::path offered = GetParam().Type == GameType::VT2 ? kept.parent_path() : kept;
    const QString chosen = "pickerList > \"" + QString::fromStdString(offered.filename().string()) + "\"";
    app.WaitForProperty(chosen, "chosen", true);
    // It stands out of the list at a glance: the grey of its empty right end against that of another row.
    Desktop.Xdotool({"mousemove", "0", "0"});
    const auto shade = [&](const QString& row) {
        const QRect place = app.WaitFor(row);
        return TestSupport::MeanGray(Desktop.Grab(QRect(place.right() - 40, place.center().y() - 5, 30, 10)));
    };
    const QString other = app.Property("pickerRow0", "chosen").toBool() ? "pickerRow1" : "pickerRow0";
    EXPECT_GT(std::abs(shade(chosen) - shade(other)), 100);
    app.Click("pickerAccept");
    app.WaitUntilGone("pickerList");
    app.WaitForLog("Saved only Saves settings.");
    EXPECT_THAT(app.Log(), HasSubstr("Saves path " + kept.string()));
    const auto after = KelvaneDataCore::KVXDocument::Load(SettingsFile());
    EXPECT_TRUE(fs::equivalent(after.Root().RequiredElement("ProfileLocationLinux").Value(), kept));

    // And a save is taken from there.
    app.Click("button_sadd");
    app.WaitFor("dialog_input");
    app.Type("Kept");
    app.Click("button_ok");
    app.WaitFor("savesList > \"Kept\"");
    EXPECT_FALSE(app.IsShown("savesListEmpty"));
}

INSTANTIATE_TEST_SUITE_P(Editions, Panels, testing::ValuesIn(Editions),
                         [](const testing::TestParamInfo<Edition>& edition) { return edition.param.Name; });

namespace {

class VT5Panels : public TestSupport::WindowTest {
protected:
    /// Starts on the sample games with that setting changed, and waits until the game has been checked.
    Driver::RunningProgram& StartWith(const std::string& setting, const std::string& value) {
        Installed.AddSampleGames();
        const fs::path file = Installed.BaseDir() / "SettingsVT5.xml";
        auto settings = KelvaneDataCore::KVXDocument::Load(file);
        settings.Root().RequiredElement(setting).SetValue(value);
        settings.Save(file);
        auto& app = Start({"-game=vt5"});
        app.WaitFor("ic");
        app.WaitUntilGone("animGrid");
        return app;
    }
};

}  // namespace

TEST_F(VT5Panels, ShowTheNeedsOfAPackageOnlyWhenItListsOne) {
    auto& app = StartOnSamples("VT5");
    HoverFound(app, "Dense Forests");
    WaitForHtml(app, "Twice the trees");
    EXPECT_THAT(Html(app).toStdString(), Not(HasSubstr("works together")));

    // Wind in the branches needs the shaders.
    app.WaitForProperty("packageOptionName0", "text", "Wind in the branches");
    app.Hover("packageOptionName0");
    app.Click("packageOptionNext0");
    WaitForHtml(app, "select_deps;Shared Shaders.a3,");
    EXPECT_THAT(Html(app).toStdString(), HasSubstr("works together"));
}

TEST_F(VT5Panels, SpeakThePlayersLanguageInThePickers) {
    const fs::path folder = Desktop.Home() / "Presets";
    fs::create_directory(folder);
    auto& app = StartWith("Language", "de");

    app.Click("expandButton");
    app.Click("PresetButton");
    app.WaitFor("pickerFileName");
    const QDateTime made = QFileInfo(QString::fromStdString(folder.string())).lastModified();
    EXPECT_EQ(app.Text("pickerList > \"Presets\" > modified"),
              QLocale(QLocale::German).toString(made, QLocale::ShortFormat).toStdString());
    for (const char* german :
         {"\"Dateiname\"", "\"Filter: Kelvane-Preset (*.a3p)\"", "\"Speichern\"", "\"Versteckte Dateien anzeigen\""})
        app.WaitFor(german);
    EXPECT_FALSE(app.IsShown("\"File name\""));
    app.Click("\"Abbrechen\"");
    app.WaitUntilGone("pickerFileName");
}

TEST_F(VT5Panels, PickTheSavesFolderFromHomeAndTakeTheEmptyFolderShown) {
    const fs::path empty = Desktop.Home() / "Empty saves";
    fs::create_directory(empty);
    auto& app = StartWith("ProfileLocationLinux", "");

    app.Click("expandButton");
    app.Click("SavesButton");
    app.WaitForLog("Saves loaded.");
    app.WaitUntilGone("animGrid");
    app.Click("button_sadd");  // without a saves folder
    app.WaitFor("button_ok");
    app.Click("button_ok");
    app.WaitUntilGone("animGrid");
    EXPECT_THAT(app.Log(), HasSubstr("Incorrect saves path: no saves folder has been chosen."));
    EXPECT_THAT(app.Text("savesListEmpty"), HasSubstr("saves folder is not chosen"));

    app.Click("profilePath");
    app.WaitFor("pickerList > \"Empty saves\"");
    const QRect entry = app.WaitFor("pickerList > \"Empty saves\"");
    Desktop.Xdotool({"mousemove", QString::number(entry.center().x()), QString::number(entry.center().y()), "click",
                     "--repeat", "2", "1"});
    app.WaitUntilGone("pickerList > \"Empty saves\"");
    app.Click("pickerAccept");
    app.WaitForLog("Saves path " + (empty / "").string());
    app.WaitUntilGone("pickerList");
    // The panel says where the saves now come from.
    WaitForHtml(app, QString::fromStdString(empty.string()));
    EXPECT_THAT(app.Text("savesListEmpty"), HasSubstr(empty.string()));
}

TEST_F(VT5Panels, ShowTheSavesFolderAmongManyEachTimeThePickerOpensAndKeepItWhenEnterIsPressedTwice) {
    const fs::path parent = Desktop.Home() / "Saved games";
    for (int number = 100; number < 180; ++number)
        fs::create_directories(parent / ("Game " + std::to_string(number)));
    const fs::path folder = parent / "Game 170";
    auto& app = StartWith("ProfileLocationLinux", (folder / "").string());
    app.Click("expandButton");
    app.Click("SavesButton");
    app.WaitForLog("Saves loaded.");
    app.WaitUntilGone("animGrid");

    // Far down the list, and scrolled to, when the picker opens and when it opens again after a cancel.
    const QString row = "pickerList > \"Game 170\"";
    for (const char* closing : {"Escape", ""}) {
        app.Click("profilePath");
        app.WaitForProperty(row, "chosen", true);
        EXPECT_TRUE(app.IsShown(row)) << closing;
        if (*closing != '\0') {
            app.Key(closing);
            app.WaitUntilGone("pickerList");
        }
    }
    // Enter goes into the chosen folder, as in the list of any picker, and Enter again takes the folder shown.
    app.Key("Return");
    app.WaitForProperty("pickerPath", "text", QString::fromStdString(folder.string()));
    app.Key("Return");
    app.WaitUntilGone("pickerList");
    app.WaitForLog("Saved only Saves settings.");
    EXPECT_THAT(app.Log(), HasSubstr("Saves path " + (folder / "").string() + "\n"));
    // And the window takes the next key.
    app.Key("a");
    app.WaitFor("dialog_input");
}

TEST_F(VT5Panels, PickTheSavesFolderAgainFromBesideTheLastOne) {
    const fs::path parent = Desktop.Home() / "Saved games";
    fs::create_directories(parent / "Vantrel 5" / "Slot A");
    fs::create_directories(parent / "Vantrel 6");
    auto& app = StartWith("ProfileLocationLinux", (parent / "Vantrel 5" / "").string());

    app.Click("expandButton");
    app.Click("SavesButton");
    app.WaitForLog("Saves loaded.");
    app.WaitUntilGone("animGrid");
    app.Click("profilePath");
    // The picker lists the last folder among its neighbours, not what lies inside it.
    app.WaitFor("pickerList > \"Vantrel 6\"");
    EXPECT_TRUE(app.IsShown("pickerList > \"Vantrel 5\""));
    EXPECT_FALSE(app.IsShown("pickerList > \"Slot A\""));
    const QUrl entry = app.Property("pickerRow0", "fileUrl").toUrl();
    EXPECT_EQ(fs::path(entry.toLocalFile().toStdString()).parent_path(), parent);

    // The chosen row stands out of the list at a glance.
    app.Click("pickerRow0");
    app.Key("Down");
    app.WaitForProperty("pickerRow1", "chosen", true);
    Desktop.Xdotool({"mousemove", "0", "0"});  // no row hovered
    // The grey of a row's empty right end, chosen and not.
    const auto shade = [&](const QString& row) {
        const QRect place = app.WaitFor(row);
        return TestSupport::MeanGray(Desktop.Grab(QRect(place.right() - 40, place.center().y() - 5, 30, 10)));
    };
    EXPECT_GT(std::abs(shade("pickerRow1") - shade("pickerRow0")), 100);
    app.Click("pickerCancel");
    app.WaitUntilGone("pickerList");
}
