/*
 * Keeps the record of files and folders an install touched outside the archives, and undoes those
 * changes from it. Write stores three lists, each a count followed by zero-terminated paths, and
 * Read takes them back in the same order. RestoreBinaryBackup works through the record and deletes
 * it at the end, so an interrupted run can find its list again.
 */
#include "KelvaneDataCore/Game/ExternalFiles.h"

#include "KelvaneDataCore/Formats/StreamHelpers.h"
#include "KelvaneDataCore/Foundation/DurableFile.h"
#include "KelvaneDataCore/Foundation/Helpers.h"
#include "KelvaneDataCore/Foundation/Logging.h"
#include "KelvaneDataCore/Foundation/Text.h"
#include "KelvaneDataCore/Game/BinaryFileBak.h"

namespace fs = std::filesystem;

namespace KelvaneDataCore {
namespace {

// Serves vectors and sets alike: inserting at the end keeps a vector's order, and for a set the
// position is only a hint.
template <class Paths>
Paths ReadPaths(ByteReader& reader, const Game& game) {
    Paths paths;
    for (std::size_t left = reader.ReadCount<std::int32_t>(1); left > 0; --left) {
        try {
            // The string is read before Parse can reject it, so after an unsafe path the reader
            // already stands at the next one.
            ContainedPath path = ContainedPath::Parse(reader.ReadStringZ());
            game.Resolve(path);  // throws for a link that leads out
            paths.insert(paths.end(), std::move(path));
        } catch (const UnsafePathError& error) {
            Logging::WriteCaught(ExternalFiles::FileName, error);
        }
    }
    return paths;
}

template <class Paths>
void WritePaths(ByteWriter& writer, const Paths& paths) {
    writer.WriteValue<std::int32_t>(static_cast<std::int32_t>(paths.size()));
    for (const ContainedPath& path : paths)
        writer.WriteStringZ(path.Text());
}

ExternalFiles FromBinFolders(const Game& game) {
    ExternalFiles found;
    for (const fs::directory_entry& folder : fs::directory_iterator(game.Root())) {
        // Only real folders directly below the root count, whatever the case of their names: `bin`
        // and `Bin64` match, a link does not.
        if (!ToLower(folder.path().filename().native()).starts_with("bin") || folder.is_symlink() ||
            !folder.is_directory())
            continue;
        // Dropping the last extension gives the original's name: `bin/a.dll.plevBak` becomes
        // `bin/a.dll`.
        for (fs::path& backup : Helpers::FindFilesBelow(folder, BackupExtension))
            found.Files.push_back(
                ContainedPath::Parse(backup.replace_extension().lexically_relative(game.Root()).native()));
    }
    // Each was found by its backup, so the game had it before.
    found.GameFiles = {found.Files.begin(), found.Files.end()};
    return found;
}

}  // namespace

ExternalFiles ExternalFiles::Read(const Game& game) {
    const fs::path path = game.Root() / FileName;
    if (!fs::exists(path))
        return FromBinFolders(game);
    const Bytes bytes = ReadAllBytes(path);
    return NamingFile(path, [&] {
        ByteReader reader(bytes);
        ExternalFiles record{.Files = ReadPaths<std::vector<ContainedPath>>(reader, game)};
        // A record may end after its first list. Both sets then stay empty, and
        // RestoreBinaryBackup tells the game's files by their backups.
        if (reader.Remaining() > 0) {
            record.GameFiles = ReadPaths<std::set<ContainedPath>>(reader, game);
            record.AddedFolders = ReadPaths<std::set<ContainedPath>>(reader, game);
        }
        return record;
    });
}

void ExternalFiles::Write(const Game& game) const {
    ByteWriter writer;
    WritePaths(writer, Files);
    WritePaths(writer, GameFiles);
    WritePaths(writer, AddedFolders);
    ReplaceFile(game.Root() / FileName, writer.View());
}

std::vector<fs::path> FindBackedUpBinaries(const Game& game) {
    std::vector<fs::path> files;
    for (const ContainedPath& path : ExternalFiles::Read(game).Files) {
        if (const fs::path file = game.Resolve(path); fs::exists(BackupPathOf(file)))
            files.push_back(file);
    }
    return files;
}

bool HasExternalChanges(const Game& game) {
    // The record alone is enough, since files added by the install have no backup to find.
    return fs::exists(game.Root() / ExternalFiles::FileName) || !FindBackedUpBinaries(game).empty();
}

void RestoreBinaryBackup(const Game& game) {
    ExternalFiles record = ExternalFiles::Read(game);
    // Inserting can only enlarge the set, so a changed size means there is something new to save.
    // Say `bin/a.dll` is restored and the run then stops: the next run finds no backup, but sees
    // it in GameFiles and leaves it alone.
    const std::size_t knownGameFiles = record.GameFiles.size();
    for (const ContainedPath& path : record.Files) {
        if (fs::exists(BackupPathOf(game.Resolve(path))))
            record.GameFiles.insert(path);
    }
    // Once its backup is gone, only the record can tell a second attempt that a file is the game's.
    if (record.GameFiles.size() != knownGameFiles)
        record.Write(game);

    for (const ContainedPath& path : record.Files) {
        const fs::path file = game.Resolve(path);
        if (fs::exists(BackupPathOf(file)))
            BinaryFileBak::Restore(file);
        else if (!record.GameFiles.contains(path) && !fs::is_directory(file))
            RemoveFile(file);
    }
    // Backwards, so that a folder comes after those inside it.
    for (auto folder = record.AddedFolders.rbegin(); folder != record.AddedFolders.rend(); ++folder)
        RemoveFolderIfEmpty(game.Resolve(*folder));
    // Must stay last: without the record, a repeated run could no longer tell which added files
    // and folders remain.
    RemoveFile(game.Root() / ExternalFiles::FileName);
}

}  // namespace KelvaneDataCore
