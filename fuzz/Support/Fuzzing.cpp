/*
 * Gives the targets their scratch folder, their input cut into parts, an edition and fixed
 * secrets. Edition shortens the caller's view by a byte, so it has to run before Parts. Both only
 * move views over the input buffer, which must outlive the parts.
 */
#include "Support/Fuzzing.h"

#include <algorithm>

#include "Builders/Files.h"
#include "Builders/TempFolder.h"
#include "KelvaneDataCore/Foundation/Logging.h"

namespace fs = std::filesystem;
using namespace KelvaneDataCore;

namespace Fuzzing {

const fs::path& Scratch() {
    static const Builders::TempFolder folder;
    // A base folder that does not exist: logging millions of runs would only fill the disk.
    static const bool quiet = (Logging::Redirect(folder / "no base folder"), true);
    (void)quiet;
    return folder.Path();
}

void Write(const fs::path& path, ByteView content) {
    Builders::WriteFile(path, content);
}

std::vector<ByteView> Parts(ByteView input, std::size_t count) {
    static constexpr std::string_view Cut = "\n--8<--\n";
    std::vector<ByteView> parts;
    const std::string_view text = AsText(input);
    std::size_t start = 0;
    // Stops one short of the count, so further cut marks stay inside the last part.
    while (parts.size() + 1 < count) {
        const std::size_t cut = text.find(Cut, start);
        if (cut == std::string_view::npos)
            break;
        parts.push_back(input.subspan(start, cut - start));
        start = cut + Cut.size();
    }
    parts.push_back(input.subspan(start));
    // With a count of 3 and one cut, two parts are pushed and this adds an empty third.
    parts.resize(count);
    return parts;
}

const PackageSecrets& Secrets() {
    static const PackageSecrets secrets{
        "a password", Builders::Noise(20, 1), Builders::Noise(20, 2), {"00112233-4455-6677-8899-AABBCCDDEEFF"}};
    return secrets;
}

const GameProfile& Edition(ByteView& input) {
    const std::span<const GameProfile> all = GameProfile::All();
    // With four editions, a first byte of 65 picks 65 % 4 = 1; empty input picks the first.
    const std::size_t pick = input.empty() ? 0 : input.front() % all.size();
    input = input.subspan(std::min<std::size_t>(1, input.size()));
    return all[pick];
}

}  // namespace Fuzzing
