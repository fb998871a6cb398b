/*
 * Saves and reloads the state of an archive just after its prepacked blobs: the DAT length, a
 * record for each blob and the index. ArchiveRun writes it once the blobs are in place, and the
 * next install asks ReadIfValid whether it can start from there. A cache that does not qualify
 * gives nullopt, and the install goes back to the backup.
 */
#include "KelvaneDataCore/Game/SkipPack.h"

#include <algorithm>

#include "KelvaneDataCore/Formats/StreamHelpers.h"
#include "KelvaneDataCore/Foundation/DurableFile.h"
#include "KelvaneDataCore/Foundation/Errors.h"
#include "KelvaneDataCore/Foundation/Logging.h"

namespace fs = std::filesystem;

namespace KelvaneDataCore {
namespace {

SkipPack Parse(ByteReader& reader, const GameProfile& profile) {
    SkipPack cache;
    cache.DatLength = reader.ReadValue<std::int64_t>();
    // Braced values are evaluated from left to right, so the strings are read in the order in
    // which Write stores them.
    for (std::size_t left = reader.ReadCount<std::int32_t>(4); left > 0; --left)
        cache.Records.push_back(
            {reader.ReadStringZ(), reader.ReadStringZ(), reader.ReadStringZ(), reader.ReadStringZ()});
    // The index takes all remaining bytes, so it has to stay the last part of the format.
    cache.Entries = FatIndex::Parse(reader.ReadBytes(reader.Remaining()), profile);
    return cache;
}

}  // namespace

std::optional<SkipPack> SkipPack::ReadIfValid(const ArchiveFiles& archive, const std::vector<SkipPackRecord>& wanted,
                                              const GameProfile& profile) {
    if (!fs::exists(archive.SkipPack))
        return std::nullopt;
    const Bytes bytes = ReadAllBytes(archive.SkipPack);
    ByteReader reader(bytes);
    if (!reader.ReadMagic(BackupMagic)) {
        Logging::Write("Wrong version of patch.fat.skippack.plevBak.");
        return std::nullopt;
    }
    try {
        SkipPack cache = Parse(reader, profile);
        // Records may be fewer than `wanted` and in another order: a cache of A serves a wish for
        // A and B, and ArchiveRun appends B. A record wanted twice or not at all rejects the
        // cache.
        const auto isWantedOnce = [&](const SkipPackRecord& record) { return std::ranges::count(wanted, record) == 1; };
        // A negative length in the file becomes a huge unsigned one and fails this test.
        if (cache.DatLength <= fs::file_size(archive.Dat) && cache.Entries.FitsIn(cache.DatLength) &&
            std::ranges::all_of(cache.Records, isWantedOnce))
            return cache;
    } catch (const FormatError& error) {
        Logging::WriteCaught(archive.SkipPack.native(), error);
    }
    return std::nullopt;
}

void SkipPack::Write(const ArchiveFiles& archive, const GameProfile& profile) const {
    ByteWriter writer;
    writer.WriteMagic(BackupMagic);
    writer.WriteValue<std::int64_t>(static_cast<std::int64_t>(DatLength));
    writer.WriteValue<std::int32_t>(static_cast<std::int32_t>(Records.size()));
    for (const SkipPackRecord& record : Records) {
        for (const std::string& text : {record.Folder, record.FileName, record.Source, record.Md5})
            writer.WriteStringZ(text);
    }
    writer.WriteBytes(Entries.Serialize(profile));
    ReplaceFile(archive.SkipPack, writer.View());
}

}  // namespace KelvaneDataCore
