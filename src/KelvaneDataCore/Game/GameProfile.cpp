/*
 * Holds the fixed table of editions and the two ways to look one up, by code and by command-line
 * word. Other code asks a profile for names, folders and format rules instead of branching on the
 * game.
 */
#include "KelvaneDataCore/Game/GameProfile.h"

#include <algorithm>
#include <array>

#include "KelvaneDataCore/Foundation/Text.h"

namespace KelvaneDataCore {

// The table is built on the first call and lives until the program ends, so the span and
// references into it can be kept. The array size has to match the number of rows: too small does
// not compile, too large leaves blank profiles at the end.
std::span<const GameProfile> GameProfile::All() {
    constexpr const char* Hd = "worlds/installpkg_hd.fat";
    // clang-format off
    static const std::array<GameProfile, 7> profiles{{
        {GameType::VT2,  "VT2",  "2",       "Vantrel2.exe",       "1.03",  "data_win32",    "patch",    "", 5,
         "Vantrel 2 Kelvane starts here.", "",         "",           {.ThirdHeader = false}},
        {GameType::VT3,  "VT3",  "3",       "Vantrel3.exe",       "1.05",  "data_win32",    "patch",    "", 9,
         "Vantrel 3 Kelvane starts here.", "Numbrel",  "common.fat", {}},
        {GameType::VT4,  "VT4",  "4",       "Vantrel4.exe",       "1.10",  "data_win32",    "patch_hd", "", 9,
         "Ostravel mod starts here.",      "Ostravel", "patch.fat",  {.OldFormat = true, .UpperCaseValueNames = true}},
        {GameType::VTOK, "VTOK", "Okarun",  "VTOkarun.exe",       "1.3.3", "data_win32",    "patch",    Hd, 9,
         "Tiskel mod starts here.",        "Tiskel",   "patch.fat",  {.UpperCaseValueNames = true}},
        {GameType::VT5,  "VT5",  "5",       "Vantrel5.exe",       "1.016", "data_final/pc", "patch",    Hd, 10,
         "Halvenor mod starts here.",      "Halvenor", "patch.fat",  {.OldFormat = true}},
        {GameType::VTSM, "VTSM", "Solmere", "VantrelSolmere.exe", "1.0.8", "data_final/pc", "patch",    Hd, 10,
         "Drelmoth mod starts here.",      "Drelmoth", "patch.fat",  {.OldFormat = true}},
        {GameType::VT6,  "VT6",  "6",       "Vantrel6.exe",       "1.8.0", "data_final/pc", "patch",    Hd, 11,
         "Vantrel 6 Kelvane starts here.", "Corsaine", "common.fat", {}},
    }};
    // clang-format on
    return profiles;
}

const GameProfile& GameProfile::Of(GameType type) {
    // Searched by code, not indexed, because codes and positions differ: VT4 has code 4 but stands
    // at index 2.
    const auto profiles = All();
    const auto found = std::ranges::find(profiles, type, &GameProfile::Type);
    if (found == profiles.end())
        throw std::invalid_argument("No edition has the code " + std::to_string(static_cast<int>(type)) + ".");
    return *found;
}

std::optional<GameType> GameTypeFromString(std::string_view text) {
    for (const GameProfile& profile : GameProfile::All()) {
        // Only the tag is lowercased, so "vt5" finds VT5 while "VT5" finds nothing.
        if (ToLower(profile.EditionTag) == text)
            return profile.Type;
    }
    return std::nullopt;
}

}  // namespace KelvaneDataCore
