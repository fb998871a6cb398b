// A mod pack in a packages folder, as the loader lists what it carries; then each package in it is opened.
#include "KelvaneDataCore/Packages/ModPack.h"

#include "KelvaneDataCore/Packages/PackageArchive.h"
#include "Support/Fuzzing.h"

using namespace KelvaneDataCore;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ByteView input(data, size);
    const GameProfile& profile = Fuzzing::Edition(input);
    const std::filesystem::path file =
        Fuzzing::Scratch() / "ModPack" / (profile.ModPackPrefix() + "Fuzz" + std::string(ModPackExtension));
    Fuzzing::Write(file, input);

    PackageSources sources;
    ParseModPack(file, profile, &sources);
    for (const PackageLoadData& package : sources.Files)
        Fuzzing::Refused([&] { PackageArchive::LoadArchive(package, Fuzzing::Scratch(), Fuzzing::Secrets()); });
    return 0;
}
