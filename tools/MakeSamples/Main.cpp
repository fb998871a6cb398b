// Makes the seven sample games and prepares a base folder for them.
#include <iostream>

#include "SampleGames/SamplePackages.h"

using namespace KelvaneDataCore;
namespace fs = std::filesystem;

// Returns 2 for a wrong call and 1, with the message on the error stream, for any standard
// exception, so that a caller can tell failure by the exit code.
int main(int argc, char** argv) try {
    if (argc != 3) {
        std::cerr << "Usage: MakeSamples BASE_FOLDER GAMES_FOLDER\n";
        return 2;
    }
    const fs::path baseDir = fs::absolute(argv[1]);
    const fs::path gamesFolder = fs::absolute(argv[2]);
    // A missing or empty folder passes. The check comes before anything is written, so samples
    // never mix with files already there.
    if (fs::exists(gamesFolder) && !fs::is_empty(gamesFolder))
        throw std::runtime_error(gamesFolder.string() + " is not empty.");

    for (const GameProfile& profile : GameProfile::All()) {
        const auto setup = SampleGames::SampleSetup::Make(profile.Type, baseDir, gamesFolder);
        SampleGames::WriteSamplePackages(setup);
        setup.WriteSettings("detect");
        std::cout << profile.EditionTag << ": " << setup.Game.Root().string() << '\n';
    }
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
