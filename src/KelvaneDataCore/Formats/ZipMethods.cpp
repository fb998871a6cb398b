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

using Opener = std::unique_ptr<InputStream> (*)(PackageFileStream, const ZipEntry&);
constexpr std::array<std::pair<std::uint16_t, Opener>, 5> OtherReadMethods{{
    {12, OpenBzip2},
    {14, OpenLzma},
    {93, OpenZstd},
    {95, OpenXz},
    {98, OpenPpmd},
}};

}  // namespace

std::string ZipMethodName(std::uint16_t method) {
    const auto* known = std::ranges::find(MethodNames, method, &std::pair<std::uint16_t, const char*>::first);
    return known != MethodNames.end() ? known->second : std::to_string(method);
}

bool IsOtherReadMethod(std::uint16_t method) {
    return std::ranges::find(OtherReadMethods, method, &std::pair<std::uint16_t, Opener>::first) !=
           OtherReadMethods.end();
}

std::unique_ptr<InputStream> OpenOtherMethod(PackageFileStream data, const ZipEntry& entry) {
    const auto* method = std::ranges::find(OtherReadMethods, entry.Method, &std::pair<std::uint16_t, Opener>::first);
    if (method == OtherReadMethods.end())
        throw std::logic_error(ZipMethodName(entry.Method) + " is not read here.");
    return method->second(std::move(data), entry);
}

}  // namespace KelvaneDataCore
