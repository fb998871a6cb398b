#include "KelvaneDataCore/Install/GameFolderWriter.h"

#include <algorithm>

#include "KelvaneDataCore/Formats/Digest.h"
#include "KelvaneDataCore/Foundation/DurableFile.h"
#include "KelvaneDataCore/Foundation/Text.h"
#include "KelvaneDataCore/Game/BinaryFileBak.h"

namespace fs = std::filesystem;

namespace KelvaneDataCore {

GameFolderWriter::GameFolderWriter(const Game& game, std::vector<fs::path> fatsInUse)
    : m_game(game), m_fatsInUse(std::move(fatsInUse)) {}

fs::path GameFolderWriter::Announce(const ContainedPath& path) {
    fs::path file = m_game.Resolve(path);
    if (IsOffLimits(file))
        throw UnsafePathError("A package must not write " + file.string() + ".");
    if (!m_announced.insert(file).second)
        return file;

    m_record.Files.push_back(Relative(file));
    if (fs::exists(file))
        m_record.GameFiles.insert(Relative(file));
    for (fs::path folder = file.parent_path(); !fs::exists(folder); folder = folder.parent_path())
        m_record.AddedFolders.insert(Relative(folder));
    return file;
}

void GameFolderWriter::WriteRecord() const {
    if (!m_record.Files.empty())
        m_record.Write(m_game);
}

void GameFolderWriter::Write(const fs::path& file, const std::function<void(const ByteSink&)>& produce) const {
    CreateFolders(file.parent_path());
    FileReplacement replacement(file);
    produce([&](ByteView portion) { replacement.Append(portion); });

    if (m_record.GameFiles.contains(Relative(file))) {
        // Written a second time: a backup notes one replacement only, so the file starts over.
        if (fs::exists(BackupPathOf(file)))
            BinaryFileBak::Restore(file);
        BinaryFileBak::Create(file, CalculateMD5File(replacement.Content().Path(), DigestScope::Whole));
    }
    replacement.Commit();
}

ContainedPath GameFolderWriter::Relative(const fs::path& file) const {
    return ContainedPath::Parse(file.lexically_relative(m_game.Root()).native());
}

/// All that the way back depends on, and whatever a backup could not bring back.
bool GameFolderWriter::IsOffLimits(const fs::path& file) const {
    const std::string name = ToLower(file.filename().native());
    const bool isRecord = name.starts_with("kelvane") && name.ends_with(".bin");
    const bool isBackup =
        ToLower(Relative(file).Text() + "/").find(ToLower(BackupExtension) + "/") != std::string::npos;
    const auto archive = m_game.ArchiveOwning(file);
    const bool isArchive = archive && (fs::exists(archive->Fat) || std::ranges::count(m_fatsInUse, archive->Fat));
    const fs::file_status status = fs::symlink_status(file);
    return isRecord || isBackup || isArchive || IsUnfinishedFile(file) ||
           (fs::exists(status) && !fs::is_regular_file(status));
}

}  // namespace KelvaneDataCore
