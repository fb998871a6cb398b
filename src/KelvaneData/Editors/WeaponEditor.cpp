/*
 * Lists the game's weapons and writes their edited values back as replace rules. ReadWeapons picks
 * the records whose key carries WeaponMark and makes one WeaponEntry for each distinct key.
 * WeaponEditorParseData searches below the weapon for each value, while WriteRules has to rebuild
 * the exact nesting of objects down to it. Column gives the positions in Columns, and both the
 * values and the shown columns rely on it. GameType::VT6 has its own archive and neither shows nor
 * writes damage.
 */
#include <array>
#include <set>

#include "KelvaneData/Editors/Editor.h"
#include "KelvaneData/Editors/RuleNodes.h"
#include "KelvaneData/Editors/WeaponEditorNames.h"
#include "KelvaneDataCore/Foundation/Logging.h"
#include "KelvaneDataCore/Foundation/Text.h"

using namespace KelvaneDataCore;

namespace KelvaneData {
namespace {

constexpr RecordTable Weapons{TemplatesFile, 0x6E167DD5, 0xC821B0C6};
// Marks a key as that of a weapon, and is cut from the name that the user sees.
constexpr std::string_view WeaponMark = "WeaponProperties:";

// The objects below a weapon.
constexpr std::uint32_t Handling = 0xFC33DE57;
constexpr std::uint32_t Trigger = 0xDD5C06D9;
constexpr std::uint32_t Magazine = 0x4FBDD114;
constexpr std::uint32_t Upgrades = 0xC1587501;
constexpr std::uint32_t UpgradeList = 0x1943503F;
constexpr std::uint32_t Shot = 0x4124E600;
constexpr std::uint32_t Hit = 0x6E2A2FC4;
constexpr std::uint32_t SpecialHits = 0x33DF2E5B;
constexpr std::uint32_t SpecialHit = 0xA26F6609;
constexpr std::uint32_t Bullet = 0x5C903070;

// An upgrade is known by what it changes, not by its name.
constexpr std::uint32_t UpgradeTarget = 0x3F31EED6;
constexpr std::array<std::uint8_t, 4> MagazineTarget{0x97, 0x70, 0xAF, 0x7C};

// Must keep the order of Columns, since each name is used as an index into it.
enum Column : std::size_t {
    FireRate,
    MagSize,
    MagSizeExtended,
    Damage,
    DamageSpecial,
    UseBulletPhysic,
    BulletSpeed,
    BulletGravity,
    BulletDropDistance,
    NearFOV
};

using enum ValueKind;
// clang-format off
constexpr std::array<EditorColumn, 10> Columns{{
    {"firerate",           TextId::ColumnFireRate,           Float32, Trigger,     0xAEB7FAE1},
    {"magsize",            TextId::ColumnMagSize,            Int32,   Magazine,    0x88596C97},
    {"magsizeextended",    TextId::ColumnMagSizeExtended,    Int32,   UpgradeList, 0xC9EE359F},
    {"damage",             TextId::ColumnDamage,             Float32, Hit,         0xF26659EE},
    {"damageSpecial",      TextId::ColumnDamageSpecial,      Float32, SpecialHits, 0xF26659EE},
    {"useBulletPhysic",    TextId::ColumnUseBulletPhysic,    Switch,  Bullet,      0x4DD3B0C4},
    {"bulletSpeed",        TextId::ColumnBulletSpeed,        Float32, Bullet,      0x5E152C4B},
    {"bulletGravity",      TextId::ColumnBulletGravity,      Float32, Bullet,      0x63AB1799},
    {"bulletDropDistance", TextId::ColumnBulletDropDistance, Float32, Bullet,      0x2D22F869},
    {"nearFOV",            TextId::ColumnNearFOV,            Float32, Handling,    0xDCD2897C},
}};
// clang-format on

const BinaryObject* FirstDescendant(const BinaryObject& object, std::uint32_t nameHash) {
    // Searches all levels, not just direct children, and takes the first object of that name.
    const std::vector<const BinaryObject*> found = object.GetDescendantChild(nameHash);
    return found.empty() ? nullptr : found.front();
}

// Yields the upgrade object itself, recognised by its target field, or null for a weapon that has
// none.
const BinaryObject* ExtendedMagazine(const BinaryObject& weapon) {
    return weapon.GetDescendantField(UpgradeTarget, MagazineTarget);
}

EditorRow::Values WeaponEditorParseData(const BinaryObject& weapon) {
    EditorRow::Values values;
    // Fills all ten values in column order, so that the two replaced below already have their
    // places.
    for (const EditorColumn& column : Columns)
        values.push_back(column.ReadFrom(FirstDescendant(weapon, column.Object)));

    // These two lie further down than the object that their column names.
    const BinaryObject* special = FirstDescendant(weapon, SpecialHits);
    const EditorColumn& damage = Columns[DamageSpecial];
    // The field is looked for anywhere below SpecialHits, because it sits two objects further
    // down, as WriteRules shows.
    values[DamageSpecial] = damage.Decode(special ? special->GetDescendantFieldValue(damage.Field) : nullptr);
    values[MagSizeExtended] = Columns[MagSizeExtended].ReadFrom(ExtendedMagazine(weapon));
    return values;
}

std::string DisplayName(const Bytes& key) {
    // The key ends at its first NUL. If it has none, find gives npos and substr keeps the whole
    // text.
    const std::string_view name = AsText(key).substr(0, AsText(key).find('\0'));
    // The name is looked up with the mark still in the key; the mark is removed from the result.
    return ReplaceAll(WeaponEditorNames::GetWeaponName(name), WeaponMark, "");
}

class WeaponEntry : public EditorRow {
public:
    WeaponEntry(const BinaryObject& weapon, const Bytes& key, GameType type)
        : EditorRow(ToHex(key), DisplayName(key), Columns, WeaponEditorParseData, weapon),
          m_savesDamage(type != GameType::VT6) {
        // Only the name's hash is kept, since the weapon's objects are gone once ReadWeapons
        // returns.
        if (const BinaryObject* upgrade = ExtendedMagazine(weapon))
            m_magSizeExtendedParent = upgrade->NameHash;
    }

