#pragma once

#include "KelvaneDataCore/Foundation/Bytes.h"

namespace Builders {

/// As a self-extractor is made: a program glued in front of the zip archive, whose offsets are left as they were.
KelvaneDataCore::Bytes WithStub(const KelvaneDataCore::Bytes& zip);

/// The zip archive, which has no comment, with another archive in its comment, whose end record is then the last in
/// the file.
KelvaneDataCore::Bytes WithArchiveInComment(KelvaneDataCore::Bytes zip);

/// The ZIP64 archive as some writers leave it: every field of its old end record at its highest value.
KelvaneDataCore::Bytes WithEndRecordLeftOpen(KelvaneDataCore::Bytes zip);

}  // namespace Builders
