/*
 * Measures how long the picker takes to explain why a folder full of files shows none of them,
 * once for the name of an executable and once for a wildcard pattern. The files are created once,
 * and their names fit neither.
 */
#include <fstream>

#include "Builders/TempFolder.h"
#include "MarodaKelvane/PickerPaths.h"
#include "Support/Bench.h"

namespace {

constexpr int FileCount = 5000;
constexpr int Runs = 10;
// What the window may spend on it between two frames at 60 Hz.
constexpr double LimitInMilliseconds = 16.7;

const Bench::Benchmark EmptyFolderReason("Picker: why a folder of 5,000 files shows nothing", [] {
    const Builders::TempFolder folder;
    for (int number = 0; number < FileCount; ++number)
        std::ofstream(folder.Path() / ("Preset " + std::to_string(number) + ".a3p")) << "<KelvanePreset/>";
    const QUrl shown = QUrl::fromLocalFile(QString::fromStdString(folder.Path().string()));
    // Returns the work to be timed. The pattern is copied into it, since the parameter ends with
    // this call.
    const auto why = [&](const QString& pattern) {
        return [&, pattern] { MarodaKelvane::PickerPaths::WhyEmpty(shown, false, pattern, false, "", ""); };
    };
    // An empty answer would mean that the folder does show something, and the timings would then
    // measure another case.
    Bench::Require(!MarodaKelvane::PickerPaths::WhyEmpty(shown, false, "Vantrel6.exe", false, "", "").isEmpty(),
                   "the folder shows nothing");
    Bench::Limit("none of them is the game's executable", Bench::Seconds(Runs, why("Vantrel6.exe")) * 1000,
                 LimitInMilliseconds, "ms");
    Bench::Limit("none of them fits the pattern", Bench::Seconds(Runs, why("*.bin")) * 1000, LimitInMilliseconds, "ms");
});

}  // namespace
