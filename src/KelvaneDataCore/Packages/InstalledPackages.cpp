/*
 * Keeps a binary record of the packages and options that are selected for a game, and reads it
 * back. Writing and measuring share one serializer, so the size reported is that of the bytes
 * Write hands over. The reader takes the fields in exactly the order in which they were written,
 * so the two sides have to change together.
 */
#include "KelvaneDataCore/Packages/InstalledPackages.h"

#include "KelvaneDataCore/Formats/StreamHelpers.h"
#include "KelvaneDataCore/Foundation/DurableFile.h"

namespace fs = std::filesystem;

namespace KelvaneDataCore::InstalledPackages {
namespace {

constexpr std::string_view RecordName = "KelvaneInstalled.bin";
// The fewest bytes a package can take: two empty strings with their terminators and the flag for
// options.
constexpr std::size_t SmallestPackage = 3;
// Three empty strings and a four-byte number, 3 + 4 = 7.
constexpr std::size_t SmallestOption = 7;

// A record in the data folder is preferred; when there is none, the path in the game's root is
// used, also for a new record.
fs::path RecordPath(const Game& game) {
    const fs::path inDataFolder = game.DataFolder() / RecordName;
    return fs::exists(inDataFolder) ? inDataFolder : game.Root() / RecordName;
}

void WritePackage(ByteWriter& writer, const SelectedPackage& package) {
    writer.WriteStringZ(package.FileName);
    writer.WriteStringZ(package.Name);
    writer.WriteValueBoolean(!package.Options.empty());
    // The count follows only a true flag, so a package without options ends at the flag.
    if (!package.Options.empty())
        writer.WriteValue<std::int32_t>(static_cast<std::int32_t>(package.Options.size()));
    for (const SelectedOption& option : package.Options) {
        writer.WriteStringZ(option.ID);
        writer.WriteValue<std::int32_t>(option.Selected);
        writer.WriteStringZ(option.Name);
        writer.WriteStringZ(option.ValueName);
    }
}

SelectedPackage ReadPackage(ByteReader& reader) {
    // Braces evaluate their reads from left to right, which keeps them in file order; as arguments
    // in parentheses their order would not be fixed.
    SelectedPackage package{reader.ReadStringZ(), reader.ReadStringZ()};
    if (reader.ReadValueBoolean())
        package.Options.resize(reader.ReadCount<std::int32_t>(SmallestOption));
    for (SelectedOption& option : package.Options)
        option = {reader.ReadStringZ(), reader.ReadValue<std::int32_t>(), reader.ReadStringZ(), reader.ReadStringZ()};
    return package;
}

ByteWriter Record(const PackageSet& packages) {
    const Selection selection = CurrentSelection(packages);
    ByteWriter writer;
    writer.WriteValue<std::int32_t>(static_cast<std::int32_t>(selection.size()));
    for (const SelectedPackage& package : selection)
        WritePackage(writer, package);
    return writer;
}

}  // namespace

void Write(const Game& game, const PackageSet& packages) {
    ReplaceFile(RecordPath(game), Record(packages).View());
}

std::uint64_t RecordSize(const PackageSet& packages) {
    return Record(packages).View().size();
}

std::optional<Selection> Read(const Game& game) {
    // No record gives nullopt, while a record of no packages gives an empty selection.
    if (!Exists(game))
        return std::nullopt;
    const Bytes record = ReadAllBytes(RecordPath(game));
    return NamingFile(RecordPath(game), [&] {
        ByteReader reader(record);
        Selection selection(reader.ReadCount<std::int32_t>(SmallestPackage));
        for (SelectedPackage& package : selection)
            package = ReadPackage(reader);
        return selection;
    });
}

bool Exists(const Game& game) {
    return game.IsLocated() && fs::exists(RecordPath(game));
}

void Delete(const Game& game) {
    if (game.IsLocated())
        RemoveFile(RecordPath(game));
}

}  // namespace KelvaneDataCore::InstalledPackages
