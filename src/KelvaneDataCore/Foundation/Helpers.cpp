/*
 * Locates and checks the installation around the running program, makes random strings, and lists
 * files by extension or by the end of their names, sorted because directory iteration has no fixed
 * order.
 */
#include "KelvaneDataCore/Foundation/Helpers.h"

#include <algorithm>
#include <random>

#include "KelvaneDataCore/Foundation/Text.h"

namespace fs = std::filesystem;

namespace KelvaneDataCore::Helpers {

const fs::path& BaseDir() {
    // The link leads to the executable: /opt/app/bin/tool gives /opt/app. It is read on the first
    // call only, and later calls return the same object.
    static const fs::path baseDir = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
    return baseDir;
}

// Reports only the first thing missing, and looks for the folder before the files in it.
std::optional<std::string> VerifyStruct(const fs::path& baseDir) {
    const fs::path bin = baseDir / BinFolder;
    if (!fs::is_directory(bin))
        return "Bad folder structure.";
    if (!fs::exists(bin / LzoLibraryName))
        return "Cannot load library " + std::string(LzoLibraryName);
    if (!fs::exists(bin / DataFileName))
        return "Main data file doesn't exist!";
    return std::nullopt;
}

std::string RandomString() {
    constexpr std::string_view Alphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    std::random_device device;
    std::mt19937_64 generator(std::uniform_int_distribution<std::uint64_t>()(device));
    // Both bounds are inclusive, so the last index is one less than the size.
    std::uniform_int_distribution<std::size_t> pick(0, Alphabet.size() - 1);
    std::string text(RandomStringLength, ' ');
    std::ranges::generate(text, [&] { return Alphabet[pick(generator)]; });
    return text;
}

std::string ShowSizekB(std::uint64_t byteCount) {
    // The division rounds down: 1023 bytes give "0" and 2047 give "1".
    return std::to_string(byteCount / 1024);
}

std::vector<fs::path> GetFilesByExtensions(const fs::path& folder, const std::vector<std::string_view>& extensions) {
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        std::error_code unreadable;
        // With an error code, an entry whose type cannot be read is left out instead of ending the
        // whole listing with an exception. A folder that cannot be opened still throws.
        if (std::ranges::count(extensions, entry.path().extension().native()) && entry.is_regular_file(unreadable))
            files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

std::vector<fs::path> FindFilesBelow(const fs::path& folder, std::string_view suffix) {
    const std::string wanted = ToLower(suffix);
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied)) {
        std::error_code unreadable;
        // Both sides are in lower case, so "A.VTB" matches the suffix ".vtb".
        if (ToLower(entry.path().filename().native()).ends_with(wanted) && entry.is_regular_file(unreadable))
            files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

}  // namespace KelvaneDataCore::Helpers
