#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace KelvaneDataCore {

/// The edition's code, as presets and mod packs store it. No edition has 3.
enum class GameType { VT2 = 1, VT3 = 2, VT4 = 4, VTOK = 5, VT5 = 6, VTSM = 7, VT6 = 8 };

/// The game path of the object-templates file, the same in every edition.
inline constexpr std::string_view TemplatesFile = "generated\\nomadobjecttemplates_rt.vtb";

/// How the edition reads package descriptors.
struct PackageRules {
    bool OldFormat = false;
    bool ThirdHeader = true;
    bool UpperCaseValueNames = false;
};

/// All that the engine does differently from one game to the next.
struct GameProfile {
    GameType Type;
    std::string EditionTag;  ///< "VT5"
    std::string GameLabel;   ///< "5", "Solmere"
    std::string ExeName;     ///< in the game's `bin` folder
    std::string SupportedVersion;
    std::string DataFolder;     ///< relative to the game root
    std::string PatchName;      ///< the patch archive's name without extension
    std::string HdArchivePath;  ///< relative to the data folder; empty when the game has none
    unsigned FatVersion;
    std::string InstallMarker;   ///< stands in a DAT between the game's data and ours
    std::string OverhaulMod;     ///< named at the head of the credits; may be empty
    std::string CreditsArchive;  ///< holds the game's credits; empty when it has none
    PackageRules Packages;

    static const GameProfile& Of(GameType type);
    /// All seven, the oldest game first.
    static std::span<const GameProfile> All();

    std::string PatchArchive() const { return PatchName + ".fat"; }
    /// Relative to the base folder.
    std::string PackagesFolder() const { return "ModifiedFiles" + EditionTag; }
    /// What the names of the edition's settings files begin with.
    std::string SettingsSection() const { return "Settings" + EditionTag; }
    /// The file in the base folder that keeps copies of the game's saves.
    std::string SavesArchiveName() const { return "KelvaneSaves" + EditionTag + ".bin"; }
    /// What the names of the edition's mod packs begin with.
    std::string ModPackPrefix() const { return "_" + EditionTag + "_"; }
    /// The sub-folder word of the saves folder.
    std::string FindAndGetGameID() const { return Type == GameType::VT2 ? "Saved Games" : "linux"; }
};

/// From the command line's form: "vt2" to "vt6", "vtok", "vtsm".
std::optional<GameType> GameTypeFromString(std::string_view text);

}  // namespace KelvaneDataCore
