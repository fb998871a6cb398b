// A binary replace descriptor as it is stored, cipher and checksums and all.
#include "KelvaneDataCore/Packages/Descriptors/BinaryReplaceInfo.h"
#include "Support/Fuzzing.h"

using namespace KelvaneDataCore;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const PackageSecrets& secrets = Fuzzing::Secrets();
    Fuzzing::Refused([&] { BinaryInfoReplaceDeserialize(ByteView(data, size), secrets); });
    return 0;
}
