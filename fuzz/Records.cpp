// The records that an install leaves in the game folder: its state, the installed packages and the files it touched
// outside the archives, as the next start and the next restore read them.
#include "KelvaneDataCore/Game/ExternalFiles.h"
#include "KelvaneDataCore/Game/InstallState.h"
#include "KelvaneDataCore/Packages/InstalledPackages.h"
#include "Support/Fuzzing.h"

using namespace KelvaneDataCore;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ByteView input(data, size);
    const GameProfile& profile = Fuzzing::Edition(input);
    const std::vector<ByteView> parts = Fuzzing::Parts(input, 3);
    const Game game = Game::AtRoot(profile.Type, Fuzzing::Scratch() / "Records");
    Fuzzing::Write(game.Root() / InstallStateFileName, parts[0]);
    Fuzzing::Write(game.DataFolder() / "KelvaneInstalled.bin", parts[1]);
    Fuzzing::Write(game.Root() / ExternalFiles::FileName, parts[2]);

    Fuzzing::Refused([&] { ReadInstallState(game.Root()); }, InstallStateFileName);
    Fuzzing::Refused([&] { InstalledPackages::Read(game); }, "KelvaneInstalled.bin");
    Fuzzing::Refused([&] { ExternalFiles::Read(game); }, ExternalFiles::FileName);
    return 0;
}
