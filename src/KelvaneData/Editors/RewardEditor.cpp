/*
 * Lists the game's rewards and turns edited ones back into replace rules. ReadRewards makes one
 * RewardEntry for each distinct key; ReadValues fills its cells, and WriteRules later writes them
 * as nodes. Column, Columns and RewardItemIds are tied together by position, so a change to one
 * has to be matched in the others. GameType::VTSM edits perks and crafting items, the other types
 * money, RP and perks. Because the item list is rewritten as a whole, each entry also carries the
 * items that no column shows.
 */
#include <algorithm>
#include <array>
#include <set>

#include "KelvaneData/Editors/Editor.h"
#include "KelvaneData/Editors/RuleNodes.h"
#include "KelvaneDataCore/Foundation/Logging.h"
#include "KelvaneDataCore/Foundation/Text.h"

using namespace KelvaneDataCore;

namespace KelvaneData {
namespace {

constexpr RecordTable Rewards{"databases\\generic\\rewardobject.ndb", 0x59F2984F, 0x8EDB0295};
constexpr std::uint32_t RewardName = 0xD91FFFD3;
constexpr std::uint32_t Contents = 0xA36C1902;

// The items that a reward grants.
constexpr std::uint32_t ItemList = 0x20DFC649;
constexpr std::uint32_t Item = 0xBF298A20;
// Shared by all nine item columns, so only the item's id tells which column an amount belongs to.
constexpr std::uint32_t Amount = 0xE40EE98E;
constexpr std::uint32_t Descriptor = 0xDCDE079E;
constexpr std::uint32_t ItemId = 0xBD865AD7;

// These are indices into Columns. The id at position n belongs to column FirstItem + n, so
// itemgear, column 6, has the id at position 3.
enum Column : std::size_t { Money, RP, Perks, FirstItem };

using enum ValueKind;
// clang-format off
constexpr std::array<EditorColumn, 12> Columns{{
    {"money",            TextId::ColumnMoney,            Int32, Contents, 0x761E3CE0},
    {"rp",               TextId::ColumnRP,               Int32, Contents, 0x26DE08AA},
    {"perks",            TextId::ColumnPerks,            Int32, Contents, 0xBA7A8E9B},
    {"itemspring",       TextId::ColumnItemSpring,       Int32, Item,     Amount},
    {"itemtitanium",     TextId::ColumnItemTitanium,     Int32, Item,     Amount},
    {"itemcarbonfiber",  TextId::ColumnItemCarbonFiber,  Int32, Item,     Amount},
    {"itemgear",         TextId::ColumnItemGear,         Int32, Item,     Amount},
    {"itemcopper",       TextId::ColumnItemCopper,       Int32, Item,     Amount},
    {"itemcomponents",   TextId::ColumnItemComponents,   Int32, Item,     Amount},
    {"itemcircuitboard", TextId::ColumnItemCircuitBoard, Int32, Item,     Amount},
    {"itemducttape",     TextId::ColumnItemDuctTape,     Int32, Item,     Amount},
    {"itemethanol",      TextId::ColumnItemEthanol,      Int32, Item,     Amount},
}};
// clang-format on

/// Those of the columns from FirstItem on.
constexpr std::array<std::string_view, 9> RewardItemIds{"9D78A1F366072000", "3545A4F366072000", "29E198F366072000",
                                                        "D258A1F366072000", "B38AB6F364072000", "772CB7F364072000",
                                                        "8216B7F364072000", "0603B7F364072000", "2318564A67072000"};

/// Null when there is none, or no parent.
const BinaryObject* Child(const BinaryObject* parent, std::uint32_t nameHash) {
    // Letting null through allows lookups to be nested, as in ItemsOf, without a test at each
    // level.
    if (!parent)
        return nullptr;
    // Looks at direct children only and takes the first of that name.
    const auto found = std::ranges::find(parent->Children, nameHash, &BinaryObject::NameHash);
    return found == parent->Children.end() ? nullptr : &*found;
}

const BinaryObject* ItemsOf(const BinaryObject& reward) {
    return Child(Child(&reward, Contents), ItemList);
}

/// Nothing for an item that is no crafting item.
std::optional<std::size_t> ColumnOf(const BinaryObject& item) {
    const BinaryObject* descriptor = Child(&item, Descriptor);
    const Bytes* id = descriptor ? descriptor->GetField(ItemId) : nullptr;
    const auto found = std::ranges::find(RewardItemIds, id ? ToHex(*id) : "");
    // The id at position 2, for example, gives column 3 + 2 = 5, itemcarbonfiber.
    return found == RewardItemIds.end() ? std::nullopt : std::optional(FirstItem + (found - RewardItemIds.begin()));
}

// Money, RP and perks are fields of the contents, while each item amount has to be gathered from
// the item list.
EditorRow::Values ReadValues(const BinaryObject& reward) {
    EditorRow::Values values(Columns.size());
    for (const Column column : {Money, RP, Perks})
        values[column] = Columns[column].ReadFrom(Child(&reward, Contents));
    if (const BinaryObject* items = ItemsOf(reward)) {
        // Where a list exists, an item that it does not name has the amount 0. Without a list the
        // item cells keep their initial value.
        std::fill(values.begin() + FirstItem, values.end(), 0);
        for (const BinaryObject& item : items->Children) {
            // Items without a column are skipped here and kept by RewardEntry instead. If an id
            // occurs twice, the later amount replaces the earlier one.
            if (const auto column = ColumnOf(item))
                values[*column] = Columns[*column].ReadFrom(&item);
        }
    }
    return values;
}

// Appends one complete crafting item to the list. The column must be FirstItem or higher, because
// column - FirstItem is the index of its id: column 3 takes id 0.
void EditorSaveRewardItem(KVXElement& list, double amount, std::size_t column) {
    KVXElement& item = WriteObject(list, Item, NodeFlag::AddNode);
    Columns[column].WriteRule(item, amount);
    WriteField(item, 0x395CA6DD, "00000000", FieldType::BinHex);
    KVXElement& descriptor = WriteObject(item, Descriptor);
    WriteField(descriptor, ItemId, std::string(RewardItemIds[column - FirstItem]), FieldType::BinHex);
    // The same name is written under two hashes, once as a String and once as ComputeHash32.
    WriteField(descriptor, 0xCB3EDEF1, "IItemDescriptor", FieldType::String);
    WriteField(descriptor, 0x57C4D76B, "IItemDescriptor", FieldType::ComputeHash32);
    WriteField(WriteObject(item, 0xC246D853), 0x561D06B4, "00000000", FieldType::BinHex);
}

class RewardEntry : public EditorRow {
public:
    // The shown name loses its NUL characters, while m_nameHex keeps the bytes as the game has
    // them for writing back. The NUL is passed with its length of 1, since a plain literal would
    // end at it and be empty.
    RewardEntry(const BinaryObject& reward, const Bytes& key, const Bytes& name, GameType type)
        : EditorRow(ToHex(key), ReplaceAll(AsText(name), {"\0", 1}, ""), Columns, ReadValues, reward),
          m_nameHex(ToHex(name)),
          m_grantsItems(type == GameType::VTSM) {
        if (const BinaryObject* items = ItemsOf(reward)) {
            // A copy, because the objects read from the game live only as long as ReadRewards
            // runs. ColumnOf serves as the predicate: an item that has a column is erased, the
            // rest stay.
            m_otherItems = *items;
            std::erase_if(m_otherItems->Children, ColumnOf);
        }
    }

