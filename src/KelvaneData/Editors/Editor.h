#pragma once

#include "KelvaneData/Editors/EditorRow.h"
#include "KelvaneDataCore/Game/Game.h"

namespace KelvaneData {

/// The values are the tags of the chooser's buttons.
enum class EditorKind { Rewards = 0, Weapons = 1, Sights = 2 };

/// An editor's texts.
struct EditorTexts {
    TextId Title;
    std::optional<TextId> Loading;  ///< none for an editor that opens too quickly for a dialog
    TextId Saved;
    TextId Delete;
    TextId DeleteQuestion;
    std::string_view NameKey;  ///< the key of the name column
    TextId NameHelp;
};

/// An editor's log lines.
struct EditorLog {
    std::string Prefix;
    std::string PackageFound;
    std::string Reading;
};

/// The package in which an editor keeps the user's changes.
struct EditorPackageInfo {
    std::string FileName;
    std::string Name;
    std::string OnlyOne;  ///< may be empty
};

/// Where the rows of an editor lie when they are records of one file.
struct RecordTable {
    std::string_view File;
    std::uint32_t Record;
    std::uint32_t Key;
};

/// All that one edition's weapon, reward or sight editor does differently from the others.
struct Editor {
    EditorKind Kind;
    EditorTexts Texts;
    EditorLog Log;
    EditorPackageInfo Package;
    std::optional<RecordTable> Table;  ///< none when each row is a file of its own

    std::span<const EditorColumn> Columns;
    std::vector<std::size_t> ShownColumns;

    /// Appends the rows as the game shipped them. Those that were read before an error stay.
    void (*ReadRows)(const KelvaneDataCore::Game& game, EditorRows& rows);

    /// Nothing when the edition has no such editor.
    static std::optional<Editor> Of(EditorKind kind, KelvaneDataCore::GameType type);
};

Editor WeaponEditor(KelvaneDataCore::GameType type);
Editor RewardEditor(KelvaneDataCore::GameType type);
Editor SightEditor();

/// The file that an editor works on is not in the game.
struct GameFileMissing : std::runtime_error {
    GameFileMissing(std::string_view gamePath, TextId message);

    TextId Message;
};

/// The root of an object file as the game shipped it; nothing when that archive of the data folder lacks the file.
std::optional<KelvaneDataCore::BinaryObject> ReadShippedObjects(const KelvaneDataCore::Game& game,
                                                                std::string_view archive, std::string_view gamePath);

}  // namespace KelvaneData
