/*
 * Builds the object trees that give a sample game its editable data and hands them to a
 * GameBuilder. Small helpers wrap text, numbers and hex digits as typed fields. Handling and Shot
 * turn one Armoury row into the two parts of a weapon, while Templates, Rewards and Archetype
 * assemble whole files from such pieces. AddGameData then picks the files and archives by edition.
 * Armoury is constant and no state is kept here between calls.
 */
#include "SampleGames/GameData.h"

#include "KelvaneData/Editors/SightEditorTable.h"
#include "SampleGames/SampleGame.h"

using namespace Builders;
using namespace KelvaneDataCore;

namespace SampleGames {
namespace {

// std::to_string writes six decimals, so 0.22 is passed on as 0.220000 and digits past the sixth
// are lost.
BinaryField Float(Name name, double value) {
    return Field(name, FieldType::Float32, std::to_string(value));
}

BinaryField Int(Name name, int value) {
    return Field(name, FieldType::Int32, std::to_string(value));
}

BinaryField Hex(Name name, std::string_view digits) {
    return Field(name, FieldType::BinHex, digits);
}

// The rows below fill this by position, so a new member belongs at the end. A row that sets a late
// member must spell out those before it: M9 gives a BulletSpeed of 0 to reach NearFOV.
struct WeaponStats {
    std::string Id;
    int Damage;
    int FireRate = 0;  ///< 0 for a weapon that does not shoot
    int Magazine = 0;
    int ExtendedMagazine = 0;  ///< 0 for none
    int BulletSpeed = 0;       ///< 0 for bullets that hit at once
    // Text, because it goes into its field unchanged: the 0.78539824 of M9 would come out of Float
    // as 0.785398.
    const char* NearFOV = "0.75";
};

const std::vector<WeaponStats> Armoury{
    {"VTX.Rifles.AK47", 42, 600, 30, 45, 715},
    {"VTX.Rifles.AR-C", 36, 750, 30, 40, 880},
    {"VTX.Rifles.BP2", 38, 700, 25, 35, 820},
    {"VTX.Rifles.308Carbine", 95, 90, 5, 8, 790},
    {"VTX.Rifles.MBP50", 180, 45, 5, 7, 850},
    {"VTX.Rifles.MBP50.MBP50_Quellmark", 190, 45, 7, 0, 850},
    {"VTX.Rifles.4570_BarrelLong._Prst", 120, 60, 6, 0, 560},
    {"VTX.SMGs.MP5", 24, 800, 30, 40, 400},
    {"VTX.SMGs.MP5.MP5K", 22, 900, 20, 30, 375},
    {"VTX.SMGs.MP40", 28, 520, 32, 0, 380},
    {"VTX.LMG.M249", 40, 720, 100, 150, 915},
    {"VTX.LMG.M60E4.DLCV_M60VN", 48, 550, 75, 100, 850},
    {"VTX.Pistols.1911", 35, 380, 8, 12},
    {"VTX.Pistols.M9", 28, 420, 15, 20, 0, "0.78539824"},
    {"VTX.Pistols.D50", 70, 180, 7, 10},
    {"VTX.AutoPistols.01_Common_SMG-11", 16, 1100, 20, 32},
    {"VTX.AutoPistols.05_Legendary_A-99", 21, 950, 24, 36},
    {"VTX.Shotguns.M133", 110, 70, 7, 9},
    {"VTX.Shotguns.SPAS-12", 90, 210, 8, 10},
    {"VTX.Bows.Compound_Bow", 130, 40, 1, 0, 95},
    {"VTX.Bows.03_Rare_Slingshot", 15, 55, 1, 0, 48},
    {"VTX.RPG.RAT4", 650, 15, 1, 0, 120},
    {"VTX.Prototypes.NailGun", 12, 300, 50},
    {"Melee.OneHanded.01_Common_BaseballBat", 45},
    {"Melee.OneHanded.Shovel", 55},
};

// A melee row gets the NearFOV field and no children. The AK47 also gets 600 and 30 and, since its
// extended magazine is above 0, a last child with 45.
BinaryObject Handling(const WeaponStats& stats) {
    BinaryObject handling = Object(0xFC33DE57, {Field(0xDCD2897C, FieldType::Float32, stats.NearFOV)});
    if (stats.FireRate > 0) {
        // This replaces the whole child list, so it has to come before the push_back below, whose
        // child would otherwise be dropped.
        handling.Children = {Object(0xDD5C06D9, {Float(0xAEB7FAE1, stats.FireRate)}),
                             Object(0x4FBDD114, {Int(0x88596C97, stats.Magazine)})};
    }
    if (stats.ExtendedMagazine > 0) {
        const BinaryObject grip = Object(0x0A11CE5, {Hex(0x3F31EED6, "11223344"), Int(0xC9EE359F, 2)});
        const BinaryObject magazine =
            Object(0x0A11CE5, {Hex(0x3F31EED6, "9770AF7C"), Int(0xC9EE359F, stats.ExtendedMagazine)});
        handling.Children.push_back(Object(0xC1587501, {}, {Object(0x1943503F, {}, {grip, magazine})}));
    }
    return handling;
}

// The damage goes in twice, once directly and once inside two wrapping objects at 1.5 times the
// value: 42 gives 42 and 63.
BinaryObject Shot(const WeaponStats& stats) {
    const auto hit = [](double damage) { return Object(0x6E2A2FC4, {Float(0xF26659EE, damage)}); };
    BinaryObject shot =
        Object(0x4124E600, {},
               {hit(stats.Damage), Object(0x33DF2E5B, {}, {Object(0xA26F6609, {}, {hit(stats.Damage * 1.5)})})});
    // A weapon that shoots gets this child even when its BulletSpeed is 0; the flag is then 00 and
    // the speed and its quarter are 0. A speed of 715 gives 01 and 178.75, and dividing by 4.0
    // keeps that fraction.
    if (stats.FireRate > 0) {
        shot.Children.push_back(Object(
            0x5C903070, {Hex(0x4DD3B0C4, stats.BulletSpeed > 0 ? "01" : "00"), Float(0x5E152C4B, stats.BulletSpeed),
                         Float(0x63AB1799, -9.8), Float(0x2D22F869, stats.BulletSpeed / 4.0)}));
    }
    return shot;
}

BinaryObject Template(const std::string& name, std::vector<BinaryObject> parts) {
    return Object(0x6E167DD5, {Field(0xC821B0C6, FieldType::String, name)}, std::move(parts));
}

// Takes the id as hex digits, two to a byte, so the 16 digits of the ids in Rewards make eight
// bytes.
BinaryObject Item(std::string_view id, int amount) {
    const BinaryObject descriptor =
        Object(0xDCDE079E, {Hex(0xBD865AD7, id), Field(0xCB3EDEF1, FieldType::String, "IItemDescriptor"),
                            Field(0x57C4D76B, FieldType::ComputeHash32, "IItemDescriptor")});
    return Object(0xBF298A20, {Int(0xE40EE98E, amount), Int(0x395CA6DD, 0)},
                  {descriptor, Object(0xC246D853, {Int(0x561D06B4, 0)})});
}

BinaryObject Rewards() {
    constexpr std::string_view Spring = "9D78A1F366072000", Copper = "B38AB6F364072000", Ethanol = "2318564A67072000",
                               Trophy = "0102030405060708";
    BinaryObject root = Object("Rewards");
    // Raised before its first use, so ranks start at 1 and the first item's amount is never 0.
    // Rank 1 gives 2 of Spring and 5 of Copper with 250, 50 and 1; rank 2 gives 4 of Spring and 5
    // of Ethanol with 500, 100 and 2. A name inserted into the list shifts the values of those
    // after it.
    int rank = 0;
    for (const char* name : {"Outpost_Liberated", "Outpost_Undetected", "Hostage_Rescued", "Convoy_Stopped",
                             "Stash_Found", "Race_Won", "Bounty_Collected", "Record_Fish", "ZZ_Unused"}) {
        ++rank;
        const BinaryObject items =
            Object(0x20DFC649, {}, {Item(Spring, 2 * rank), Item(rank % 2 ? Copper : Ethanol, 5), Item(Trophy, 1)});
        root.Children.push_back(Object(
            0x59F2984F, {Field(0x8EDB0295, FieldType::ComputeHash64, name), Field(0xD91FFFD3, FieldType::String, name)},
            {Object(0xA36C1902, {Int(0x761E3CE0, 250 * rank), Int(0x26DE08AA, 50 * rank), Int(0xBA7A8E9B, rank % 3)},
                    {items})}));
    }
    return root;
}

BinaryObject Archetype(const KelvaneData::Sight& sight) {
    // Decided by the name alone, and case-sensitive. A name containing "Sight" gives 00, 0.75 and
    // its half 0.375; any other gives 01, 0.22 and 0.11.
    const bool isScope = sight.Name.find("Sight") == std::string_view::npos;
    const char* flag = isScope ? "01" : "00";
    const double fov = isScope ? 0.22 : 0.75;
    const BinaryObject zoom =
        Object(0x3890F0D8, {Float(0x2C114A0D, fov), Float(0xE9658F1C, fov / 2), Hex(0x511D8CA1, flag),
                            Float(0x974D0403, 0.6), Float(0x7C7CA9AF, 0.45)});
    const BinaryObject aiming =
        Object(0xD8A9FE73, {Hex(0x9A7E385F, flag), Float(0x0D485530, isScope ? 0.35 : 0.8), Float(0xF8217CCA, 1)});
    return Object("Archetype", {Field("Id", FieldType::Id64, sight.ArchetypeId)},
                  {Object("Components", {}, {zoom, aiming})});
}

}  // namespace

BinaryObject Templates(std::size_t armouries) {
    // The pickup does not depend on the count, so the library has a template even for 0 armouries.
    BinaryObject library = Object("Templates", {}, {Template("VehicleProperties:VTX.Trucks.Pickup", {})});
    for (std::size_t armoury = 0; armoury < armouries; ++armoury) {
        // Armoury 0 keeps the plain names and the next adds .1, as in
        // WeaponProperties:VTX.Rifles.AK47.1, so names stay distinct between armouries.
        const std::string number = armoury ? "." + std::to_string(armoury) : "";
        for (const WeaponStats& stats : Armoury)
            library.Children.push_back(
                Template("WeaponProperties:" + stats.Id + number, {Handling(stats), Shot(stats)}));
    }
    BinaryObject root = ManyObjects(20);
    root.Children.push_back(std::move(library));
    return root;
}

void AddGameData(GameBuilder& game) {
    const GameProfile& profile = game.Profile();
    game.ArchiveFile(MainArchive(profile), std::string(TemplatesFile), ObjectFile(Templates()), Compression::Lz4);
    if (profile.Type == GameType::VTSM)
        game.ArchiveFile("worlds/installpkg.fat", RewardsFile, ObjectFile(Rewards()), Compression::Lz4);
    // VTSM already has its rewards by now and leaves here with the other editions; what follows is
    // for VT5 alone.
    if (profile.Type != GameType::VT5)
        return;
    game.ArchiveFile(profile.PatchArchive(), RewardsFile, ObjectFile(Rewards()), Compression::Lz4);
    // Each sight names its own archive and file, so one pass can add to several archives.
    for (const KelvaneData::Sight& sight : KelvaneData::SightEditorTable)
        game.ArchiveFile(std::string(sight.Archive), sight.ArchetypeFile(), ObjectFile(Archetype(sight)));
}

}  // namespace SampleGames
