// The XML reader behind every descriptor, preset, settings file and index. What it reads must write and read again.
#include "KelvaneDataCore/Foundation/KVXDocument.h"
#include "Support/Fuzzing.h"

using namespace KelvaneDataCore;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = AsText(ByteView(data, size));
    Fuzzing::Refused([&] {
        const KVXDocument document = KVXDocument::Parse(text, "fuzz.xml", KVXDocument::Annotations::Drop);
        KVXDocument::Parse(document.ToString(), "written");
    });
    return 0;
}
