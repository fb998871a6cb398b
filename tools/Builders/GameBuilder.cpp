/*
 * Collects a game's files in memory and writes them out as a game folder: each archive becomes a
 * data file with its index, and the rest goes to disk as it is. Build leaves the collected files
 * alone, so it can run again for another root. WriteGameDigests reads a game already on disk, so
 * it belongs after Build and after later changes to the binaries or archives.
 */
#include "Builders/GameBuilder.h"

#include "Builders/Files.h"
#include "KelvaneDataCore/Formats/Digest.h"
#include "KelvaneDataCore/Formats/Lz4.h"
#include "KelvaneDataCore/Formats/Lzo.h"
#include "KelvaneDataCore/Foundation/Helpers.h"
#include "KelvaneDataCore/Foundation/KVXDocument.h"
#include "KelvaneDataCore/Game/GameDigests.h"
#include "KelvaneDataCore/Game/NameHash.h"

using namespace KelvaneDataCore;
namespace fs = std::filesystem;

namespace Builders {
namespace {

Bytes Compress(const Bytes& content, Compression compression) {
    if (compression == Compression::Stored)
        return content;
    return compression == Compression::Lzo1x ? Lzo::Compress(content) : Lz4::EncodeBlock(content);
}

}  // namespace

GameBuilder& GameBuilder::ArchiveFile(const std::string& archive, const std::string& gamePath, Bytes content,
                                      Compression compression) {
    // The key is the converted path, so two spellings that ToGamePath maps to the same text share
    // one entry, and the later content wins.
    m_archives[archive][ToGamePath(gamePath)] = {std::move(content), compression};
    return *this;
}

GameBuilder& GameBuilder::LooseFile(const std::string& path, Bytes content) {
    m_looseFiles[path] = std::move(content);
    return *this;
}

Game GameBuilder::Build(const fs::path& root) const {
    Game game = Game::AtRoot(m_profile->Type, root);
    fs::create_directories(game.DataFolder());
    for (const auto& [name, archive] : m_archives)
        WriteArchive(ArchiveFiles(game.DataFolder() / name), archive);
    // Loose files come after the archives, so one whose path equals an archive's file overwrites
    // it.
    for (const auto& [path, content] : m_looseFiles)
        WriteFile(root / path, content);
    // The executable is optional; adding the owner's execute bit leaves its other permissions as
    // they are.
    if (fs::exists(game.ExePath()))
        fs::permissions(game.ExePath(), fs::perms::owner_exec, fs::perm_options::add);
    return game;
}

void GameBuilder::WriteArchive(const ArchiveFiles& files, const Archive& archive) const {
    Bytes dat;
    std::vector<FatEntry> entries;
    for (const auto& [gamePath, file] : archive) {
        const Bytes stored = Compress(file.Content, file.Compression);
        // dat.size() is taken before the content is appended and thus is its offset: stored files
        // of 5 and 3 bytes get 0 and 5.
        FatEntry& entry = entries.emplace_back(
            FatEntry::Stored(FileNameToHash(gamePath, m_profile->Type), dat.size(), stored.size(), *m_profile));
        // The entry starts out with the size in the archive; a compressed file also needs its
        // scheme and its unpacked size.
        if (file.Compression != Compression::Stored) {
            entry.CompressionScheme = file.Compression;
            entry.UncompressedSize = file.Content.size();
        }
        dat.insert(dat.end(), stored.begin(), stored.end());
    }
    FatIndex index;
    index.Merge(std::move(entries));
    WriteFile(files.Dat, dat);
    WriteFile(files.Fat, index.Serialize(*m_profile));
}

void WriteGameDigests(const fs::path& baseDir, const Game& game) {
    const fs::path path = baseDir / BinFolder / GameDigestsFileName;
    KVXDocument document = fs::exists(path) ? KVXDocument::Load(path) : KVXDocument(KVXElement("GameDigests"));
    // A second call for the same edition replaces its element, while those of other editions stay.
    for (KVXElement& earlier : document.Root().Elements("Game")) {
        if (earlier.Attribute("tag") == game.Profile.EditionTag)
            earlier.Remove();
    }
    KVXElement& edition = document.Root().Add("Game").SetAttribute("tag", game.Profile.EditionTag);
    for (const std::string_view extension : {".exe", ".dll", ".fat", ".dat"}) {
        for (const fs::path& file : Helpers::FindFilesBelow(game.Root(), extension)) {
            edition.Add("File")
                .SetAttribute("path", file.lexically_relative(game.Root()))
                .SetAttribute("size", std::to_string(fs::file_size(file)))
                .SetAttribute("md5", CalculateMD5File(file, DigestScope::Tail));
        }
    }
    WriteFile(path, document.ToString());
}

}  // namespace Builders
