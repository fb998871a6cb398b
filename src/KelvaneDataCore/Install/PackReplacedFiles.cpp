/*
 * Runs the files through the replace engine batch by batch and collects the new contents under the
 * hashes of their targets. Within a batch the files are processed in parallel, and the results are
 * gathered on the calling thread once the batch is read. Nothing is written to an archive here.
 */
#include "KelvaneDataCore/Install/PackReplacedFiles.h"

#include <algorithm>

#include "KelvaneDataCore/Foundation/Logging.h"
#include "KelvaneDataCore/Install/InstallError.h"

namespace KelvaneDataCore {
namespace {

void Log(const std::string& text) {
    Logging::Write("THREAD 1 - SUBTHREAD 1 - " + text);
}

std::optional<Bytes> ProcessPkgFile(PackRun& run, const FileSource& source) {
    run.ThrowIfCancelled();
    const PackageFile& file = source.File();
    Log(file.Source + " has replace packages...");
    if (!source.Exists()) {
        // A missing file is recorded rather than thrown, so the rest of its batch goes on.
        run.MissingFiles.Add(file);
        Log("File " + file.Source + " was not found in a3 package.");
        return std::nullopt;
    }
    Log("Getting file " + file.Source + "...");
    std::optional<Bytes> result = run.Replacer.ReplacePackage_ProccessOnFile(file.Target, source.GetFile());
    if (result)
        Log("Wrote file " + file.Source + " >>> " + file.Target);
    return result;
}

}  // namespace

std::vector<ReplacedFile> PackReplacedFiles(PackRun& run, std::vector<const PackageFile*> files) {
    // The templates file takes by far the longest, so the others overlap with it.
    std::ranges::stable_partition(files, [](const PackageFile* file) { return file->Target == TemplatesFile; });

    std::vector<ReplacedFile> replaced;
    run.Sources.ForEachBatch(files, [&](const std::vector<FileSource>& sources) {
        // Each index writes to its own slot, so the threads need no lock, and the output follows
        // the order of the sources rather than that of completion.
        std::vector<std::optional<Bytes>> results(sources.size());
        ReadInParallel(sources, run.Options.PackingThreads, [&](std::size_t index) {
            results[index] = Concerning(sources[index].File(), [&] { return ProcessPkgFile(run, sources[index]); });
        });
        for (std::size_t index = 0; index < sources.size(); ++index) {
            if (results[index])
                replaced.push_back({sources[index].File().TargetHash, std::move(*results[index])});
        }
    });
    return replaced;
}

}  // namespace KelvaneDataCore
