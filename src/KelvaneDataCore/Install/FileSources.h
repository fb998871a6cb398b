#pragma once

#include <map>
#include <mutex>

#include "KelvaneDataCore/Game/Game.h"
#include "KelvaneDataCore/Game/GameArchive.h"
#include "KelvaneDataCore/Packages/Package.h"
#include "KelvaneDataCore/Packages/PackageArchive.h"

namespace KelvaneDataCore {

/// A package file that the workers of an install share.
struct OpenPackage {
    /// A sequential container to one thread. Its pass ends with the outermost turn, which gives back the memory that
    /// unpacking holds on the thread that took it, and lets no idle package keep it from the others.
    class Turn {
    public:
        Turn() = default;
        explicit Turn(OpenPackage& package);
        Turn(Turn&& other) noexcept;
        Turn& operator=(Turn&& other) noexcept;
        ~Turn();

    private:
        OpenPackage* m_package = nullptr;
        std::unique_lock<std::recursive_mutex> m_lock;
    };

    PackageArchive Archive;
    std::recursive_mutex Lock;
    int TurnsTaken = 0;  ///< on the thread that holds the lock

    /// Has a sequential container to itself for as long as the result lives; other containers need no turns.
    Turn TakeTurn();
};

/// Where the content of one file to install lies: in its package, in a game archive, or nowhere.
class FileSource {
public:
    const PackageFile& File() const { return *m_file; }

    bool Exists() const { return m_entry || m_fatEntry; }
    /// Reading gives exactly this many bytes or throws; 0 for a file that does not exist.
    std::uint64_t Size() const;

    Bytes GetFile() const;
    /// For files that may be too large to hold in memory.
    void CopyTo(const ByteSink& sink) const;

private:
    friend class FileSources;
    friend void ReadInParallel(const std::vector<FileSource>&, int, const std::function<void(std::size_t)>&);

    const PackageFile* m_file = nullptr;
    std::shared_ptr<OpenPackage> m_package;
    const PackageArchiveEntry* m_entry = nullptr;
    const GameArchive* m_gameArchive = nullptr;
    const FatEntry* m_fatEntry = nullptr;
};

/// Calls `read` with the index of each source. Those of one sequential container are taken by one thread in the
/// container's order, so that it is unpacked once.
void ReadInParallel(const std::vector<FileSource>& sources, int threads, const std::function<void(std::size_t)>& read);

/// The packages and game archives that one install reads from, each opened on first use. Safe for several threads.
class FileSources {
public:
    /// `checkpoint` is called while a package unpacked in passes is passed over, and may throw to stop the install.
    FileSources(const Game& game, std::filesystem::path baseDir, PackageSecrets secrets,
                std::function<void()> checkpoint = {});

    std::shared_ptr<OpenPackage> Open(const Package& package);

    /// What installing `file` adds to its archive or the game folder, as the package or the game's index states it.
    std::uint64_t StatedSize(const PackageFile& file);

    /// Hands over the sources of `files` in order, in batches that keep only a few packages open at a time.
    void ForEachBatch(const std::vector<const PackageFile*>& files,
                      const std::function<void(const std::vector<FileSource>&)>& handle);

private:
    FileSource Find(const PackageFile& file);
    const GameArchive* OpenGameArchive(const std::string& name);

    const Game& m_game;
    const std::filesystem::path m_baseDir;
    const PackageSecrets m_secrets;
    const std::function<void()> m_checkpoint;

    std::mutex m_lock;
    std::map<std::string, std::shared_ptr<OpenPackage>> m_packages;
    std::map<std::string, std::optional<GameArchive>> m_gameArchives;
};

}  // namespace KelvaneDataCore
