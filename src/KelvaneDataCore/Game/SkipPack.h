#pragma once

#include <optional>
#include <string>
#include <vector>

#include "KelvaneDataCore/Game/ArchiveFiles.h"
#include "KelvaneDataCore/Game/FatIndex.h"

namespace KelvaneDataCore {

/// Identifies one prepacked blob and the version of its index.
struct SkipPackRecord {
    std::string Folder;
    std::string FileName;
    std::string Source;
    std::string Md5;

    bool operator==(const SkipPackRecord&) const = default;
};

/// An archive as it was right after its prepacked blobs, which lets the next install leave them where they are.
struct SkipPack {
    std::uint64_t DatLength = 0;
    std::vector<SkipPackRecord> Records;
    FatIndex Entries;

    /// The archive's skip cache, unless it is missing, damaged, longer than the DAT or holds a blob not in `wanted`.
    static std::optional<SkipPack> ReadIfValid(const ArchiveFiles& archive, const std::vector<SkipPackRecord>& wanted,
                                               const GameProfile& profile);

    /// What it describes has to be on the disk already.
    void Write(const ArchiveFiles& archive, const GameProfile& profile) const;
};

}  // namespace KelvaneDataCore