    void WriteRules(KVXElement& replace) const override {
        KVXElement& reward = WriteObject(replace, Rewards.Record);
        WritePrimaryKey(reward, Rewards.Key, ID);
        WriteField(reward, RewardName, m_nameHex);
        // Matches ShownColumns: for VTSM neither money nor RP can be edited, so only perks and the
        // items are written.
        if (m_grantsItems) {
            KVXElement& contents = WriteObject(reward, Contents);
            WriteValue(contents, Perks);
            WriteItems(contents);
        } else {
            WriteHolder(reward, Contents);
        }
    }

private:
    /// The list is written anew, so all that it holds besides the crafting items has to be put back.
    void WriteItems(KVXElement& contents) const {
        // A list that the game already has is cleared first, and a reward without one gets a new
        // list.
        KVXElement& list =
            WriteObject(contents, ItemList, m_otherItems ? NodeFlag::ClearNodeBeforeInsert : NodeFlag::AddNode);
        for (std::size_t column = FirstItem; column < Columns.size(); ++column) {
            // An amount of 0 writes no item. As an existing list is cleared, setting 5 to 0 thus
            // takes that item out of the reward.
            if (Value(column) != 0)
                EditorSaveRewardItem(list, Value(column), column);
        }
        if (!m_otherItems) {
            // With all amounts at 0 and no list in the game, the node just made is taken out
            // again, so that no empty list is added.
            if (!list.HasElements())
                list.Remove();
            return;
        }
        for (const BinaryField& field : m_otherItems->Fields)
            WriteField(list, field.Hash, ToHex(field.Value));
        // Each kept item goes back whole and is marked for adding, just like the crafting items
        // written above.
        for (const BinaryObject& item : m_otherItems->Children)
            list.Add(item.Export()).SetAttribute("addNode", "1");
    }

