// Takes a picture of the launcher and of each panel and dialog of each edition, on the sample games.
#include <iostream>
#include <map>

#include "Screenshots/Tours.h"

namespace {

using namespace Screenshots;

using KelvaneDataCore::GameType;

// The keys are the names accepted on the command line. A run without names takes them in the
// sorted order of the map, so vt6 comes before vtok and vtsm whatever the order here.
const std::map<std::string, std::function<void(const Album&)>> Tours{
    {"launcher", TourLauncher},
    {"vt2", [](const Album& album) { TourEdition(album, GameType::VT2); }},
    {"vt3", [](const Album& album) { TourEdition(album, GameType::VT3); }},
    {"vt4", [](const Album& album) { TourEdition(album, GameType::VT4); }},
    {"vt5", [](const Album& album) { TourEdition(album, GameType::VT5); }},
    {"vtok", [](const Album& album) { TourEdition(album, GameType::VTOK); }},
    {"vtsm", [](const Album& album) { TourEdition(album, GameType::VTSM); }},
    {"vt6", [](const Album& album) { TourEdition(album, GameType::VT6); }},
};

// Kept apart from Tours so that a run without names leaves the pickers out; they have to be asked
// for, as in vt5-pickers.
const std::map<std::string, GameType> PickerTours{
    {"vt2-pickers", GameType::VT2}, {"vt3-pickers", GameType::VT3},   {"vt4-pickers", GameType::VT4},
    {"vt5-pickers", GameType::VT5}, {"vtok-pickers", GameType::VTOK}, {"vtsm-pickers", GameType::VTSM},
    {"vt6-pickers", GameType::VT6},
};

}  // namespace

// The exit code is 2 without a folder, 1 when an exception ends the run and 0 when each tour asked
// for has finished.
int main(int argc, char** argv) try {
    if (argc < 2) {
        std::cerr << "Usage: Screenshots FOLDER [launcher|vt5|vt5-pickers|...]\n";
        return 2;
    }
    std::filesystem::create_directories(argv[1]);
    // With only a folder given, argc is 2 and the range is empty, which selects all of Tours
    // below.
    std::vector<std::string> windows(argv + 2, argv + argc);
    if (windows.empty()) {
        for (const auto& [window, tour] : Tours)
            windows.push_back(window);
    }
    for (const std::string& window : windows) {
        if (const auto pickers = PickerTours.find(window); pickers != PickerTours.end()) {
            TourPickers(Album(argv[1], window), pickers->second);
            continue;
        }
        // A name is looked up only when its turn comes. With "launcher foo" the launcher tour runs
        // in full before foo ends the run, and names after foo are not reached.
        const auto tour = Tours.find(window);
        if (tour == Tours.end())
            throw std::runtime_error("There is no tour of " + window);
        tour->second(Album(argv[1], window));
    }
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
