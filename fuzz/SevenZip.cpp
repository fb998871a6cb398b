// The headers of a 7z package, which the loader reads itself before it hands the archive on.
#include "KelvaneDataCore/Packages/Containers/SevenZipHeaders.h"
#include "Support/Fuzzing.h"

using namespace KelvaneDataCore;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path file = Fuzzing::Scratch() / "SevenZip" / "Fuzz.a5";
    Fuzzing::Write(file, ByteView(data, size));
    Fuzzing::Refused([&] { RequireModestCoders(PackageFileStream(file)); });
    return 0;
}
