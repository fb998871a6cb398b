#include "KelvaneDataCore/Formats/ZipMethods.h"

#include <algorithm>
#include <array>
#include <utility>

#include "KelvaneDataCore/Formats/ZipDecoders.h"
#include "KelvaneDataCore/Formats/ZipReader.h"
#include "KelvaneDataCore/Foundation/Errors.h"

namespace KelvaneDataCore {
namespace {

constexpr std::array<std::pair<std::uint16_t, const char*>, 20> MethodNames{{
    {0, "Store"},  {1, "Shrink"},  {2, "Reduce"},     {3, "Reduce"},    {4, "Reduce"},
    {5, "Reduce"}, {6, "Implode"}, {8, "Deflate"},    {9, "Deflate64"}, {10, "PKWARE DCL Implode"},
    {12, "BZip2"}, {14, "LZMA"},   {18, "IBM TERSE"}, {19, "IBM LZ77"}, {93, "Zstandard"},
    {94, "MP3"},   {95, "XZ"},     {96, "JPEG"},      {97, "WavPack"},  {98, "PPMd"},
}};

struct OtherMethod {
    std::uint16_t Method;
    std::unique_ptr<InputStream> (*Open)(PackageFileStream, const ZipEntry&);
    /// Null for one that takes little memory whatever it is told, or that is cut down to what one file is given.
    void (*Weigh)(const PackageFileStream&, const ZipEntry&);
};

constexpr std::array<OtherMethod, 5> OtherReadMethods{{
    {12, OpenBzip2, nullptr},
    {14, OpenLzma, nullptr},
    {93, OpenZstd, [](const PackageFileStream& data, const ZipEntry&) { WeighZstd(data); }},
    {95, OpenXz, [](const PackageFileStream& data, const ZipEntry&) { WeighXz(data); }},
    {98, OpenPpmd, [](const PackageFileStream& data, const ZipEntry&) { WeighPpmd(data); }},
}};

const OtherMethod* Find(std::uint16_t method) {
    const auto* found = std::ranges::find(OtherReadMethods, method, &OtherMethod::Method);
    return found == OtherReadMethods.end() ? nullptr : found;
}

}  // namespace

std::string ZipMethodName(std::uint16_t method) {
    const auto* known = std::ranges::find(MethodNames, method, &std::pair<std::uint16_t, const char*>::first);
    return known != MethodNames.end() ? known->second : std::to_string(method);
}

bool IsOtherReadMethod(std::uint16_t method) {
    return Find(method) != nullptr;
}

std::unique_ptr<InputStream> OpenOtherMethod(PackageFileStream data, const ZipEntry& entry) {
    const OtherMethod* method = Find(entry.Method);
    if (!method)
        throw std::logic_error(ZipMethodName(entry.Method) + " is not read here.");
    return method->Open(std::move(data), entry);
}

void WeighOtherMethod(const PackageFileStream& data, const ZipEntry& entry) {
    const OtherMethod* method = Find(entry.Method);
    if (!method)
        throw std::logic_error(ZipMethodName(entry.Method) + " is not read here.");
    if (method->Weigh)
        method->Weigh(data, entry);
}

}  // namespace KelvaneDataCore
