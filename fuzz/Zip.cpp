// A zip package as the loader and the install read it: the directory, the headers of every entry, then every entry,
// whole and streamed.
#include "KelvaneDataCore/Formats/ZipReader.h"
#include "Support/Fuzzing.h"

using namespace KelvaneDataCore;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path file = Fuzzing::Scratch() / "Zip" / "Fuzz.a3";
    Fuzzing::Write(file, ByteView(data, size));
    Fuzzing::Refused(
        [&] {
            const ZipReader reader(file);
            for (const ZipEntry& entry : reader.Entries()) {
                Fuzzing::Refused([&] { reader.RequireModestMemory(entry); }, file);
                std::optional<Bytes> whole;
                Fuzzing::Refused([&] { whole = reader.Read(entry, 1 << 20); }, file);
                std::optional<Bytes> streamed;
                Fuzzing::Refused([&] { streamed = reader.Open(entry)->ReadToEnd(1 << 20); }, file);
                if (whole && streamed && whole != streamed)
                    throw std::logic_error(entry.FullName + " reads differently whole and streamed.");
            }
        },
        file);
    return 0;
}
