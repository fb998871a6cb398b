/*
 * Holds the fixed list of sights that the sight editor offers, with the name to show and the
 * archive to read for each. The editor walks the list from front to back, so its order is also
 * that of the rows. A sight's id determines its file path, which in turn identifies the row.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace KelvaneData {

/// A sight of Vantrel 5. Each is an archetype file of its own.
struct Sight {
    // Must be unique in the table, since saved values find their row by the path built from it.
    std::string_view ArchetypeId;
    std::string_view Name;
    // Used by entries that give only an id and a name; a third value, as for the RPG-7, replaces
    // it.
    std::string_view Archive = "patch.fat";

    // The id 9015266225341901 gives entityarchetypeslibrary\9015266225341901.ark.vtb.
    std::string ArchetypeFile() const { return "entityarchetypeslibrary\\" + std::string(ArchetypeId) + ".ark.vtb"; }
};

// The size has to follow the number of entries: too many do not compile, and too few leave empty
// sights at the end, whose files ReadSights would try to load.
inline constexpr std::array<Sight, 32> SightEditorTable{{
    {"9015276555641610", "RIFLES / SNIPER - Tactical Scope"},
    {"9015276494801984", "RIFLES / SNIPER - Marksman Sight"},
    {"9015276494949966", "RIFLES - Red Dot Sight"},
    {"9015276495029003", "RIFLES - Reflex Sight"},
    {"9015276554293106", "RIFLES - Optical Sight"},
    {"9015314413103568", "RIFLES - Enhanced Ranger"},
    {"9015276494930309", "PISTOLS - Red Dot Sight"},
    {"9015276554273908", "PISTOLS - Optical Sight"},
    {"9015276494994491", "PISTOLS - Reflex Sight"},
    {"9015280297187418", "PISTOLS - Marksman Scope"},
    {"9015276557467535", "SHOTGUNS - Enhanced Ranger"},
    {"9015276495045642", "SHOTGUNS - Reflex Sight"},
    {"9015281805128347", "SHOTGUNS - Optical Sight"},
    {"9015276494959398", "SHOTGUNS - Red Dot Sight"},
    {"9015276494939721", "SUBMACHINE GUNS - Red Dot Sight"},
    {"9015276494813467", "SUBMACHINE GUNS - Marksman Sight"},
    {"9015276495019234", "SUBMACHINE GUNS - Reflex Sight"},
    {"9015276554304484", "SUBMACHINE GUNS - Optical Sight"},
    {"9015276556213599", "SNIPER RIFLES - Enhanced Ranger"},
    {"9015276557546631", "SNIPER RIFLES - Marksman Scope"},
    {"9015276557487434", "SNIPER RIFLES - Long Range Scope"},
    {"9015276557530571", "SNIPER RIFLES - MARKSMAN ADV-X SCOPE"},
    {"9015276497196329", "MACHINE GUNS - Red Dot Sight"},
    {"9015276496930003", "MACHINE GUNS - Reflex Sight"},
    {"9015276494788476", "MACHINE GUNS - Marksman Sight"},
    {"9015276554243969", "MACHINE GUNS - Optical Sight"},
    {"9015276556224038", "MACHINE GUNS - Enhanced Ranger"},
    {"9015276555630030", "MACHINE GUNS - Tactical Scope"},
    {"9015251317319315", "BOWS - Red Dot Sight"},
    {"9015251317350999", "BOWS - Marksman Sight"},
    {"9015256120937874", "RPG-7 - Tactical Scope", "worlds/installpkg.fat"},
    {"9015266225341901", "RAT4 - Lock-On Upgrade"},
}};

}  // namespace KelvaneData
