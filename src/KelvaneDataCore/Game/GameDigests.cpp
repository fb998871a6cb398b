/*
 * Loads the sizes and MD5 sums expected of one edition's files from an XML document, keyed by
 * resolved path so that verification can look a file up directly. A missing document gives an
 * empty map, which means that nothing is compared.
 */
#include "KelvaneDataCore/Game/GameDigests.h"

#include "KelvaneDataCore/Foundation/Helpers.h"
#include "KelvaneDataCore/Foundation/KVXDocument.h"
#include "KelvaneDataCore/Foundation/Text.h"

namespace fs = std::filesystem;

namespace KelvaneDataCore {

GameDigests LoadGameDigests(const fs::path& baseDir, const Game& game) {
    const fs::path path = baseDir / BinFolder / GameDigestsFileName;
    if (!fs::exists(path))
        return {};
    const KVXDocument document = KVXDocument::Load(path);
    return NamingFile(path, [&] {
        GameDigests digests;
        for (const KVXElement& edition : document.RequiredElement("GameDigests").Elements("Game")) {
            if (edition.Attribute("tag") != game.Profile.EditionTag)
                continue;
            for (const KVXElement& file : edition.Elements("File")) {
                // A path listed twice keeps its last values. The MD5 is lowercased because
                // verification compares it as an exact string.
                digests[game.Resolve(ContainedPath::Parse(file.RequiredAttribute("path")))] = {
                    ParseNumber<std::uint64_t>(file.RequiredAttribute("size")), ToLower(file.RequiredAttribute("md5"))};
            }
        }
        return digests;
    });
}

}  // namespace KelvaneDataCore
