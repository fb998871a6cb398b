#include "KelvaneDataCore/Install/PackPlainFiles.h"

#include <utility>

#include "KelvaneDataCore/Foundation/Logging.h"
#include "KelvaneDataCore/Install/DatWriteQueue.h"
#include "KelvaneDataCore/Install/InstallError.h"
#include "KelvaneDataCore/Install/OptionMarkers.h"

namespace KelvaneDataCore {
namespace {

/// Up to this size a file is unpacked in one piece, which is faster; the rest are streamed to bound the memory.
constexpr std::uint64_t MaxWholeFileSize = 4 << 20;
/// Enough to keep the writer busy while the unpacking threads wait on the disk, and no more.
constexpr std::size_t MaxQueuedBytes = 32 << 20;

/// Logs the lines of each file in the order of the files, whichever is done first.
class OrderedLog {
public:
    explicit OrderedLog(std::size_t count) : m_lines(count) {}

    void Write(std::size_t index, std::vector<std::string> lines) {
        const std::scoped_lock lock(m_lock);
        m_lines[index] = std::move(lines);
        for (; m_next < m_lines.size() && !m_lines[m_next].empty(); ++m_next) {
            for (const std::string& line : std::exchange(m_lines[m_next], {}))
                Logging::Write("THREAD 1 - SUBTHREAD 2 - " + line);
        }
    }

private:
    std::mutex m_lock;
    std::vector<std::vector<std::string>> m_lines;
    std::size_t m_next = 0;
};

/// Returns the lines to log.
std::vector<std::string> WriteFile(PackRun& run, const FileSource& source, std::uint64_t offset, DatWriteQueue& dat) {
    run.ThrowIfCancelled();  // before a file that may take long to unpack
    const PackageFile& file = source.File();
    if (!source.Exists()) {
        run.MissingFiles.Add(file);
        return {"File " + file.Source + " was not found in a3 package."};
    }

    OptionMarkers markers(file);
    if (source.Size() <= MaxWholeFileSize) {
        Bytes content = source.GetFile();
        markers.FillIn(content);
        run.ThrowIfCancelled();
        dat.Write(offset, std::move(content));
    } else {
        const ByteSink write = [&](ByteView bytes) {
            run.ThrowIfCancelled();
            Bytes part = dat.Buffer();
            part.assign(bytes.begin(), bytes.end());
            dat.Write(offset, std::move(part));
            offset += bytes.size();
        };
        source.CopyTo([&](ByteView portion) { markers.Feed(portion, write); });
        markers.Finish(write);
    }

    std::vector<std::string> lines{"Getting file " + file.Source + "..."};
    for (std::size_t left = markers.OversizedValues(); left > 0; --left) {
        lines.push_back("Binary replace in file " + file.Source +
                        " failed - replacing value is bigger than source, this can cause damaging of binary file.");
    }
    lines.push_back("Wrote file " + file.Source + " >>> " + file.Target);
    return lines;
}

}  // namespace

std::vector<FatEntry> PackPlainFiles(PackRun& run, const std::vector<const PackageFile*>& files, DatWriter& dat) {
    std::vector<FatEntry> entries;
    DatWriteQueue queue(dat, MaxQueuedBytes);
    run.Sources.ForEachBatch(files, [&](const std::vector<FileSource>& sources) {
        std::vector<std::uint64_t> offsets(sources.size());
        for (std::size_t index = 0; index < sources.size(); ++index) {
            // An empty file is installed too: it is how a package blanks a file of the game.
            if (sources[index].Exists()) {
                const std::uint64_t size = sources[index].Size();
                const PackageFile& file = sources[index].File();
                offsets[index] = dat.Reserve(size);
                entries.push_back(Concerning(
                    file, [&] { return FatEntry::Stored(file.TargetHash, offsets[index], size, run.Game.Profile); }));
            }
        }
        OrderedLog log(sources.size());
        ReadInParallel(sources, run.Options.PackingThreads, [&](std::size_t index) {
            log.Write(index, Concerning(sources[index].File(),
                                        [&] { return WriteFile(run, sources[index], offsets[index], queue); }));
        });
    });
    queue.Finish();
    return entries;
}

}  // namespace KelvaneDataCore
