#include "Windows/WindowTest.h"

using Startup = TestSupport::WindowTest;
using testing::HasSubstr;
using testing::Not;

TEST_F(Startup, AnIncompleteInstallationIsNamedAndOpensNothing) {
    std::filesystem::remove(Installed.BaseDir() / "bin/Kelvane.bin");
    auto& app = Start();
    EXPECT_EQ(app.WaitForExit(), 0);
    EXPECT_EQ(app.Log(), "Main data file doesn't exist!\n");
}

TEST_F(Startup, AnUnknownGameOpensNothing) {
    for (const char* option : {"-game=VT5", "-game=vt7"}) {
        auto& app = Start({option});
        EXPECT_EQ(app.WaitForExit(), 0);
        EXPECT_THAT(app.Log(),
                    HasSubstr("Current version: 20240330-1400, Codename: \"I don't need you, you need me\""));
        EXPECT_THAT(app.Log(), Not(HasSubstr("launching")));
    }
}
