// A replace descriptor given as a tape program, run as the loader runs it, and its output read as binary replace info.
// The step limit is the loader's divided by a thousand: nearly every input soon loops, and at the loader's limit the
// fuzzer would spend its time counting steps rather than trying programs.
#include "KelvaneDataCore/Formats/Brainfuck.h"
#include "KelvaneDataCore/Packages/Descriptors/BinaryReplaceInfo.h"
#include "Support/Fuzzing.h"

using namespace KelvaneDataCore;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const PackageSecrets& secrets = Fuzzing::Secrets();
    static const Brainfuck::Limits limits{.Steps = Brainfuck::Limits().Steps / 1000};
    Fuzzing::Refused(
        [&] { BinaryInfoReplaceDeserialize(Brainfuck::DecodeBinary(ByteView(data, size), limits), secrets); });
    return 0;
}
