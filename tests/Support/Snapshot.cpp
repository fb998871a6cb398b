/*
 * Describes each entry below a root by its mode, plus a link's target or a regular file's MD5,
 * under its relative path.
 */
#include "Support/Snapshot.h"

#include "KelvaneDataCore/Formats/Digest.h"
#include "KelvaneDataCore/Game/InstallState.h"

using namespace KelvaneDataCore;
namespace fs = std::filesystem;

namespace TestSupport {

Snapshot TakeSnapshot(const fs::path& root) {
    Snapshot snapshot;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        std::string& description = snapshot[entry.path().lexically_relative(root)];
        // Links are tested first, since is_regular_file follows them; symlink_status likewise
        // gives the link's own mode. Mode 0644 reads "420 ".
        description = std::to_string(static_cast<int>(entry.symlink_status().permissions())) + " ";
        if (entry.is_symlink())
            description += fs::read_symlink(entry);
        else if (entry.is_regular_file())
            description += CalculateMD5File(entry, DigestScope::Whole);
    }
    snapshot.erase(std::string(InstallStateFileName));
    return snapshot;
}

}  // namespace TestSupport
