// What the dialog overlay of each edition shows of a long message, and between two dialogs.
#include <QElapsedTimer>
#include <cmath>
#include <numeric>

#include "Builders/Files.h"
#include "Builders/PackageBuilder.h"
#include "Windows/WindowTest.h"

namespace {

using Builders::PackageBuilder;
using testing::HasSubstr;

/// How bright a strip along the left edge of the window is, which no dialog covers but every veil darkens.
double EdgeBrightness(const QImage& window) {
    return TestSupport::MeanGray(window.copy(0, 250, 100, 300));
}

/// Puts packages that cannot be read into the edition's folder, more of them than the list of load failures names.
void AddBrokenPackages(const Driver::Installation& installed, const std::string& edition) {
    for (int number = 1; number <= 9; ++number) {
        Builders::WriteFile(
            installed.BaseDir() / ("ModifiedFiles" + edition) / ("Broken Package " + std::to_string(number) + ".a3"),
            "no archive");
    }
}

using LongMessages = TestSupport::WindowTestWith<const char*>;

TEST_P(LongMessages, ShowEveryLineOfTheLoadFailuresAtOnce) {
    Installed.AddSampleGames();
    const std::string edition = GetParam();
    AddBrokenPackages(Installed, edition);
    auto& app = Start({"-game=" + QString::fromStdString(edition).toLower()});
    app.WaitFor("button_ok");

    EXPECT_THAT(app.Text("dialog_desc"), HasSubstr("Broken Package 8.a3"));
    EXPECT_THAT(app.Text("dialog_desc"), HasSubstr("and 1 more"));
    // Nothing of it lies below the room it is given, where only a scroll would bring it.
    const double written = app.Property("dialog_desc", "contentHeight").toDouble();
    const double shown = app.Property("dialog_desc", "height").toDouble();
    EXPECT_LE(written, shown);
    // The dialog makes room for it rather than setting it in type too small to read.
    EXPECT_GE(app.Property("dialog_desc", "shownPixelSize").toInt(), 16);
}

/// How closely two pictures of one size follow one pattern, from -1 for opposite to 1 for the same, however faint.
/// Each row counts from its own mean, so that streaks along the rows, as the dialog's brushed backdrop has, do not.
double Likeness(const QImage& one, const QImage& other) {
    double products = 0;
    double ones = 0;
    double others = 0;
    std::vector<double> first(one.width());
    std::vector<double> second(one.width());
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            first[x] = qGray(one.pixel(x, y));
            second[x] = qGray(other.pixel(x, y));
        }
        const double firstMean = std::reduce(first.begin(), first.end()) / one.width();
        const double secondMean = std::reduce(second.begin(), second.end()) / one.width();
        for (int x = 0; x < one.width(); ++x) {
            products += (first[x] - firstMean) * (second[x] - secondMean);
            ones += (first[x] - firstMean) * (first[x] - firstMean);
            others += (second[x] - secondMean) * (second[x] - secondMean);
        }
    }
    return products / std::sqrt(ones * others);
}

using VT3Dialog = TestSupport::WindowTestWith<const char*>;

// The two halves of the butterfly meet between the title and the text, the faint mirrored one behind a short text.
TEST_P(VT3Dialog, ShowsBothHalvesOfTheButterflyBesideALongText) {
    Installed.AddSampleGames();
    Installed.AddSetting("VT3", "SnowEE", GetParam());
    AddBrokenPackages(Installed, "VT3");
    auto& app = Start({"-game=vt3"});
    app.WaitFor("button_ok");
    const QRect first = app.WaitFor("btf1");
    const QRect mirrored = app.WaitFor("btf2");
    EXPECT_FALSE(mirrored.intersects(app.WaitFor("dialog_desc")));
    if (GetParam() != std::string("0"))
        app.WaitForProperty("dialogPicture", "pictured", true);
    // The lower wings, below the title: the mirrored one shows the lines of the first one.
    const auto lowerWing = [](QRect half) { return half.adjusted(0, half.height() / 2, 0, 0); };
    Driver::WaitUntil("the mirrored half to show", [&] {
        return Likeness(Desktop.Grab(lowerWing(first)).mirrored(true, false), Desktop.Grab(lowerWing(mirrored))) > 0.5;
    });
    EXPECT_NEAR(app.Property("btf2", "opacity").toDouble(), 0.4, 0.01);
    EXPECT_NEAR(app.Property("btf1", "opacity").toDouble(), 1, 0.01);
    app.Click("button_ok");
    app.WaitUntilGone("animGrid");
}

// Falling snow draws the resting dialog from a picture of it.
INSTANTIATE_TEST_SUITE_P(Snow, VT3Dialog, testing::Values("0", "3000"),
                         [](const testing::TestParamInfo<const char*>& snow) {
                             return std::string("SnowEE") + snow.param;
                         });

