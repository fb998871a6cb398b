/*
 * Patches files in the game folder and copies external files into it, in three stages that must
 * run in this order. The constructor checks the targets, Plan announces them and gathers what is
 * to change, and PackBinaries does the writing. Plan collects all changes to one file in a single
 * Patch, so Apply reads that file once, changes it in memory and writes it once. Patches and
 * m_destinations hold addresses of packages, replaces and files that belong to m_run, so those
 * lists must not be copied or resized between Plan and PackBinaries.
 */
#include "KelvaneDataCore/Install/BinaryWorker.h"

#include <algorithm>

#include "KelvaneDataCore/Formats/PeResources.h"
#include "KelvaneDataCore/Foundation/Logging.h"
#include "KelvaneDataCore/Foundation/Text.h"
#include "KelvaneDataCore/Install/InstallError.h"

namespace fs = std::filesystem;

namespace KelvaneDataCore {
namespace {

/// Every search looks at the untouched bytes, so one replace never finds the output of another.
void ReplaceBytes(Bytes& image, const std::vector<const BinaryReplace*>& replaces) {
    // Collected first and written afterwards. Writing inside the search loop would let a later
    // replace match bytes that an earlier one had just put there.
    std::vector<std::pair<std::size_t, const Bytes*>> writes;
    for (const BinaryReplace* replace : replaces) {
        int occurrence = 0;
        for (const std::size_t offset : SearchAll(image, replace->Find)) {
            // Occurrences count from 0 and start anew for each replace; an empty list takes them
            // all. With hits at offsets 16, 64 and 144, a list holding just 1 changes the bytes at
            // 64.
            if (replace->WhichOccurence.empty() || std::ranges::count(replace->WhichOccurence, occurrence))
                writes.emplace_back(offset, &replace->Replace);
            ++occurrence;
        }
    }
    // Writes run in the order of the replaces, so where two overlap, the later one wins.
    for (const auto& [offset, bytes] : writes) {
        // A replacement may be longer than what was found and run past the end. In an image of 100
        // bytes, 4 bytes at offset 98 make it 102 bytes long; elsewhere the size stays and
        // following bytes are overwritten, not moved.
        image.resize(std::max(image.size(), offset + bytes->size()));
        std::ranges::copy(*bytes, image.data() + offset);
    }
}

InstallError Missing(const Package& package, const std::string& file) {
    return InstallError({.Package = package.LoadData.FileName,
                         .File = file,
                         .Reason = FailureReason::MissingFile,
                         .Detail = package.LoadData.FileName + " does not hold " + file + "."});
}

}  // namespace

BinaryWorker::BinaryWorker(PackRun& run) : m_run(run), m_writer(run.Game) {
    const auto check = [&](const Package& package, const std::string& name, const std::string& spelled) {
        Concerning(package.LoadData.FileName, run.Game, spelled, [&] { m_writer.Check(ContainedPath::Parse(name)); });
    };
    // The replace itself does not matter for the check, so its type is left open and one lambda
    // serves both kinds.
    const auto checkPatched = [&](const Package& package, const auto&, const std::string& name) {
        check(package, name, name);
    };
    ForEachPatched(&Package::BinaryReplaces, checkPatched);
    ForEachPatched(&Package::RsrcReplaces, checkPatched);
    for (const PackageFile& file : run.Plan.ExternalFiles)
        check(*file.Internal_ParentPackage, file.Target, file.SpelledTarget);
}

void BinaryWorker::Plan() {
    PlanPatches(&Package::BinaryReplaces, [](Patch& patch, const Package&, const BinaryReplace& replace) {
        patch.ByteReplaces.push_back(&replace);
    });
    PlanPatches(&Package::RsrcReplaces, [](Patch& patch, const Package& package, const RsrcReplace& replace) {
        patch.ResourceReplaces.emplace_back(&package, &replace);
    });
    for (const PackageFile& file : m_run.Plan.ExternalFiles) {
        // Keyed by the element's address, which CopyExternalFiles looks up again.
        m_destinations[&file] =
            Concerning(file.Internal_ParentPackage->LoadData.FileName, m_run.Game, file.SpelledTarget,
                       [&] { return m_writer.Announce(ContainedPath::Parse(file.Target)); });
    }
}

void BinaryWorker::PackBinaries() {
    m_writer.WriteRecord();
    for (const Patch& patch : m_patches)
        Apply(patch);
    CopyExternalFiles();
}

template <class Replace, class Visit>
void BinaryWorker::ForEachPatched(std::vector<Replace> Package::*replaces, Visit visit) const {
    for (const Package& package : m_run.Packages.Packages) {
        for (const Replace& replace : package.*replaces) {
            // The condition is tested for each replace, so a package can contribute some of its
            // replaces and not others.
            if (!package.Include || !package.OptionConditions(replace))
                continue;
            for (const auto& [name, mustExist] : replace.Files)
                visit(package, replace, name);
        }
    }
}

template <class Replace, class Add>
void BinaryWorker::PlanPatches(std::vector<Replace> Package::*replaces, Add add) {
    ForEachPatched(replaces, [&](const Package& package, const Replace& replace, const std::string& name) {
        Concerning(package.LoadData.FileName, m_run.Game, name, [&] {
            // A file that the game folder lacks is passed over without an error: it is neither
            // announced nor given a Patch.
            if (const ContainedPath path = ContainedPath::Parse(name); fs::exists(m_run.Game.Resolve(path)))
                add(PatchOf(m_writer.Announce(path), name, package.LoadData.FileName), package, replace);
        });
    });
}

BinaryWorker::Patch& BinaryWorker::PatchOf(const fs::path& file, const std::string& name, const std::string& package) {
    // Compares the announced path and not the name, so packages that spell a file differently
    // share one Patch if both spellings lead to the same path. The returned reference holds only
    // until the next emplace_back, so use it at once.
    const auto found = std::ranges::find(m_patches, file, &Patch::File);
    Patch& patch = found != m_patches.end() ? *found : m_patches.emplace_back(Patch{file, name});
    if (!std::ranges::count(patch.Packages, package))
        patch.Packages.push_back(package);
    return patch;
}

void BinaryWorker::Apply(const Patch& patch) {
    const std::string success = "was successfull.";
    // All byte replaces share one outcome, and each resource replace adds its own. Two byte
    // replaces and three resource replaces give four log lines.
    std::vector<std::string> outcomes(patch.ByteReplaces.empty() ? 0 : 1, success);
    const std::string packages = Join(patch.Packages, ", ");
    Bytes image = Concerning(packages, m_run.Game, patch.Name, [&] { return ReadAllBytes(patch.File); });
    // Byte replaces come first, so they search the file as it was read from disk. The resource
    // replaces then build on the result, each on the image that the one before it left.
    ReplaceBytes(image, patch.ByteReplaces);

    for (const auto& [package, replace] : patch.ResourceReplaces) {
        const Bytes content = ReadResource(*package, *replace);
        const ResourcePath resource{replace->FolderName, static_cast<std::uint32_t>(replace->RscFolder),
                                    static_cast<std::uint32_t>(replace->ResID)};
        std::optional<Bytes> changed = Concerning(package->LoadData.FileName, m_run.Game, patch.Name,
                                                  [&] { return ReplaceResource(image, resource, content); });
        // No result means the resource type is absent. That is logged and not thrown; the image
        // stays as it was and the next replace goes on.
        outcomes.push_back(changed ? success
                                   : "replaced nothing: it has no resource type " + replace->FolderName + ".");
        if (changed)
            image = std::move(*changed);
    }

    m_writer.Write(patch.File, patch.Name, packages, [&](const ByteSink& sink) { sink(image); });
    // Logged after the write has returned, so a write that throws leaves no line claiming success.
    for (const std::string& outcome : outcomes)
        Logging::Write("THREAD 2 - Binary replace " + patch.File.string() + " " + outcome);
}

Bytes BinaryWorker::ReadResource(const Package& package, const RsrcReplace& replace) {
    return Concerning(package.LoadData.FileName, replace.RscFileName, [&] {
        const auto open = m_run.Sources.Open(package);
        // Held until the entry has been read. Declared after open, it is released before open is.
        const auto turn = open->TakeTurn();
        if (const PackageArchiveEntry* entry = open->Archive.FindByName(replace.RscFileName))
            return open->Archive.Read(*entry);
        throw Missing(package, replace.RscFileName);
    });
}

void BinaryWorker::CopyExternalFiles() {
    std::vector<const PackageFile*> files;
    for (const PackageFile& file : m_run.Plan.ExternalFiles)
        files.push_back(&file);
    m_run.Sources.ForEachBatch(files, [&](const std::vector<FileSource>& sources) {
        // The callbacks share m_destinations, so they look up with at(), which cannot insert as
        // operator[] could.
        ReadInParallel(sources, 1, [&](std::size_t index) {
            const FileSource& source = sources[index];
            const PackageFile& file = source.File();
            const Package& package = *file.Internal_ParentPackage;
            if (!source.Exists())
                throw Missing(package, file.SpelledSource);
            m_writer.Write(m_destinations.at(&file), file.SpelledTarget, package.LoadData.FileName,
                           [&](const ByteSink& sink) { Concerning(file, [&] { source.CopyTo(sink); }); });
        });
    });
}

}  // namespace KelvaneDataCore
