#pragma once

#include "KelvaneDataCore/Foundation/InputStream.h"
#include "KelvaneDataCore/Game/ExternalFiles.h"

namespace KelvaneDataCore {

/// Writes files outside the archives in a way that RestoreBinaryBackup can undo wherever it stops: first all are
/// recorded, then each is backed up if it is the game's, and only then replaced by a rename.
class GameFolderWriter {
public:
    explicit GameFolderWriter(const Game& game);

    /// The full path of a file that a package is to write. Throws UnsafePathError for one that it must not write.
    std::filesystem::path Check(const ContainedPath& path) const;

    /// Announces a file and returns its full path. Throws as Check does.
    std::filesystem::path Announce(const ContainedPath& path);

    /// Due after the last Announce and before the first Write.
    void WriteRecord() const;

    /// Replaces or adds an announced file with what `produce` hands to its sink. An error in writing it names
    /// `package`, which it comes from, and the file, as Game::Spelled spells `name`, the path by which a package names
    /// it.
    void Write(const std::filesystem::path& file, const std::string& name, const std::string& package,
               const std::function<void(const ByteSink&)>& produce) const;

private:
    ContainedPath Relative(const std::filesystem::path& file) const;
    bool IsOffLimits(const std::filesystem::path& file) const;
    bool IsArchive(const std::filesystem::path& real) const;

    const Game& m_game;
    std::set<std::filesystem::path> m_announced;
    ExternalFiles m_record;
};

}  // namespace KelvaneDataCore
