/*
 * Picks the editor for a kind and an edition, and reads object files in the state the game shipped
 * them. A combination that no condition in Of names has no editor.
 */
#include "KelvaneData/Editors/Editor.h"

#include "KelvaneDataCore/Formats/BinaryObjectFile.h"
#include "KelvaneDataCore/Foundation/Errors.h"
#include "KelvaneDataCore/Game/GameArchive.h"

using namespace KelvaneDataCore;

namespace KelvaneData {

std::optional<Editor> Editor::Of(EditorKind kind, GameType type) {
    using enum GameType;
    if (kind == EditorKind::Weapons && (type == VT5 || type == VTSM || type == VT6))
        return WeaponEditor(type);
    if (kind == EditorKind::Rewards && (type == VT5 || type == VTSM))
        return RewardEditor(type);
    if (kind == EditorKind::Sights && type == VT5)
        return SightEditor();
    return std::nullopt;
}

GameFileMissing::GameFileMissing(std::string_view gamePath, TextId message)
    : std::runtime_error(std::string(gamePath) + " was not found in the game."), Message(message) {}

std::optional<BinaryObject> ReadShippedObjects(const Game& game, std::string_view archive, std::string_view gamePath) {
    const ArchiveFiles files = ArchiveFiles::Named(archive, game.DataFolder()).value();
    // A backup, where there is one, stands for the shipped state; reading the live archive instead
    // could turn installed changes into defaults.
    const Bytes bytes = GetFileFromDat(files.HasBackup() ? files.Backup : files.Fat, gamePath, game.Profile);
    // Empty bytes count as a file that is not there, so the parser is given only real content.
    if (bytes.empty())
        return std::nullopt;
    return NamingFile(std::string(gamePath), [&] { return BinaryObjectFile::Deserialize(bytes).Root; });
}

}  // namespace KelvaneData
