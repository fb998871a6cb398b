/*
 * Edits the sights listed in SightEditorTable, each read from an archetype file of its own.
 * ReadSights loads the files in table order and makes one SightEntry for each, whose values come
 * from anywhere below the archetype. WriteRules then puts them back under their two holders, Zoom
 * and Aiming. Values and Columns share one order, and ShownColumns only rearranges what the user
 * sees.
 */
#include "KelvaneData/Editors/Editor.h"
#include "KelvaneData/Editors/SightEditorTable.h"

using namespace KelvaneDataCore;

namespace KelvaneData {
namespace {

constexpr std::uint32_t Zoom = 0x3890F0D8;
constexpr std::uint32_t Aiming = 0xD8A9FE73;

using enum ValueKind;
// clang-format off
// In the order in which the package writes each holder's fields.
constexpr std::array<EditorColumn, 8> Columns{{
    {"zoomfov",                           TextId::ColumnZoomFOV,        Float32, Zoom,   0x2C114A0D},
    {"zoomfov2x",                         TextId::ColumnZoomFOV2X,      Float32, Zoom,   0xE9658F1C},
    {"holdbreath",                        TextId::ColumnHoldBreath,     Switch,  Aiming, 0x9A7E385F},
    {"canswitch",                         TextId::ColumnCanSwitch,      Switch,  Zoom,   0x511D8CA1},
    {"zoomnearfov",                       TextId::ColumnZoomNearFOV,    Float32, Zoom,   0x974D0403},
    {"zoomnearfov2x",                     TextId::ColumnZoomNearFOV2X,  Float32, Zoom,   0x7C7CA9AF},
    {"lookspeedmultiplierironsight",      TextId::ColumnLookSpeed,      Float32, Aiming, 0x0D485530},
    {"lookspeedmultiplierironsightmouse", TextId::ColumnLookSpeedMouse, Float32, Aiming, 0xF8217CCA},
}};
// clang-format on

EditorRow::Values ReadValues(const BinaryObject& archetype) {
    EditorRow::Values values;
    // Searches the whole archetype for the field, so the column's holder plays no part in reading,
    // only in writing. Appending keeps each value at the index of its column.
    for (const EditorColumn& column : Columns)
        values.push_back(column.Decode(archetype.GetDescendantFieldValue(column.Field)));
    return values;
}

class SightEntry : public EditorRow {
public:
    // The path of the archetype file serves as the row's ID.
    SightEntry(const Sight& sight, const BinaryObject& archetype)
        : EditorRow(sight.ArchetypeFile(), std::string(sight.Name), Columns, ReadValues, archetype) {}

    // Unlike rewards and weapons, a sight needs no record or primary key around its holders, as
    // its file is the archetype itself.
    void WriteRules(KVXElement& replace) const override {
        WriteHolder(replace, Zoom);
        WriteHolder(replace, Aiming);
    }
};

void ReadSights(const Game& game, EditorRows& rows) {
    for (const Sight& sight : SightEditorTable) {
        const auto archetype = ReadShippedObjects(game, sight.Archive, sight.ArchetypeFile());
        // One missing file ends the reading. The sights before it stay listed, but EditorsPage
        // then refuses to save.
        if (!archetype)
            throw std::runtime_error(sight.ArchetypeFile() + " was not found in the game.");
        rows.push_back(std::make_unique<SightEntry>(sight, *archetype));
    }
}

}  // namespace

// ShownColumns holds indices into Columns: the third column shown is index 4, zoomnearfov, which
// puts it next to the other zoom values.
Editor SightEditor() {
    return {
        .Kind = EditorKind::Sights,
        .Texts = {.Title = TextId::SightEditor,
                  .Loading = TextId::LoadingSights,
                  .Saved = TextId::SightsSaved,
                  .Delete = TextId::DeleteSights,
                  .DeleteQuestion = TextId::DeleteSightsQuestion,
                  .NameKey = "sightname",
                  .NameHelp = TextId::ColumnSightName},
        .Log = {"SightEditor - ", "Custom sight package found!", "Searching and getting archetype files..."},
        .Package = {"Z My Sights.a3", "My Sights"},
        .Columns = Columns,
        .ShownColumns = {0, 1, 4, 5, 2, 3, 6, 7},
        .ReadRows = ReadSights,
    };
}

}  // namespace KelvaneData
