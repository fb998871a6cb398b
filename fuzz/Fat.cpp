// A game archive as an install reads it: the FAT, then entries out of the DAT, stored or compressed.
#include <ranges>

#include "KelvaneDataCore/Game/GameArchive.h"
#include "Support/Fuzzing.h"

using namespace KelvaneDataCore;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ByteView input(data, size);
    const GameProfile& profile = Fuzzing::Edition(input);
    const std::vector<ByteView> parts = Fuzzing::Parts(input, 2);
    const ArchiveFiles archive(Fuzzing::Scratch() / "Fat" / "patch.fat");
    Fuzzing::Write(archive.Fat, parts[0]);
    Fuzzing::Write(archive.Dat, parts[1]);
    Fuzzing::Refused(
        [&] {
            const GameArchive game = GameArchive::Current(archive, profile);
            for (const FatEntry& entry : game.Index().Entries() | std::views::take(64))
                Fuzzing::Refused([&] { game.Read(entry); }, archive.Dat);
        },
        archive.Fat);
    return 0;
}
