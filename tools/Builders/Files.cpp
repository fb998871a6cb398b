/*
 * Reads and writes whole files and makes repeatable filler bytes from a seed.
 */
#include "Builders/Files.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <random>

#include "KelvaneDataCore/Foundation/File.h"

using namespace KelvaneDataCore;

namespace Builders {

void WriteFile(const std::filesystem::path& path, std::string_view content) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    // The flush forces buffered bytes out while the stream can still be tested; an error in the
    // destructor's own flush would go unseen.
    if (!(file << content << std::flush))
        ThrowFileError("write", path);
}

void WriteFile(const std::filesystem::path& path, ByteView content) {
    WriteFile(path, AsText(content));
}

std::string ReadText(const std::filesystem::path& path) {
    return std::string(AsText(ReadAllBytes(path)));
}

Bytes Noise(std::size_t size, std::uint64_t seed) {
    std::mt19937_64 generator(seed);
    Bytes bytes(size);
    for (std::size_t at = 0; at < size; at += sizeof(std::uint64_t)) {
        const std::uint64_t word = generator();
        // The last word may be cut: with size 10 the second round copies 10 - 8 = 2 bytes.
        std::memcpy(&bytes[at], &word, std::min(sizeof word, size - at));
    }
    return bytes;
}

// Going forwards matters: position 48 copies position 0 after that was masked to 0..31, so the
// repeat is exact.
Bytes CompressibleNoise(std::size_t size, std::uint64_t seed) {
    Bytes bytes = Noise(size, seed);
    // Few distinct bytes, and every fourth run of sixteen repeats an earlier one.
    for (std::size_t at = 0; at < size; ++at)
        bytes[at] = at % 64 >= 48 ? bytes[at - 48] : bytes[at] & 0x1F;
    return bytes;
}

}  // namespace Builders
