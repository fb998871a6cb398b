#include "KelvaneDataCore/Install/GameFolderWriter.h"

#include <algorithm>

#include "KelvaneDataCore/Formats/Digest.h"
#include "KelvaneDataCore/Foundation/DurableFile.h"
#include "KelvaneDataCore/Foundation/Text.h"
#include "KelvaneDataCore/Game/BinaryFileBak.h"
#include "KelvaneDataCore/Install/InstallError.h"

namespace fs = std::filesystem;

namespace KelvaneDataCore {

GameFolderWriter::GameFolderWriter(const Game& game) : m_game(game) {}

fs::path GameFolderWriter::Check(const ContainedPath& path) const {
    fs::path file = m_game.Resolve(path);
    if (IsOffLimits(file))
        throw UnsafePathError("A package must not write " + file.string() + ".", file.string());
    return file;
}

fs::path GameFolderWriter::Announce(const ContainedPath& path) {
    fs::path file = Check(path);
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
        Concerning({}, m_game, ExternalFiles::FileName, [&] { m_record.Write(m_game); });
}

void GameFolderWriter::Write(const fs::path& file, const std::string& name, const std::string& package,
                             const std::function<void(const ByteSink&)>& produce) const {
    const ContainedPath relative = Relative(file);
    const auto writing = [&](const auto& work) { Concerning(package, m_game, name, work); };
    writing([&] {
        CreateFolders(file.parent_path());
        FileReplacement replacement(file);
        produce([&](ByteView portion) { writing([&] { replacement.Append(portion); }); });

        if (m_record.GameFiles.contains(relative)) {
            // Written a second time: a backup notes one replacement only, so the file starts over.
            if (fs::exists(BackupPathOf(file)))
                BinaryFileBak::Restore(file);
            BinaryFileBak::Create(file, CalculateMD5File(replacement.Content().Path(), DigestScope::Whole));
        }
        replacement.Commit();
    });
}

ContainedPath GameFolderWriter::Relative(const fs::path& file) const {
    return ContainedPath::Parse(file.lexically_relative(m_game.Root()).native());
}

/// All that the way back depends on, whatever a backup could not bring back, and what the game would take for one of
/// its archives. Decided by where the file really lies,
/// since a link inside the game folder may lead into the data folder.
bool GameFolderWriter::IsOffLimits(const fs::path& file) const {
    const fs::path real = fs::weakly_canonical(file);
    const std::string name = ToLower(real.filename().native());
    const bool isRecord = name.starts_with("kelvane") && name.ends_with(".bin");
    const bool isBackup = std::ranges::any_of(
        real, [](const fs::path& part) { return ToLower(part.native()).ends_with(ToLower(BackupExtension)); });
    // Its own backup would lie where an archive keeps its skip cache.
    const bool backsUpOnASkipCache = name.ends_with(".fat.skippack");
    const bool isArchive = IsArchive(real);
    const fs::file_status status = fs::symlink_status(file);
    return isRecord || isBackup || backsUpOnASkipCache || isArchive || IsUnfinishedFile(real) ||
           (fs::exists(status) && !fs::is_regular_file(status));
}

bool GameFolderWriter::IsArchive(const fs::path& real) const {
    const fs::path realData = fs::weakly_canonical(m_game.DataFolder());
    const auto [dataEnd, realEnd] = std::ranges::mismatch(realData, real);
    if (dataEnd != realData.end() || realEnd == real.end())
        return false;
    // A new one too: the game lists every archive of its data folder, and Kelvane backs each up as the game's own.
    return m_game.ArchiveOwning(m_game.DataFolder() / real.lexically_relative(realData)).has_value();
}

}  // namespace KelvaneDataCore
