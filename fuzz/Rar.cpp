// The headers of a RAR package, which the loader reads itself before it hands the archive on.
#include "KelvaneDataCore/Packages/Containers/RarHeaders.h"
#include "Support/Fuzzing.h"

using namespace KelvaneDataCore;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path file = Fuzzing::Scratch() / "Rar" / "Fuzz.a4";
    Fuzzing::Write(file, ByteView(data, size));
    Fuzzing::Refused([&] { RarHeaders::Read(PackageFileStream(file)); });
    return 0;
}
