#include "Builders/DataFile.h"
#include "Builders/Files.h"
#include "Windows/WindowTest.h"

namespace {

using testing::HasSubstr;

class CrashReport : public TestSupport::WindowTest {
protected:
    /// Clicks a tile whose instance lock cannot be made, and returns with the crash report's window in its place.
    Driver::RunningProgram& Crash() {
        std::filesystem::create_directory(Desktop.Home() / "VT5KelvaneInstance.lock");
        auto& app = Start();
        app.Click("btnVT5");
        EXPECT_EQ(app.WaitForExit(), 0);
        app.WaitFor("exceptionWnd > errDetails");
        return app;
    }

    std::filesystem::path DailyLog() const {
        for (const auto& file : std::filesystem::directory_iterator(Installed.BaseDir() / "logs")) {
            if (file.path().filename() != "exception.log")
                return file;
        }
        return {};
    }
};

TEST_F(CrashReport, FollowsAnUnhandledErrorAndWithoutASiteNamesTheLog) {
    Builders::WriteDataFile(Installed.BaseDir());
    auto& app = Crash();

    EXPECT_EQ(app.Text("appName"), "Vantrel Kelvane - Report problem");
    EXPECT_THAT(app.Text("errDetails"), HasSubstr("VT5KelvaneInstance.lock"));
    EXPECT_THAT(Builders::ReadText(DailyLog()), HasSubstr(app.Text("errDetails")));
    EXPECT_THAT(app.Text("appDesc"), HasSubstr(DailyLog().string()));
    for (const char* element : {"buttonExcep1", "syncBtn", "btnVT5"})
        EXPECT_FALSE(app.IsShown(element)) << element;
}

TEST_F(CrashReport, OpensEvenWithADamagedDataFile) {
    Builders::WriteFile(Installed.BaseDir() / "bin/Kelvane.bin", std::string_view("damaged"));
    auto& app = Start({"-exception"});
    app.Click("buttonExcep2");
    EXPECT_EQ(app.WaitForExit(), 0);
}

}  // namespace
