/*
 * Compares the fields of an object file as shipped with those the game reads now. The shipped side
 * comes from the file's home archive; the current side comes from the patch archive if that holds
 * the file, else from the home archive as it is now. Both are flattened to sorted lines, whose
 * differences are the changes.
 */
#include "Support/ObjectChanges.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "KelvaneDataCore/Formats/BinaryObjectFile.h"
#include "KelvaneDataCore/Foundation/Text.h"
#include "KelvaneDataCore/Game/GameArchive.h"

using namespace KelvaneDataCore;

namespace TestSupport {
namespace {

/// Every field as "<object>/<object>/<field>=<bytes>", in any order.
void Flatten(const BinaryObject& object, std::string path, std::multiset<std::string>& lines) {
    // path is a copy, so siblings start from the same prefix.
    path += ToHex(object.NameHash) + "/";
    lines.insert(path);
    for (const BinaryField& field : object.Fields)
        lines.insert(path + ToHex(field.Hash) + "=" + ToHex(field.Value));
    for (const BinaryObject& child : object.Children)
        Flatten(child, path, lines);
}

// A multiset keeps equal lines apart, so losing one of two identical fields still shows. Throws if
// the file was not read.
std::multiset<std::string> Fields(const std::optional<Bytes>& file) {
    std::multiset<std::string> lines;
    Flatten(BinaryObjectFile::Deserialize(file.value()).Root, "", lines);
    return lines;
}

/// The archive that the game shipped the file in.
std::filesystem::path HomeArchive(const Game& game, const std::string& gamePath) {
    if (const ArchiveListing* listing = game.FindArchiveOf(gamePath))
        return game.Root() / listing->Archive;
    // A game that this process has not checked lists no archive: the first that holds the file.
    std::vector<std::filesystem::path> archives;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(game.DataFolder())) {
        if (entry.path().extension() == ".fat")
            archives.push_back(entry.path());
    }
    // Directory order is unspecified; sorting makes the choice repeatable.
    std::ranges::sort(archives);
    for (const std::filesystem::path& archive : archives) {
        if (GameArchive::Shipped(ArchiveFiles(archive), game.Profile).Read(gamePath))
            return archive;
    }
    throw std::runtime_error(gamePath + " is in no archive of the game.");
}

}  // namespace

std::vector<std::string> ObjectChanges(const Game& game, const std::string& gamePath) {
    const ArchiveFiles home(HomeArchive(game, gamePath));
    const auto patched = GameArchive::Current(ArchiveFiles(game.PatchFatPath), game.Profile).Read(gamePath);
    const auto before = Fields(GameArchive::Shipped(home, game.Profile).Read(gamePath));
    const auto after = Fields(patched ? patched : GameArchive::Current(home, game.Profile).Read(gamePath));

    std::vector<std::string> changes;
    for (const auto& [sign, from, without] : {std::tuple{"-", &before, &after}, {"+", &after, &before}}) {
        std::vector<std::string> lines;
        std::ranges::set_difference(*from, *without, std::back_inserter(lines));
        // Only the part after the last slash is kept: AB/CD=01 turned into AB/CD=02 gives -CD=01
        // and +CD=02, while an object's own line ends in a slash and leaves the bare sign.
        for (const std::string& line : lines)
            changes.push_back(sign + line.substr(line.rfind('/') + 1));
    }
    return changes;
}

}  // namespace TestSupport
