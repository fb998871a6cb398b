/*
 * Copies a prepacked blob into the DAT in one piece and derives a FAT entry for each file that its
 * index lists. The index comes first, since it decides how much of the blob is kept, and the
 * entries are built once enough bytes have arrived. SkipPackRecordOf opens the same package under
 * a turn as well, but just to hash the blob.
 */
#include "KelvaneDataCore/Install/PackPrepackedFile.h"

#include "KelvaneDataCore/Formats/Lz4.h"
#include "KelvaneDataCore/Foundation/Logging.h"
#include "KelvaneDataCore/Install/InstallError.h"
#include "KelvaneDataCore/Packages/PrepackedIndex.h"

namespace KelvaneDataCore {

namespace {

std::vector<FatEntry> WriteBlob(PackRun& run, const PackageFile& file, DatWriter& dat) {
    Logging::Write("Preparing to write prepacked file " + file.Source);
    const auto package = run.Sources.Open(*file.Internal_ParentPackage);
    const auto turn = package->TakeTurn();
    const PrepackedIndex index = PrepackedIndex::Load(package->Archive, file);

    // The offsets in the index count from here, so nothing else may be appended to the DAT until
    // the blob is in.
    const std::uint64_t base = dat.Reserve(0);
    // Nothing points past the last listed file, so the DAT takes no more than that: a small compressed blob can
    // inflate to hundreds of times its size.
    const std::uint64_t extent = index.Extent();
    const ByteSink append = [&](ByteView portion) {
        run.ThrowIfCancelled();
        // Example: with an extent of 100 and 90 bytes written, a portion of 64 is cut to 10, and
        // later ones to 0. The inner min keeps the unsigned subtraction from wrapping.
        const std::uint64_t room = extent - std::min(extent, dat.End() - base);
        dat.Extend(portion.first(std::min<std::uint64_t>(portion.size(), room)));
    };
    const auto blob = package->Archive.Open(*package->Archive.Find(file));
    if (index.Compress)
        Lz4::DecodeFrame(*blob, append);
    else
        blob->CopyTo(append);
    if (dat.End() - base < extent)
        throw FormatError("The blob ends before the last file that its index lists.");

    std::vector<FatEntry> entries;
    for (const PrepackedIndex::Entry& listed : index.Files)
        entries.push_back(FatEntry::Stored(listed.Hash, base + listed.Offset, listed.Length, run.Game.Profile));
    Logging::Write("Wrote prepacked file " + file.Source);
    return entries;
}

}  // namespace

std::vector<FatEntry> PackPrepackedFile(PackRun& run, const PackageFile& file, DatWriter& dat) {
    return Concerning(file, [&] { return WriteBlob(run, file, dat); });
}

SkipPackRecord SkipPackRecordOf(PackRun& run, const PackageFile& file) {
    const PackageLoadData& location = file.Internal_ParentPackage->LoadData;
    return Concerning(file, [&]() -> SkipPackRecord {
        const auto package = run.Sources.Open(*file.Internal_ParentPackage);
        const auto turn = package->TakeTurn();
        // The folder is stored relative to BaseDir, worked out from the path text alone: /m/a/b
        // under /m gives a/b.
        return {location.Folder.lexically_relative(run.Options.BaseDir), location.FileName, file.Source,
                PackageFileMD5(package->Archive, file)};
    });
}

}  // namespace KelvaneDataCore