    std::string m_nameHex;
    bool m_grantsItems;
    std::optional<BinaryObject> m_otherItems;  ///< the game's item list without the crafting items
};

void ReadRewards(const Game& game, EditorRows& rows) {
    const GameType type = game.Profile.Type;
    const std::string archive = type == GameType::VTSM ? "worlds/installpkg.fat" : game.Profile.PatchArchive();
    const auto root = ReadShippedObjects(game, archive, Rewards.File);
    // This error brings its own message to the user; other exceptions lead to the general one
    // about access.
    if (!root)
        throw GameFileMissing(Rewards.File, TextId::RewardsNotFound);
    Logging::Write("RewardEditor - Found and converted!");

    std::set<Bytes> keys;
    for (const BinaryObject* reward : root->GetDescendantChild(Rewards.Record)) {
        const Bytes* key = reward->GetField(Rewards.Key);
        const Bytes* name = reward->GetField(RewardName);
        // Comes before the check below, so a reward whose name starts with zz, in upper or lower
        // case, may lack its key or contents without stopping the reading.
        if (name && ToLower(AsText(*name)).starts_with("zz"))
            continue;
        if (!key || !name || !Child(reward, Contents))
            throw FormatError(std::string(Rewards.File) + ": a reward lacks its key, its name or its contents.");
        // The first reward with a key wins. Saved records are matched by the ID made from that
        // key, so it must not stand for two rows.
        if (keys.insert(*key).second)
            rows.push_back(std::make_unique<RewardEntry>(*reward, *key, *name, type));
    }
}

// For VTSM this gives columns 2 to 11: perks and the nine items.
std::vector<std::size_t> ShownColumns(GameType type) {
    if (type != GameType::VTSM)
        return {Money, RP, Perks};
    std::vector<std::size_t> shown;
    for (std::size_t column = Perks; column < Columns.size(); ++column)
        shown.push_back(column);
    return shown;
}

}  // namespace

// Sets no Loading text, so EditorsPage reads the rows on the worker without a loading dialog.
Editor RewardEditor(GameType type) {
    return {
        .Kind = EditorKind::Rewards,
        .Texts = {.Title = TextId::RewardEditor,
                  .Saved = TextId::RewardsSaved,
                  .Delete = TextId::DeleteRewards,
                  .DeleteQuestion = TextId::DeleteRewardsQuestion,
                  .NameKey = "rewardname",
                  .NameHelp = TextId::ColumnRewardName},
        .Log = {"RewardEditor - ", "Custom reward package found!", "Searching and getting rewardobject.ndb..."},
        .Package = {"Z Rewards My Custom.a3", "Rewards - My Custom", "rewards"},
        .Table = Rewards,
        .Columns = Columns,
        .ShownColumns = ShownColumns(type),
        .ReadRows = ReadRewards,
    };
}

}  // namespace KelvaneData
