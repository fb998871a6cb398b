#include "Builders/ZipForms.h"

#include <algorithm>
#include <cstring>

#include "Builders/Files.h"
#include "Builders/PackageBuilder.h"

using namespace KelvaneDataCore;

namespace Builders {
namespace {

/// The end record of an archive without a comment.
ByteSpan EndRecord(Bytes& zip) {
    return ByteSpan(zip).last(22);
}

}  // namespace

Bytes WithStub(const Bytes& zip) {
    Bytes stub = Noise(5000, 7);
    stub.insert(stub.end(), zip.begin(), zip.end());
    return stub;
}

Bytes WithArchiveInComment(Bytes zip) {
    const Bytes other = PackageBuilder("").File("other.txt", "other").WrittenBy("zip -q ../out.bin other.txt");
    const auto size = static_cast<std::uint16_t>(other.size());
    std::memcpy(EndRecord(zip).subspan(20).data(), &size, sizeof size);
    zip.insert(zip.end(), other.begin(), other.end());
    return zip;
}

Bytes WithEndRecordLeftOpen(Bytes zip) {
    std::ranges::fill(EndRecord(zip).subspan(4, 16), 0xFF);
    return zip;
}

}  // namespace Builders