    void WriteRules(KVXElement& replace) const override {
        KVXElement& weapon = WriteObject(replace, Weapons.Record);
        WritePrimaryKey(weapon, Weapons.Key, ID);

        // The holder's node is returned, so that the trigger, the magazine and the upgrades are
        // nested inside it and not beside it.
        KVXElement& handling = WriteHolder(weapon, Handling);
        WriteHolder(handling, Trigger);
        WriteHolder(handling, Magazine);
        // A weapon without an extended magazine gets no upgrade nodes at all.
        if (m_magSizeExtendedParent) {
            KVXElement& upgrades = WriteObject(WriteObject(handling, Upgrades), UpgradeList);
            KVXElement& upgrade = WriteObject(upgrades, *m_magSizeExtendedParent);
            // As a key, so that another upgrade of the same name is not turned into this one.
            WritePrimaryKey(upgrade, UpgradeTarget, ToHex(MagazineTarget));
            WriteValue(upgrade, MagSizeExtended);
        }

        KVXElement& shot = WriteObject(weapon, Shot);
        if (m_savesDamage) {
            WriteHolder(shot, Hit);
            // Written by itself, because its column names SpecialHits while the value belongs in
            // the Hit object two levels below that.
            WriteValue(WriteObject(WriteObject(WriteObject(shot, SpecialHits), SpecialHit), Hit), DamageSpecial);
        }
        WriteHolder(shot, Bullet);
    }

private:
    bool m_savesDamage;
    std::optional<std::uint32_t> m_magSizeExtendedParent;
};

void ReadWeapons(const Game& game, EditorRows& rows) {
    const GameType type = game.Profile.Type;
    // VT6 reads its weapons from common.fat, the other types from the patch archive of their
    // profile.
    const auto root =
        ReadShippedObjects(game, type == GameType::VT6 ? "common.fat" : game.Profile.PatchArchive(), Weapons.File);
    if (!root)
        throw GameFileMissing(Weapons.File, TextId::WeaponsNotFound);
    Logging::Write("WeaponEditor - Found and converted!");

    std::set<Bytes> keys;
    for (const BinaryObject* weapon : root->GetDescendantChild(Weapons.Record)) {
        const Bytes* key = weapon->GetField(Weapons.Key);
        // Records without a key or without the mark are skipped, not reported. The insertion comes
        // last, so only weapon keys enter the set, and of two equal keys the first weapon is kept.
        if (key && AsText(*key).find(WeaponMark) != std::string_view::npos && keys.insert(*key).second)
            rows.push_back(std::make_unique<WeaponEntry>(*weapon, *key, type));
    }
}

}  // namespace

Editor WeaponEditor(GameType type) {
    std::vector<std::size_t> shown{FireRate,           MagSize, UseBulletPhysic, BulletSpeed, BulletGravity,
                                   BulletDropDistance, NearFOV};
    // MagSizeExtended is 2, so the three columns go in after FireRate and MagSize. The result is 0
    // to 9 in the order of Columns, while VT6 keeps the seven above.
    if (type != GameType::VT6)
        shown.insert(shown.begin() + MagSizeExtended, {MagSizeExtended, Damage, DamageSpecial});
    return {
        .Kind = EditorKind::Weapons,
        .Texts = {.Title = TextId::WeaponEditor,
                  .Loading = TextId::LoadingWeapons,
                  .Saved = TextId::WeaponsSaved,
                  .Delete = TextId::DeleteWeapons,
                  .DeleteQuestion = TextId::DeleteWeaponsQuestion,
                  .NameKey = "weapname",
                  .NameHelp = TextId::ColumnWeaponName},
        .Log = {"WeaponEditor - ", "Custom weapon package found!",
                "Searching and getting nomadobjecttemplates_rt.vtb..."},
        .Package = {"Z My Weapons Stats.a3", "My Weapons Stats"},
        .Table = Weapons,
        .Columns = Columns,
        .ShownColumns = shown,
        .ReadRows = ReadWeapons,
    };
}

}  // namespace KelvaneData
