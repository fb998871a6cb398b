// A replace descriptor given as a tape program, run as the loader runs it, and its output read as binary replace info.
#include "KelvaneDataCore/Formats/Brainfuck.h"
#include "KelvaneDataCore/Packages/Descriptors/BinaryReplaceInfo.h"
#include "Support/Fuzzing.h"

using namespace KelvaneDataCore;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const PackageSecrets& secrets = Fuzzing::Secrets();
    Fuzzing::Refused([&] { BinaryInfoReplaceDeserialize(Brainfuck::DecodeBinary(ByteView(data, size)), secrets); });
    return 0;
}
