#include <chrono>

#include "Driver/Installation.h"
#include "Driver/RunningProgram.h"
#include "Driver/Waiting.h"
#include "Support/Bench.h"
#include "Support/Yardsticks.h"

namespace {

using Driver::RunningProgram;
namespace fs = std::filesystem;

constexpr int Runs = 3;

struct Install {
    double Work = 0;   ///< from the opening of the install's loading dialog until the work has ended
    double Whole = 0;  ///< from the click until the player is told that it is in the game
};

double Since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// Installs the selection through the pack button. The loading dialog's cancel button shows while the install runs,
/// and the dialog turns its buttons off as soon as the install has ended, before it fades out.
Install InstallThroughTheWindow(RunningProgram& kelvane) {
    const auto clicked = std::chrono::steady_clock::now();
    kelvane.Click("button_pack");
    Driver::WaitUntil("the install to begin", [&] { return kelvane.IsShown("button_cancel"); });
    const auto begun = std::chrono::steady_clock::now();
    Driver::WaitUntil("the install to end", [&] { return !kelvane.Property("button_cancel", "enabled").toBool(); });
    Install install{.Work = Since(begun)};
    Driver::WaitUntil("the install to be told", [&] { return kelvane.IsShown("button_ok"); });
    install.Whole = Since(clicked);
    Bench::Require(kelvane.Text("dialog_desc").find("The selected packages are in the game") != std::string::npos,
                   "the install to succeed");
    kelvane.Click("button_ok");
    kelvane.WaitUntilGone("animGrid");
    return install;
}

void Restore(RunningProgram& kelvane) {
    kelvane.Click("button_restore");
    kelvane.Click("button_ok");  // yes, restore
    kelvane.WaitFor("button_ok");
    kelvane.Click("button_ok");  // restored
    kelvane.WaitUntilGone("animGrid");
}

/// The install of the engine's figures as the player gets it: through the VT5 window, which draws its loading dialog
/// meanwhile, and with the log written where the program writes it.
const Bench::Benchmark WindowInstall("Windows: VT5 install", [] {
    const Driver::Installation installed;
    installed.AddSampleGames();
    const fs::path package = installed.BaseDir() / "ModifiedFilesVT5/Twenty Thousand Files.a3";
    Bench::ManyFiles::Write(package, "Twenty Thousand Files");
    const Driver::Desktop desktop;
    RunningProgram kelvane(desktop, installed.Program(), {"-game=vt5"});
    kelvane.WaitFor("ic");
    kelvane.WaitUntilGone("animGrid");
    kelvane.Click("search_input");
    kelvane.Type("Twenty Thousand");
    kelvane.Click("ic > \"Twenty Thousand Files\"");

    Install best{std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
    for (int run = 0; run < Runs; ++run) {
        const Install install = InstallThroughTheWindow(kelvane);
        best = {std::min(best.Work, install.Work), std::min(best.Whole, install.Whole)};
        Restore(kelvane);
    }
    const std::string what = "1 GiB in 20,000 deflated files through the window";
    const fs::path scratch = installed.GamesFolder();
    Bench::Compare(what, best.Work, "bsdtar -xOf", Bench::SecondsToCopy("bsdtar -xOf", package, scratch, Runs), 0.25);
    Bench::Compare(what, best.Work, "writing them into a new file",
                   Bench::SecondsToWrite(Bench::ManyFiles::Unpacked(), scratch, Runs), 1.5);
    // The game check and the install each keep their loading dialog a second at least, and each fades out.
    Bench::Tell("from the click until the player is told", best.Whole * 1000, "ms", "the dialogs' own times included");
});

}  // namespace
