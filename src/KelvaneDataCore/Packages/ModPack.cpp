/*
 * Reads a mod pack: a signature, a header, a table of packages, and the packages' data, which the
 * table finds by offset and length. ParseModPack picks files by their name's prefix and catches
 * what goes wrong, Read checks the signature and the game, and ReadTable tests each package before
 * adding it to the sources. Nothing is unpacked here; a package is recorded as a window into the
 * mod pack. The header goes straight into the caller's info, so fields read before an error are
 * still returned.
 */
#include "KelvaneDataCore/Packages/ModPack.h"

#include <unordered_set>

#include "KelvaneDataCore/Formats/Digest.h"
#include "KelvaneDataCore/Formats/StreamHelpers.h"
#include "KelvaneDataCore/Foundation/ContainedPath.h"
#include "KelvaneDataCore/Foundation/Logging.h"
#include "KelvaneDataCore/Foundation/Text.h"

namespace fs = std::filesystem;

namespace KelvaneDataCore {
namespace {

constexpr std::string_view Magic = "VKTV";
constexpr std::uint16_t NamedVersion = 2;
constexpr std::size_t DigestSize = 16;
/// A name of one character and its zero, the digest, the offset and the length.
constexpr std::size_t MinEntrySize = 2 + DigestSize + 2 * sizeof(std::uint64_t);
/// Room for the header and a table of some fifty thousand packages.
constexpr std::uint64_t MaxTableEnd = 4 << 20;

// The fields must be read in this order. A game type of -1 marks a file that ends right after its
// signature, which keeps it apart from 0, the value for a file that is no mod pack.
void ReadHeader(ByteReader& reader, ModPackInfo& info) {
    info.GameType = reader.Remaining() > 0 ? reader.ReadValue<std::uint8_t>() : -1;
    info.Version = reader.ReadValue<std::uint16_t>();
    // Other versions have no name in the header, and reading one would take the package count for
    // text.
    if (info.Version == NamedVersion)
        info.Name = reader.ReadStringZ();
    info.PackagesCount = reader.ReadValue<std::int32_t>();
}

/// Why the package is unsound, if it is: a name that is not safe to unpack it under, or damage.
std::optional<LoadFailure> FaultOf(const PackageLoadData& package, const PackageFileStream& modPack,
                                   std::string_view digest) {
    // Folder is the mod pack's own path here, as ReadTable sets it, so its last part is the mod
    // pack's name.
    const std::string where = package.Folder.filename().string() + " > " + package.FileName;
    try {
        // Called only for the exception that it throws; the result is not used.
        ContainedPath::ParseFileName(package.FileName);
        if (EqualsIgnoreCase(Md5OfTail(modPack.Window(package.Offset, package.Length)), digest))
            return std::nullopt;
        Logging::Write("Bad MD5 in " + where);
        return LoadFailure{where, LoadFailureReason::Damaged, "Bad MD5 in " + where};
    } catch (const std::runtime_error& error) {
        // Caught here so that one bad package costs only itself and ReadTable goes on with the
        // next. An exception that is not a runtime_error passes on and ends the reading of the
        // whole mod pack.
        Logging::WriteCaught(where + " was left out.", error);
        return LoadFailure::Of(where, error);
    }
}

// An entry takes at least 2 + 16 + 16 = 34 bytes, so with 340 bytes left a count of 11 is refused
// and 10 is let through. A negative count passes the check and adds nothing.
void ReadTable(ByteReader& reader, int count, const PackageFileStream& modPack, PackageSources& sources) {
    // Else a claimed count reads on through the packages' data as if it were more of the table.
    if (count > 0 && static_cast<std::uint64_t>(count) > reader.Remaining() / MinEntrySize)
        throw FormatError("Its table claims " + std::to_string(count) + " packages, more than the file can hold.");
    const std::optional<FileStamp> loaded = FileStamp::Of(modPack.Path());
    // Starts with the files found earlier, so those win over a package of the same name in the mod
    // pack. Names are compared exactly, case included.
    std::unordered_set<std::string> known;
    for (const PackageLoadData& file : sources.Files)
        known.insert(file.FileName);

    for (int i = 0; i < count; ++i) {
        PackageLoadData package{
            .FileName = reader.ReadStringZ(), .Folder = modPack.Path(), .InModPack = true, .Loaded = loaded};
        const std::string digest = ToHex(reader.ReadBytes(DigestSize));
        package.Offset = reader.ReadValue<std::uint64_t>();
        package.Length = reader.ReadValue<std::uint64_t>();
        // The fault is looked for before the name is taken, so a damaged package does not keep out
        // a sound one of the same name further down. A sound package whose name is already known
        // is dropped without a report.
        if (std::optional<LoadFailure> fault = FaultOf(package, modPack, digest))
            sources.FailedPackages.push_back(std::move(*fault));
        else if (known.insert(package.FileName).second)
            sources.Files.push_back(std::move(package));
    }
}

void Read(const fs::path& path, GameType game, ModPackInfo& info, PackageSources* sources) {
    const std::string fileName = path.filename();
    const PackageFileStream modPack(path);
    // Only the first 4 MiB at most are held in memory, and the table must end within them. The
    // packages' data is reached through modPack, wherever it lies.
    const Bytes head = modPack.Window(0, std::min(modPack.Length(), MaxTableEnd)).ReadToEnd(MaxTableEnd);
    ByteReader reader(head);
    if (!reader.ReadMagic(Magic)) {
        Logging::Write("Wrong data in " + fileName);
        if (sources)
            sources->FailedPackages.push_back({fileName, LoadFailureReason::Damaged, "Wrong data in " + fileName});
        return;
    }

    ReadHeader(reader, info);
    // The table is left unread, but info keeps the header's values, so the caller can still tell
    // which game the mod pack is for.
    if (info.GameType != static_cast<int>(game)) {
        Logging::Write(fileName + " was created for different game, it can't be loaded.");
        if (sources)
            sources->WrongGamePackageNames.push_back(info.Name.value_or(fileName));
    } else if (sources) {
        ReadTable(reader, info.PackagesCount, modPack, *sources);
    }
}

}  // namespace

ModPackInfo ParseModPack(const fs::path& path, const GameProfile& game, PackageSources* sources) {
    ModPackInfo info;
    const std::string fileName = path.filename();
    // The file is not even opened, and the default info with its game type of 0 is returned.
    if (!fileName.starts_with(game.ModPackPrefix()))
        return info;
    Logging::Write("Detected modpack file " + fileName);
    try {
        Read(path, game.Type, info, sources);
    } catch (const std::exception& error) {
        Logging::WriteCaught(fileName, error);
        // Packages that were added to sources before the error stay there beside this failure.
        if (sources)
            sources->FailedPackages.push_back(LoadFailure::Of(fileName, error));
    }
    return info;
}

}  // namespace KelvaneDataCore
