// Takes a picture of the launcher and of each panel and dialog of each edition, on the sample games.
#include <iostream>

#include "Screenshots/Tours.h"

namespace {

using namespace Screenshots;

const std::vector<std::string> Windows{"launcher", "vt5"};

}  // namespace

int main(int argc, char** argv) try {
    if (argc < 2) {
        std::cerr << "Usage: Screenshots FOLDER [launcher|vt5|...]...\n";
        return 2;
    }
    std::filesystem::create_directories(argv[1]);
    for (const std::string& window : argc > 2 ? std::vector<std::string>(argv + 2, argv + argc) : Windows) {
        const Album album(argv[1], window);
        if (window == "launcher")
            TourLauncher(album);
        else if (const auto edition = KelvaneDataCore::GameTypeFromString(window))
            TourEdition(album, *edition);
        else
            throw std::runtime_error("No window is called " + window + ".");
    }
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
