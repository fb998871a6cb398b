// config.xml in the program's data file, as the controller reads its settings from it.
#include "KelvaneData/Settings/Configuration.h"
#include "KelvaneDataCore/Formats/ZipWriter.h"
#include "KelvaneDataCore/Foundation/Helpers.h"
#include "Support/Fuzzing.h"

using namespace KelvaneDataCore;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path baseDir = Fuzzing::Scratch() / "Config";
    std::filesystem::create_directories(baseDir / BinFolder);
    ZipWriter archive(baseDir / BinFolder / DataFileName);
    archive.Add("config.xml", Bytes(data, data + size), {.LastWriteTime = 0, .Compress = false});
    archive.Commit();

    const KelvaneData::DataFile dataFile(baseDir);
    // The data file is named for a section that config.xml lacks as a whole.
    const std::initializer_list<std::filesystem::path> named{"config.xml", DataFileName};
    Fuzzing::Refused([&] { KelvaneData::LoadSites(dataFile); }, named);
    Fuzzing::Refused([&] { KelvaneData::LoadMultithreadSettings(dataFile, 16); }, named);
    Fuzzing::Refused([&] { KelvaneData::LoadPackageSecrets(dataFile); }, named);
    return 0;
}
