/*
 * Puts together a whole sample game for one edition in a GameBuilder, which the caller then builds
 * on disk. SampleGame runs the steps in turn: loose binaries, the small text files, the object
 * files from AddGameData, filler content and, where the edition has an archive for them, the
 * credits. The profile decides which archives are used, and MainArchive is the one place that
 * picks the archive for the main files.
 */
#include "SampleGames/SampleGame.h"

#include "Builders/Files.h"
#include "Builders/ImageBuilder.h"
#include "KelvaneDataCore/Foundation/KVXDocument.h"
#include "SampleGames/GameData.h"

using namespace Builders;
using namespace KelvaneDataCore;

namespace SampleGames {
namespace {

Bytes Credits(const GameProfile& profile) {
    KVXElement root("stringtable");
    KVXElement& section = root.Add("section").SetAttribute("name", "Credits");
    const std::vector<std::string> lines{"logo", "Vantrel " + profile.GameLabel, "A sample game"};
    for (std::size_t number = 0; number < lines.size(); ++number) {
        // VT6 lines carry a category without a number and a platform; in the other editions the
        // index is part of the enum. The three lines there become Credit_Image_0, Credit_Name_1
        // and Credit_Name_2.
        KVXElement& line = section.Add("string");
        if (profile.Type == GameType::VT6)
            line.SetAttribute("category", number ? "CREDIT_NAME_" : "CREDIT_IMAGE_").SetAttribute("platform", "63");
        else
            line.SetAttribute("enum", (number ? "Credit_Name_" : "Credit_Image_") + std::to_string(number));
        line.SetAttribute("value", lines[number]);
    }
    // The root is moved away here, so section, which refers into it, must not be used afterwards.
    return ToBytes(KVXDocument(std::move(root)).ToString());
}

void AddBinaries(GameBuilder& game) {
    game.LooseFile("bin/" + game.Profile().ExeName, Image("FieldOfView=075 PlayIntro=1"));
    game.LooseFile("bin/" + game.Profile().ExeName + ".ini", ToBytes("[Window]\nBorderless=0\n"));
    // FrameLimit=060 stands in this text twice, so a search for it has two matches in the library.
    game.LooseFile(Library, Image("FrameLimit=060 ShadowRange=100 FrameLimit=060",
                                  {{LibraryResource, "<Splash seconds=\"5\"/>"}}));
}

void AddMainFiles(GameBuilder& game) {
    const std::string archive = MainArchive(game.Profile());
    game.ArchiveFile(archive, StoredFile, ToBytes(R"(<Graphics fog="1" bloom="1" grain="1"/>)"));
    game.ArchiveFile(archive, LzoFile, ToBytes("rain = 0.3\nstorm = 0.1\nmist = 0.3\n"), Compression::Lzo1x);
    game.ArchiveFile(archive, Lz4File, ToBytes(R"(<Hud map="1" compass="1" ammo="1"/>)"), Compression::Lz4);
}

void AddScenery(GameBuilder& game) {
    const GameProfile& profile = game.Profile();
    // The seed is the edition's enum value, so it is the same on each run.
    const auto seed = static_cast<std::uint64_t>(profile.Type);
    game.ArchiveFile("common.fat", "graphics\\sky\\clouds.xbt", CompressibleNoise(6001, seed), Compression::Lzo1x);
    game.ArchiveFile("common.fat", "sound\\menu_theme.wem", Noise(3003, seed));
    game.ArchiveFile("worlds/installpkg.fat", "worlds\\valley\\terrain.xbg", CompressibleNoise(9005, seed + 10),
                     Compression::Lz4);
    // An empty path means that the edition has no such archive, and the file is left out.
    if (!profile.HdArchivePath.empty())
        game.ArchiveFile(profile.HdArchivePath, "graphics\\sky\\clouds_hd.xbt", Noise(12007, seed + 20));
    if (profile.Type == GameType::VT4)
        game.ArchiveFile("patch_chn.fat", "ui\\fonts\\regional.xbt", Noise(509, seed + 30));
}

}  // namespace

GameBuilder SampleGame(GameType type) {
    GameBuilder game(type);
    AddBinaries(game);
    AddMainFiles(game);
    AddGameData(game);
    AddScenery(game);
    if (const GameProfile& profile = game.Profile(); !profile.CreditsArchive.empty())
        game.ArchiveFile(profile.CreditsArchive, "credits.xml", Credits(profile), Compression::Lzo1x);
    return game;
}

// For VT6 the main files therefore share common.fat with the clouds and the menu theme from
// AddScenery.
std::string MainArchive(const GameProfile& profile) {
    return profile.Type == GameType::VT6 ? "common.fat" : profile.PatchArchive();
}

}  // namespace SampleGames
