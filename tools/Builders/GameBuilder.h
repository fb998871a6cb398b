#pragma once

#include <map>

#include "KelvaneDataCore/Game/FatIndex.h"
#include "KelvaneDataCore/Game/Game.h"

namespace Builders {

/// Describes a game as it is shipped, and writes it.
class GameBuilder {
public:
    explicit GameBuilder(KelvaneDataCore::GameType type) : m_profile(&KelvaneDataCore::GameProfile::Of(type)) {}

    const KelvaneDataCore::GameProfile& Profile() const { return *m_profile; }

    /// A file in the archive with that FAT, named relative to the data folder. Replaces one of the same path.
    GameBuilder& ArchiveFile(const std::string& archive, const std::string& gamePath, KelvaneDataCore::Bytes content,
                             KelvaneDataCore::Compression compression = KelvaneDataCore::Compression::Stored);

    /// A file outside the archives, named relative to the game root.
    GameBuilder& LooseFile(const std::string& path, KelvaneDataCore::Bytes content);

    KelvaneDataCore::Game Build(const std::filesystem::path& root) const;

private:
    struct ArchivedFile {
        KelvaneDataCore::Bytes Content;
        KelvaneDataCore::Compression Compression;
    };
    using Archive = std::map<std::string, ArchivedFile>;

    void WriteArchive(const KelvaneDataCore::ArchiveFiles& files, const Archive& archive) const;

    const KelvaneDataCore::GameProfile* m_profile;
    std::map<std::string, Archive> m_archives;
    std::map<std::string, KelvaneDataCore::Bytes> m_looseFiles;
};

/// Notes the game's binaries and archives, as they are now, in the `GameDigests.xml` of that base folder.
void WriteGameDigests(const std::filesystem::path& baseDir, const KelvaneDataCore::Game& game);

}  // namespace Builders
