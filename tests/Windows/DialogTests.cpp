// What the dialog overlay of each edition shows of a long message.
#include "Builders/Files.h"
#include "Builders/PackageBuilder.h"
#include "Windows/WindowTest.h"

namespace {

using Builders::PackageBuilder;
using testing::HasSubstr;

using LongMessages = TestSupport::WindowTestWith<const char*>;

TEST_P(LongMessages, ShowEveryLineOfTheLoadFailuresAtOnce) {
    Installed.AddSampleGames();
    const std::string edition = GetParam();
    for (int number = 1; number <= 9; ++number) {
        Builders::WriteFile(
            Installed.BaseDir() / ("ModifiedFiles" + edition) / ("Broken Package " + std::to_string(number) + ".a3"),
            "no archive");
    }
    auto& app = Start({"-game=" + QString::fromStdString(edition).toLower()});
    app.WaitFor("button_ok");

    EXPECT_THAT(app.Text("dialog_desc"), HasSubstr("Broken Package 8.a3"));
    EXPECT_THAT(app.Text("dialog_desc"), HasSubstr("and 1 more"));
    // Nothing of it lies below the room it is given, where only a scroll would bring it.
    const double written = app.Property("dialog_desc", "contentHeight").toDouble();
    const double shown = app.Property("dialog_desc", "height").toDouble();
    EXPECT_LE(written, shown);
}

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
