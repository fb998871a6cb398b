#include "Windows/WindowTest.h"

using Startup = TestSupport::WindowTest;

TEST_F(Startup, AnIncompleteInstallationIsNamedAndOpensNothing) {
    std::filesystem::remove(Installed.BaseDir() / "bin/Kelvane.bin");
    auto& app = Start();
    EXPECT_EQ(app.WaitForExit(), 0);
    EXPECT_EQ(app.Log(), "Main data file doesn't exist!\n");
}
