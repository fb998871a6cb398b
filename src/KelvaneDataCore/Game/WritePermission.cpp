#include "KelvaneDataCore/Game/WritePermission.h"

#include "KelvaneDataCore/Foundation/DurableFile.h"
#include "KelvaneDataCore/Foundation/Logging.h"
#include "KelvaneDataCore/Game/ArchiveFiles.h"

namespace fs = std::filesystem;

namespace KelvaneDataCore {

bool WritePermissionA(const Game& game) {
    if (!game.IsLocated())
        return true;
    try {
        // Who may create a file in a folder may also rename there, which is how we replace files.
        for (const fs::path& folder : {game.Root(), game.ExePath().parent_path(), game.DataFolder()}) {
            if (fs::is_directory(folder))
                const FileReplacement neverCommitted(folder / "test");
        }
        if (const ArchiveFiles patch(game.PatchFatPath); patch.Exists())
            File::OpenReadWrite(patch.Dat);
        return true;
    } catch (const std::exception& error) {
        Logging::WriteCaught("Patch files aren't writable! Low permissions!", error);
        return false;
    }
}

}  // namespace KelvaneDataCore
