#pragma once

#include <memory>
#include <string>

#include "KelvaneDataCore/Foundation/PackageFileStream.h"

namespace KelvaneDataCore {

struct ZipEntry;

/// The name of a zip compression method as the programs that write it call it, or its number as text for one that
/// the zip format does not define.
std::string ZipMethodName(std::uint16_t method);

/// True for the methods besides stored and deflated that other libraries read for us: BZip2, LZMA, Zstandard, XZ, PPMd.
bool IsOtherReadMethod(std::uint16_t method);

/// The content of such an entry, decompressed from `data`, its compressed bytes, within a bounded memory (see
/// ZipDecoders.h). Damage is a FormatError; neither the size nor the checksum is tested here.
std::unique_ptr<InputStream> OpenOtherMethod(PackageFileStream data, const ZipEntry& entry);

/// Weighs what unpacking such an entry will ask for, from the headers in `data` (see ZipDecoders.h).
void WeighOtherMethod(const PackageFileStream& data, const ZipEntry& entry);

}  // namespace KelvaneDataCore
