/*
 * Turns the key of the control under the pointer into an explanation for the description view.
 * Keys whose text never varies are looked up in a table; TextFor puts the others together from the
 * game, the settings or the update check at the moment of asking, so they follow changes. An empty
 * text is the signal to clear the view.
 */
#include "KelvaneData/Description/HelpTexts.h"

#include <map>

#include "KelvaneData/Description/DescriptionPane.h"
#include "KelvaneData/Localisation/Languages.h"
#include "KelvaneData/Services/UpdateCheck.h"
#include "KelvaneData/Settings/SettingsValues.h"
#include "KelvaneData/Workflow/PanelState.h"
#include "KelvaneDataCore/Game/Game.h"

using namespace KelvaneDataCore;

namespace KelvaneData {
namespace {

const std::map<QString, TextId> FixedTexts = {
    {"search_field", TextId::HelpSearch},    {"button_editor", TextId::HelpEditor},
    {"button_run", TextId::HelpRun},         {"button_clear", TextId::HelpClear},
    {"button_restore", TextId::HelpRestore}, {"button_pack", TextId::HelpPack},
    {"button_sadd", TextId::HelpAddSave},    {"button_sdel", TextId::HelpDeleteSave},
    {"button_sren", TextId::HelpRenameSave}, {"button_saves", TextId::HelpSaves},
    {"button_preset", TextId::HelpPreset},   {"button_conflicting", TextId::HelpConflicts},
    {"button_expand", TextId::HelpExpand},   {"button_installed", TextId::HelpInstalled},
    {"button_wiki", TextId::HelpWiki},       {"button_scripts", TextId::HelpScripts},
};

// An empty path is shown as the NotChosenYet text, so the sentence around it has no gap.
Placeholder CurrentPath(const std::string& path) {
    return {"currpath", path.empty() ? Languages::GetString(TextId::NotChosenYet) : ToQString(path)};
}

}  // namespace

HelpTexts::HelpTexts(DescriptionPane& description, PanelState& panels, const Game& game, const SettingsValues& settings,
                     const UpdateCheck& updates)
    : m_description(description), m_panels(panels), m_game(game), m_settings(settings), m_updates(updates) {}

void HelpTexts::UIHelpDescriptions(const QString& key) {
    // The pointer leaves the help button as the help pages open over it; they keep their page and their room.
    if (m_panels.WikiOpen())
        return;
    if (!m_panels.InstalledPackagesShown()) {
        // text is in scope in the else branch too, so TextFor runs once for both uses.
        if (const QString text = TextFor(key); text.isEmpty())
            m_description.Clear();
        else
            m_description.ParseDescription(text);
    }
    // Reached for unknown keys and beside the installed-packages report too; only an open wiki
    // keeps its layout.
    m_panels.ChangeUI(PanelState::Layout::Base);
}

QString HelpTexts::TextFor(const QString& key) const {
    const GameProfile& profile = m_game.Profile;
    // The table is asked first, so a key listed there never reaches the branches below.
    if (const auto fixed = FixedTexts.find(key); fixed != FixedTexts.end())
        return Languages::GetString(fixed->second);
    if (key == "fat_path")
        return Languages::GetString(TextId::ChooseGameExe, {{"type", profile.GameLabel}, {"exefile", profile.ExeName}});
    // ExePath is asked for only once the game is located; until then the empty string brings up
    // NotChosenYet.
    if (key == "button_patch")
        return Languages::GetString(TextId::HelpGameLocation,
                                    {CurrentPath(m_game.IsLocated() ? m_game.ExePath() : "")});
    if (key == "profile_path") {
        return Languages::GetString(
            profile.Type == GameType::VT2 ? TextId::HelpSavesFolderVT2 : TextId::HelpSavesFolder,
            {CurrentPath(m_settings.ProfileLocationLinux)});
    }
    // The note is joined without a separator, so a space between the two has to be part of one of
    // them.
    if (key == "button_updates")
        return Languages::GetString(TextId::HelpUpdates) + m_updates.UpdateNote();
    return {};
}

}  // namespace KelvaneData
