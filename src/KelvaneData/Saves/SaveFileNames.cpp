/*
 * Tells which files make up a save in each edition and finds those present in a folder. Fixed name
 * lists serve all editions but VT2, whose files are matched by extension.
 */
#include "KelvaneData/Saves/SaveFileNames.h"

#include "KelvaneDataCore/Foundation/Helpers.h"

namespace fs = std::filesystem;
using namespace KelvaneDataCore;

namespace KelvaneData {
namespace {

std::vector<std::string> NumberedUpTo(int last) {
    std::vector<std::string> names;
    for (int number = 1; number <= last; ++number)
        names.push_back(std::to_string(number) + ".save");
    return names;
}

// Four names for each of three slots, twelve in all; slot 0 starts with character0_1.char.save and
// ends with saveSlot0_2.sav.save.
std::vector<std::string> ThreeCharacters() {
    std::vector<std::string> names;
    for (const std::string slot : {"0", "1", "2"}) {
        names.insert(names.end(), {"character" + slot + "_1.char.save", "character" + slot + "_2.char.save",
                                   "saveSlot" + slot + "_1.sav.save", "saveSlot" + slot + "_2.sav.save"});
    }
    return names;
}

}  // namespace

// The order matters: SavesIndex::ReadOldSave takes the first two names for the two files of an
// older save.
std::vector<std::string> SaveFileNames(GameType type) {
    switch (type) {
        case GameType::VT2: return {};
        case GameType::VT3: return {"1.save", "2.save", "3.save", "5.save", "6.save", "7.save"};
        case GameType::VTOK: return NumberedUpTo(23);
        case GameType::VT6: return ThreeCharacters();
        default: return NumberedUpTo(2);
    }
}

std::vector<fs::path> FindSaveFiles(GameType type, const fs::path& savesFolder) {
    if (type == GameType::VT2)
        return Helpers::GetFilesByExtensions(savesFolder, {".sav"});
    std::vector<fs::path> files;
    // A name that is not in the folder is passed over, so the result can be shorter than the list,
    // or empty.
    for (const std::string& name : SaveFileNames(type)) {
        if (fs::exists(savesFolder / name))
            files.push_back(savesFolder / name);
    }
    return files;
}

}  // namespace KelvaneData
