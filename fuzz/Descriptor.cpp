// A package's descriptors, loaded from a packages folder as the program loads it, and then its replace rules run on an
// object file as an install runs them.
#include "Builders/ObjectBuilder.h"
#include "Builders/PackageBuilder.h"
#include "KelvaneDataCore/Packages/PackageLoader.h"
#include "KelvaneDataCore/Replace/ReplacerEngine.h"
#include "Support/Fuzzing.h"

using namespace KelvaneDataCore;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The game, the options and the object file are made on the first run and shared by all later
    // ones; only the package changes.
    static const Game game = Game::AtRoot(GameType::VT5, Fuzzing::Scratch() / "Descriptor" / "Game");
    static const PackageLoadOptions options{.BaseDir = Fuzzing::Scratch() / "Descriptor" / "Kelvane",
                                            .Secrets = Fuzzing::Secrets()};
    static const Bytes objectFile = Builders::ObjectFile(Builders::ManyObjects(8));

    const std::vector<ByteView> parts = Fuzzing::Parts(ByteView(data, size), 4);
    Builders::PackageBuilder package("Fuzz");
    for (std::size_t i = 0; const char* name : {"info.xml", "info_replace.xml", "info_binary.xml", "info_script.xml"}) {
        // An empty part leaves its descriptor out of the package. An input with a single cut, text
        // on both sides, gives info.xml and info_replace.xml and neither of the others.
        if (!parts[i].empty())
            package.File(name, Bytes(parts[i].begin(), parts[i].end()));
        ++i;
    }
    package.Write(options.BaseDir / game.Profile.PackagesFolder() / "Fuzz.a3");

    // Not wrapped in Refused, so an exception that leaves the loader for a bad descriptor counts
    // as a fault.
    PackageSet packages = LoadPackagesC(game, options);
    for (Package& loaded : packages.Packages) {
        loaded.Include = true;
        loaded.RollDice();
    }
    ReplacerEngine engine(packages);
    for (const Package& loaded : packages.Packages) {
        for (const PkgReplace& replace : loaded.Replaces) {
            // Every path gets the same object bytes, whatever file it names; a replace that
            // requires no file runs nothing.
            for (const std::string& gamePath : replace.RequiredFile)
                engine.ReplacePackage_ProccessOnFile(gamePath, objectFile);
        }
    }
    return 0;
}
