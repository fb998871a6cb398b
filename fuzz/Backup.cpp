// An archive's backup and skip cache, as an install and a restore read them.
#include "KelvaneDataCore/Game/ArchiveBackup.h"
#include "KelvaneDataCore/Game/GameArchive.h"
#include "KelvaneDataCore/Game/SkipPack.h"
#include "Support/Fuzzing.h"

using namespace KelvaneDataCore;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ByteView input(data, size);
    const GameProfile& profile = Fuzzing::Edition(input);
    // Cut after Edition has taken its byte off the front, so that byte never lands in the backup.
    const std::vector<ByteView> parts = Fuzzing::Parts(input, 3);
    const ArchiveFiles archive(Fuzzing::Scratch() / "Backup" / "patch.fat");
    Fuzzing::Write(archive.Backup, parts[0]);
    Fuzzing::Write(archive.SkipPack, parts[1]);
    Fuzzing::Write(archive.Dat, parts[2]);
    // An empty index in the picked edition's form, so the FAT itself is not under test here.
    Fuzzing::Write(archive.Fat, FatIndex().Serialize(profile));

    Fuzzing::Refused([&] { ArchiveBackup::ReadOwn(archive, profile); }, archive.Backup);
    Fuzzing::Refused([&] { GameArchive::Shipped(archive, profile); }, archive.Backup);
    // Called outside Refused: an exception of any type, FormatError included, ends the run.
    SkipPack::ReadIfValid(archive, {{"Folder", "File", "Source", "0123"}}, profile);
    return 0;
}
