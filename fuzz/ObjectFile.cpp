// A game's object file, as the editors and the replace rules read it. What was read must write and read back the same.
#include "KelvaneDataCore/Formats/BinaryObjectFile.h"
#include "Support/Fuzzing.h"

using namespace KelvaneDataCore;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzzing::Refused([&] {
        const BinaryObjectFile file = BinaryObjectFile::Deserialize(ByteView(data, size));
        file.Root.Export();
        if (!(BinaryObjectFile::Deserialize(file.Serialize()).Root == file.Root))
            throw std::logic_error("An object file does not read back as it was written.");
    });
    return 0;
}
