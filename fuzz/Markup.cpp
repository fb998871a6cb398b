// The bracket markup of a package's description, turned into the HTML that the window lays out.
#include "KelvaneData/Description/BbCodeProcessor.h"
#include "Support/Fuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const KelvaneData::BbCodeProcessor processor("#ff2020");
    processor.Format(QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    return 0;
}
