#pragma once

#include <string>
#include <utility>
#include <vector>

#include "KelvaneDataCore/Foundation/Bytes.h"

namespace Builders {

/// A file of a zip written by hand around data that another program packed, as the method names that packing.
struct RawZipEntry {
    std::string Name;
    std::uint16_t Method = 0;
    KelvaneDataCore::Bytes Data;     ///< as it lies in the archive
    KelvaneDataCore::Bytes Content;  ///< what it unpacks to, which gives its size and checksum
};

/// A zip of those files in that order, with nothing in their headers besides what the format demands.
KelvaneDataCore::Bytes ZipOf(const std::vector<RawZipEntry>& entries);

/// As a self-extractor is made: a program glued in front of the zip archive, whose offsets are left as they were.
KelvaneDataCore::Bytes WithStub(const KelvaneDataCore::Bytes& zip);

/// The zip archive, which has no comment, with another archive in its comment, whose end record is then the last in
/// the file.
KelvaneDataCore::Bytes WithArchiveInComment(KelvaneDataCore::Bytes zip);

/// The ZIP64 archive as some writers leave it: every field of its old end record at its highest value.
KelvaneDataCore::Bytes WithEndRecordLeftOpen(KelvaneDataCore::Bytes zip);

/// The command by which Python's zipfile writes "../out.bin" for PackageBuilder::WrittenBy: each file of the package
/// under the name given with it, which it stores as it stands, "./" and all.
std::string ZippedByPythonAs(const std::vector<std::pair<std::string, std::string>>& namesAndFiles);

}  // namespace Builders
