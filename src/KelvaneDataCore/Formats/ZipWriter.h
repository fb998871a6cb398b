#pragma once

#include <ctime>
#include <deque>

#include "KelvaneDataCore/Formats/ZipHandle.h"

namespace KelvaneDataCore {

struct ZipEntryOptions {
    std::optional<std::time_t> LastWriteTime;  ///< now, when not given
    bool Compress = true;
};

/// Writes a ZIP archive. `target` changes only with Commit, and then all at once.
class ZipWriter {
public:
    /// An archive without entries.
    explicit ZipWriter(const std::filesystem::path& target);
    /// An archive that starts with the entries of `original`, which may be the target itself.
    ZipWriter(const std::filesystem::path& target, const PackageFileStream& original);

    /// Replaces an entry of the same name.
    void Add(const std::string& name, Bytes content, const ZipEntryOptions& options = {});
    /// As Add, for a file that is not read before Commit.
    void AddFile(const std::string& name, const std::filesystem::path& file, const ZipEntryOptions& options = {});
    /// An entry that is not there counts as removed.
    void Remove(const std::string& name);

    void Commit();

private:
    FileReplacement m_output;
    std::deque<Bytes> m_contents;
    ZipHandle m_handle;
};

}  // namespace KelvaneDataCore
