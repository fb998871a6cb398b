// What the dialog overlay of each edition shows of a long message.
#include "Builders/Files.h"
#include "Windows/WindowTest.h"

namespace {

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

}  // namespace
