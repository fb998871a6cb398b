// Feeds each kept case to the target, so that every fault once found stays mended. Arguments are files or folders.
#include <algorithm>
#include <cstdio>
#include <vector>

#include "Builders/Files.h"
#include "Support/Fuzzing.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    std::vector<fs::path> cases;
    for (int i = 1; i < argc; ++i) {
        if (!fs::is_directory(argv[i])) {
            cases.emplace_back(argv[i]);
            continue;
        }
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(argv[i])) {
            if (entry.is_regular_file())
                cases.push_back(entry.path());
        }
    }
    std::ranges::sort(cases);
    for (const fs::path& file : cases) {
        std::printf("%s\n", file.c_str());
        std::fflush(stdout);
        const std::string content = Builders::ReadText(file);
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(content.data()), content.size());
    }
    std::printf("%zu cases\n", cases.size());
    return cases.empty() ? 1 : 0;
}
