// The index of an edition's saves archive, as the saves panel reads it. The lines after the index name the other
// entries of the archive.
#include <set>

#include "KelvaneData/Saves/SavesArchive.h"
#include "KelvaneDataCore/Formats/ZipWriter.h"
#include "KelvaneDataCore/Foundation/Text.h"
#include "Support/Fuzzing.h"

using namespace KelvaneDataCore;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ByteView input(data, size);
    const GameProfile& profile = Fuzzing::Edition(input);
    const std::vector<ByteView> parts = Fuzzing::Parts(input, 2);
    const std::filesystem::path baseDir = Fuzzing::Scratch() / "SavesIndex";
    std::filesystem::create_directories(baseDir);

    ZipWriter archive(baseDir / profile.SavesArchiveName());
    archive.Add("saves.xml", Bytes(parts[0].begin(), parts[0].end()), {.LastWriteTime = 0, .Compress = false});
    const std::vector<std::string> lines = Split(std::string(AsText(parts[1])), '\n');
    for (const std::string& name : std::set<std::string>(lines.begin(), lines.end())) {
        try {
            if (!name.empty() && name != "saves.xml")
                archive.Add(name, Bytes(name.begin(), name.end()), {.LastWriteTime = 0, .Compress = false});
        } catch (const std::runtime_error&) {
            // A name that the writer refuses, as it would one that our own saves never have, stays out.
        }
    }
    Fuzzing::Refused([&] { archive.Commit(); });

    std::vector<KelvaneData::SavesEntry> saves;
    Fuzzing::Refused([&] { KelvaneData::SavesArchive(baseDir, profile.Type).Read(saves); }, profile.SavesArchiveName());
    return 0;
}
