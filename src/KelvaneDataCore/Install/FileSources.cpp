/*
 * Finds where the content of each file to install lies and reads it from there, in parallel where
 * the container allows it. FileSources opens packages and game archives under one lock and caches
 * them; Find ties a file to its entry in one of them, and the resulting FileSource reads without
 * going back to the cache. Sequential containers are guarded by turns, which nest on one thread so
 * that a whole job can share one pass.
 */
#include "KelvaneDataCore/Install/FileSources.h"

#include <algorithm>
#include <utility>

#include "KelvaneDataCore/Foundation/Errors.h"
#include "KelvaneDataCore/Foundation/Parallel.h"
#include "KelvaneDataCore/Game/NameHash.h"
#include "KelvaneDataCore/Game/VT4PatchFix.h"
#include "KelvaneDataCore/Packages/PrepackedIndex.h"

namespace KelvaneDataCore {
namespace {

/// A selection may hold more packages than a process may have open files.
constexpr std::size_t MaxOpenPackages = 32;

}  // namespace

// The lock is taken in the initializer, before the count changes, so TurnsTaken needs no other
// protection.
OpenPackage::Turn::Turn(OpenPackage& package) : m_package(&package), m_lock(package.Lock) {
    ++package.TurnsTaken;
}

OpenPackage::Turn::Turn(Turn&& other) noexcept
    : m_package(std::exchange(other.m_package, nullptr)), m_lock(std::move(other.m_lock)) {}

OpenPackage::Turn& OpenPackage::Turn::operator=(Turn&& other) noexcept {
    // The turn held so far moves into a local and ends on return, by the destructor's rules.
    Turn old(std::move(*this));
    m_package = std::exchange(other.m_package, nullptr);
    m_lock = std::move(other.m_lock);
    return *this;
}

OpenPackage::Turn::~Turn() {
    // With a job's turn and a read's turn nested, the count goes 1, 2, 1, and the pass survives
    // until the job's turn brings it to 0. This body runs before m_lock is destroyed, so the pass
    // ends while the container is still locked.
    if (m_package && --m_package->TurnsTaken == 0)
        m_package->Archive.EndPass();
}

OpenPackage::Turn OpenPackage::TakeTurn() {
    return Archive.IsSequential() ? Turn(*this) : Turn();
}

std::uint64_t FileSource::Size() const {
    if (m_fatEntry)
        return m_fatEntry->Size();
    return m_entry ? m_entry->Size : 0;
}

// Needs a source that exists: without a FAT entry, the package and its entry are used unchecked.
Bytes FileSource::GetFile() const {
    if (m_fatEntry)
        return m_gameArchive->Read(*m_fatEntry);
    const auto turn = m_package->TakeTurn();
    return m_package->Archive.Read(*m_entry);
}

void FileSource::CopyTo(const ByteSink& sink) const {
    if (m_fatEntry)
        return sink(GetFile());
    const auto turn = m_package->TakeTurn();
    m_package->Archive.Open(*m_entry)->CopyTo(sink);
}

// If sources 0 and 2 lie in one sequential package, 1 in another kind of package and 3 in a game
// archive, the jobs are {0, 2}, {1} and {3}.
void ReadInParallel(const std::vector<FileSource>& sources, int threads, const std::function<void(std::size_t)>& read) {
    struct Job {
        OpenPackage* Sequential;
        std::vector<std::size_t> Indexes;
    };
    std::vector<Job> jobs;
    std::map<OpenPackage*, std::size_t> jobOf;
    for (std::size_t index = 0; index < sources.size(); ++index) {
        const FileSource& source = sources[index];
        // The entry is tested first because a source from a game archive has no package to ask.
        if (!source.m_entry || !source.m_package->Archive.IsSequential()) {
            jobs.push_back({nullptr, {index}});
            continue;
        }
        // The size of jobs is the index that the job pushed next will get.
        const auto [job, isNew] = jobOf.try_emplace(source.m_package.get(), jobs.size());
        if (isNew)
            jobs.push_back({source.m_package.get()});
        jobs[job->second].Indexes.push_back(index);
    }

    ForEachParallel(jobs.size(), threads, [&](std::size_t number) {
        Job& job = jobs[number];
        OpenPackage::Turn turn;
        if (job.Sequential) {
            // Held across all reads of the job, so that the turns they take themselves nest in it
            // and do not end the pass between two files.
            turn = job.Sequential->TakeTurn();
            std::ranges::stable_sort(job.Indexes, {}, [&](std::size_t index) { return sources[index].m_entry->Index; });
        }
        std::ranges::for_each(job.Indexes, read);
    });
}

FileSources::FileSources(const Game& game, std::filesystem::path baseDir, PackageSecrets secrets,
                         std::function<void()> checkpoint)
    : m_game(game), m_baseDir(std::move(baseDir)), m_secrets(std::move(secrets)), m_checkpoint(std::move(checkpoint)) {}

std::shared_ptr<OpenPackage> FileSources::Open(const Package& package) {
    const std::scoped_lock lock(m_lock);
    const std::string& name = package.LoadData.FileName;
    if (!m_packages.contains(name)) {
        // A count of 1 means that only this map holds the package. Those still in use stay, so the
        // map can grow past the limit.
        if (m_packages.size() >= MaxOpenPackages)
            std::erase_if(m_packages, [](const auto& open) { return open.second.use_count() == 1; });
        const auto& [opened, isNew] = m_packages.emplace(
            name, new OpenPackage{PackageArchive::LoadArchive(package.LoadData, m_baseDir, m_secrets)});
        opened->second->Archive.SetCheckpoint(m_checkpoint);
    }
    return m_packages.at(name);
}

std::uint64_t FileSources::StatedSize(const PackageFile& file) {
    const FileSource source = Find(file);
    if (!file.Prepacked)
        return source.Size();
    // Loading the index reads from the container, so it needs a turn like any other read.
    const auto turn = source.m_package->TakeTurn();
    return PrepackedIndex::Load(source.m_package->Archive, file).Extent();
}

void FileSources::ForEachBatch(const std::vector<const PackageFile*>& files,
                               const std::function<void(const std::vector<FileSource>&)>& handle) {
    std::vector<FileSource> batch;
    std::size_t packagesInBatch = 0;
    for (const PackageFile* file : files) {
        // Counts changes of package between neighbours, not distinct packages, so files should
        // come grouped. The 33rd run hands over the batch and starts the next at 1; clearing it
        // drops its hold on the packages, which lets Open close them.
        const bool nextPackage =
            batch.empty() || file->Internal_ParentPackage != batch.back().File().Internal_ParentPackage;
        if (nextPackage && ++packagesInBatch > MaxOpenPackages) {
            handle(batch);
            batch.clear();
            packagesInBatch = 1;
        }
        batch.push_back(Find(*file));
    }
    // Also reached with an empty batch when there are no files.
    handle(batch);
}

// A file found nowhere is no error here: its source has no entry, so Exists is false and Size is
// 0.
FileSource FileSources::Find(const PackageFile& file) {
    FileSource source;
    source.m_file = &file;
    if (file.FromDatFile.empty()) {
        source.m_package = Open(*file.Internal_ParentPackage);
        source.m_entry = source.m_package->Archive.Find(file);
        // A Source that the options lead to is first known here; at load, one without them fails its package.
        if (const std::string* link = source.m_entry ? nullptr : source.m_package->Archive.FindLink(file))
            throw LinkEntryError(*link);
    } else if (const GameArchive* archive = OpenGameArchive(file.FromDatFile)) {
        source.m_gameArchive = archive;
        source.m_fatEntry = archive->Index().Find(FileNameToHash(file.Source, m_game.Profile.Type));
    }
    return source;
}

const GameArchive* FileSources::OpenGameArchive(const std::string& name) {
    const std::scoped_lock lock(m_lock);
    // An archive that is not found leaves an empty optional behind, so the search is not repeated.
    // Map nodes do not move, which keeps the returned pointers valid as more archives are opened.
    const auto [opened, isNew] = m_gameArchives.try_emplace(name);
    if (isNew) {
        const ContainedPath path = ContainedPath::Parse(name);
        std::optional<ArchiveFiles> files = m_game.ArchiveOwning(path.Under(m_game.DataFolder()));
        if (!files || !VT4PatchFix::Locate(*files).Exists())
            files = ArchiveFiles(m_game.Resolve(path));
        // As shipped, so that an install never builds on what an earlier one left.
        if (VT4PatchFix::Locate(*files).Exists())
            opened->second = GameArchive::Shipped(*files, m_game.Profile);
    }
    return opened->second ? &*opened->second : nullptr;
}

}  // namespace KelvaneDataCore