using Handovers = TestSupport::WindowTestWith<const char*>;

/// Watches every frame that the screen shows after `button` is clicked, from the first under the veil to the message
/// that ends the flow, and fails when the bare window shows between.
void KeepsTheVeilUpUntilTheMessage(Driver::RunningProgram& app, const Driver::Desktop& desktop, const QString& button) {
    const QRect window = app.WaitForWindow();
    const double bare = EdgeBrightness(desktop.Grab(window));

    app.Click(button);
    QElapsedTimer clock;
    clock.start();
    qint64 asked = 0;  // whether the message is up, which takes longer to ask than a frame to grab
    bool veiled = false;
    std::optional<qint64> uncovered;
    for (bool message = false; !message;) {
        ASSERT_LT(clock.elapsed(), 30000) << "the flow never ended";
        const bool dark = EdgeBrightness(desktop.Grab(window)) < bare * 0.8;
        veiled = veiled || dark;
        if (veiled && !dark && !uncovered)
            uncovered = clock.elapsed();
        if (clock.elapsed() >= asked + 100) {
            message = app.IsShown("button_ok");
            asked = clock.elapsed();
        }
    }
    EXPECT_TRUE(veiled);
    EXPECT_FALSE(uncovered) << "the bare window showed " << *uncovered << " ms after " << button.toStdString();
    app.Click("button_ok");
}

TEST_P(Handovers, KeepTheVeilUpFromTheCheckOfTheGameThroughTheInstallToItsMessage) {
    auto& app = StartOnSamples(GetParam());
    app.Click("ic > \"Clear Skies\"");
    KeepsTheVeilUpUntilTheMessage(app, Desktop, "button_pack");
}

// The game is checked, then its backups are looked for on a worker, and only then does the answer come.
TEST_P(Handovers, KeepTheVeilUpFromTheCheckOfTheGameToTheRestoresAnswer) {
    auto& app = StartOnSamples(GetParam());
    app.Click("ic > \"Clear Skies\"");  // lights the rows along the edge, which the veil then darkens
    KeepsTheVeilUpUntilTheMessage(app, Desktop, "button_restore");
}

INSTANTIATE_TEST_SUITE_P(Editions, Handovers, testing::Values("VT2", "VT3", "VT4", "VTOK", "VT5", "VTSM", "VT6"),
                         [](const testing::TestParamInfo<const char*>& edition) { return edition.param; });

INSTANTIATE_TEST_SUITE_P(Editions, LongMessages, testing::Values("VT2", "VT3", "VT4", "VTOK", "VT5", "VTSM", "VT6"),
                         [](const testing::TestParamInfo<const char*>& edition) { return edition.param; });

using LeftOutFiles = TestSupport::WindowTestWith<const char*>;

TEST_P(LeftOutFiles, AreNamedInGermanWithTheirReasons) {
    Installed.AddSampleGames();
    const std::string edition = GetParam();
    const std::filesystem::path folder = Installed.BaseDir() / ("ModifiedFiles" + edition);
    const std::pair<std::string, PackageBuilder> files[] = {
        {"Nur Texte.a3", PackageBuilder("").File("liesmich.txt", "Ins Spiel kopieren.")},
        {"Notizen.a3", PackageBuilder("").File("info.xml", "<Notes><Name>Meins</Name></Notes>")},
        {"Alte Form.a3", PackageBuilder("").File("info.xml", "<Info><Description>Alt</Description></Info>")},
        {"Kaputt.a3", PackageBuilder("").File("info.xml", "<PackageInfo><Name>Kaputt</Name>")},
    };
    for (const auto& [name, package] : files)
        Builders::WriteFile(folder / name, package.WrittenBy("zip -q ../out.bin " + package.Entries().at(0).Path));
    auto& app = Start({"-game=" + QString::fromStdString(edition).toLower(), "-language=de"});
    app.WaitFor("button_ok");

    const std::string shown = app.Text("dialog_desc");
    EXPECT_THAT(shown, HasSubstr("Kaputt.a3: die Paketbeschreibung ist kein gültiges XML"));
    EXPECT_THAT(shown, HasSubstr("Nur Texte.a3: es enthält keine Paketbeschreibung"));
    EXPECT_THAT(shown, HasSubstr("Notizen.a3: es enthält keine Paketbeschreibung"));
    EXPECT_THAT(shown, HasSubstr("Alte Form.a3: die Paketbeschreibung hat das alte Format"));
    EXPECT_LE(app.Property("dialog_desc", "contentHeight").toDouble(),
              app.Property("dialog_desc", "height").toDouble());
}

INSTANTIATE_TEST_SUITE_P(OldFormatEditions, LeftOutFiles, testing::Values("VT2", "VT3", "VTOK", "VT6"),
                         [](const testing::TestParamInfo<const char*>& edition) { return edition.param; });

}  // namespace
