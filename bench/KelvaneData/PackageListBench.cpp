/*
 * Measures how quickly the package list answers a click and two kinds of search when it holds
 * thousands of packages. A session is filled with generated packages and started once, and the
 * three timings then share it. Each result is the best of its runs and is held to the same limit.
 */
#include "ControllerDriver/Session.h"
#include "Support/Bench.h"

using namespace Builders;
using namespace ControllerDriver;

namespace {

constexpr int PackageCount = 2000;
constexpr int FilesPerPackage = 50;
constexpr int Runs = 10;
constexpr double LimitInMilliseconds = 50;

/// Every second one is selected.
PackageBuilder NumberedPackage(int number) {
    const std::string name = "Package " + std::to_string(number);
    std::string description;
    for (int line = 0; line < 30; ++line)
        description += "A line about what " + name + " does to the game.\n";
    // All pairs copy one small source file to different targets, which gives a package 50 files
    // while its archive holds just one. The package's name in each target keeps packages from
    // claiming each other's files, and so from conflicting.
    std::string pairs;
    for (int file = 0; file < FilesPerPackage; ++file)
        pairs += "<Pair><Source>file</Source><Target>" + name + "/" + std::to_string(file) + ".xml</Target></Pair>";
    return PackageBuilder(name)
        .Info("<Description>" + description + "</Description><Pairs>" + pairs + "</Pairs><Category>" +
              std::to_string(1 + number % 10) + "</Category><DefaultInclude>" + (number % 2 ? "true" : "false") +
              R"(</DefaultInclude><Options><Option ID="0" name="Size"><option name="Small" value="1"/>
                 <option name="Large" value="2"/></Option></Options>)")
        .File("file", "content");
}

const Bench::Benchmark PackageListSpeed("Package list: 2,000 packages of 50 files, half of them selected", [] {
    int argumentCount = 0;
    const QCoreApplication application(argumentCount, nullptr);
    Session session;
    for (int number = 0; number < PackageCount; ++number)
        session.AddPackage(std::to_string(number) + ".a3", NumberedPackage(number));
    session.Start();
    // The list has rows besides those of the packages, hence more rows than packages.
    Bench::Require(session.Rows().size() > PackageCount && !session.Main->List.IsConflicting(),
                   "every package is listed");

    const auto report = [](std::string_view what, double seconds) {
        Bench::Limit(what, seconds * 1000, LimitInMilliseconds, "ms");
    };
    // The text is captured by copy, because the parameter is gone by the time the returned closure
    // runs.
    const auto type = [&](const char* text) { return [&, text] { session.Main->List.SearchPackages(text); }; };
    report("a click: check, save, row update", Bench::Seconds(Runs, [&] { session.Click("Package 1000"); }));
    // Each run starts from an empty search, typed outside the measured time; a repeated search for
    // the same text might have nothing to update.
    report("a search key that lists every package", Bench::Seconds(Runs, type("pac"), type("")));
    // The preparation types all but the last character, so the time is that of one further key.
    report("a search key that reads every description", Bench::Seconds(Runs, type("game. a*"), type("game. a")));
});

}  // namespace
