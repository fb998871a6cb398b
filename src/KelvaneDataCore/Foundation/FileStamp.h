#pragma once

#include <filesystem>
#include <optional>

namespace KelvaneDataCore {

/// Tells whether a file is still the one that was read: not deleted, replaced or written to since.
struct FileStamp {
    /// Nothing for a file that is not there.
    static std::optional<FileStamp> Of(const std::filesystem::path& path);

    std::uint64_t Device = 0;
    std::uint64_t Inode = 0;
    std::uint64_t Size = 0;
    std::int64_t ModifiedNanoseconds = 0;

    bool operator==(const FileStamp&) const = default;
};

}  // namespace KelvaneDataCore
