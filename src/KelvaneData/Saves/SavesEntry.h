#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace KelvaneData {

struct StoredFile {
    std::string Name;        ///< in the game's saves folder
    std::int64_t Time = 0;   ///< of its last write, in ticks
    std::uint64_t Size = 0;  ///< in bytes
    std::string ID;          ///< the name of the archive entry that holds it
};

/// A named copy of the files that the game's saves folder held at one moment.
struct SavesEntry {
    std::string Name;
    std::int64_t Index = 0;  ///< its key: the time it was stored, in ticks
    std::vector<StoredFile> Files;
};

}  // namespace KelvaneData
