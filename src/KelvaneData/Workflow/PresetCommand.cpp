/*
 * Writes the selection to a file the player picks, and takes a selection back from such a file.
 * Export keeps the activity busy from the first picker to the closing message. Import filters the
 * path and leaves the work to Apply, turning what Apply throws into one message. Apply touches the
 * selection only once the game type fits and the player has agreed, then refreshes the list and
 * saves the settings.
 */
#include "KelvaneData/Workflow/PresetCommand.h"

#include "KelvaneData/QtText.h"
#include "KelvaneData/Settings/SettingsStore.h"
#include "KelvaneData/Workflow/Activity.h"
#include "KelvaneData/Workflow/Dialogs.h"
#include "KelvaneData/Workflow/PackageList.h"
#include "KelvaneDataCore/Foundation/Logging.h"
#include "KelvaneDataCore/Foundation/Text.h"
#include "KelvaneDataCore/Game/Game.h"
#include "KelvaneDataCore/Packages/Preset.h"

namespace fs = std::filesystem;
using namespace KelvaneDataCore;

namespace KelvaneData {

bool PresetCommand::IsPreset(const fs::path& path) {
    return path.native().ends_with(PresetExtension);
}

QCoro::Task<> PresetCommand::Export() {
    if (m_activity.IsBusy())
        co_return;
    // Lives in the coroutine's frame, so the activity stays busy across every wait below and is
    // released on whichever path returns.
    const Activity::Scope busy(m_activity);

    PickerRequest request{.FilterName = Languages::GetString(TextId::PresetFilterName),
                          .FilterPattern = "*.a3p",
                          .SuggestedName = Languages::GetString(TextId::PresetSuggestedName),
                          .AcceptText = Languages::GetString(TextId::PresetSaveButton)};
    Dialogs::PickedPath path;
    // A file of that name is replaced only when the player says so; otherwise the picker comes back to choose again.
    for (;;) {
        auto picker = m_dialogs.PickSaveFile(request);
        path = co_await picker;
        if (!path)
            co_return;
        if (!path->native().ends_with(PresetExtension.substr(1)))
            *path += PresetExtension;
        // A path that can't be examined counts as not there, so no question is asked and saving is
        // left to report the trouble.
        if (std::error_code unknown; !fs::is_regular_file(*path, unknown))
            break;
        auto question = m_dialogs.Confirm(TextId::PresetTitle, TextId::PresetReplaceQuestion,
                                          {{"file", path->filename().string()}});
        if (const bool replace = co_await question; replace)
            break;
        // The next picker opens in the folder just chosen, with the name just refused, extension
        // included.
        request.StartFolder = path->parent_path();
        request.SuggestedName = ToQString(path->filename());
    }

    // The result is kept in variables because a handler may not contain co_await; the one message
    // below serves success and failure alike.
    TextId outcome = TextId::PresetExported;
    LangRepl details{{"file", path->string()}};
    try {
        PresetExport(m_packages, m_game.Profile.Type).Save(*path);
    } catch (const std::exception& error) {
        Logging::WriteCaught("Error when saving a preset!", error);
        outcome = TextId::PresetNotExported;
        details.emplace_back("error", error.what());
    }
    co_await m_dialogs.Message(TextId::PresetTitle, outcome, details);
}

QCoro::Task<> PresetCommand::Import(const fs::path& path) {
    if (std::error_code unreadable; !IsPreset(path) || !fs::is_regular_file(path, unreadable))
        co_return;
    LangRepl failure{{"file", path.filename().string()}};
    try {
        // Awaited inside the try, so that errors thrown after a suspension in Apply land in the
        // handler too. ProgramEnded is no std::exception and passes through.
        co_await Apply(path);
        co_return;
    } catch (const std::exception& error) {
        Logging::WriteCaught("Error when reading a preset!", error);
        failure.emplace_back("error", error.what());
    }
    co_await m_dialogs.Message(TextId::PresetTitle, TextId::PresetMalformed, failure);
}

QCoro::Task<> PresetCommand::Apply(const fs::path& path) {
    const KVXDocument document = KVXDocument::Load(path);
    const KVXElement& preset = document.RequiredElement(PresetRootName);
    // Checked before the question, so a preset for another game leaves the selection as it was. A
    // missing element or an unusable number ends up in Import's handler.
    if (GameType{ParseNumber<int>(preset.RequiredElement("GameType").Value())} != m_game.Profile.Type) {
        co_await m_dialogs.Message(TextId::PresetTitle, TextId::PresetForAnotherGame);
        co_return;
    }
    const bool wanted = co_await m_dialogs.Confirm(TextId::PresetTitle, TextId::PresetImportQuestion);
    if (!wanted)
        co_return;

    const std::vector<std::string> missing = PresetImportRead(preset, m_packages, m_game);
    m_list.ShowNewSelection();
    co_await m_settings.SaveSettings();
    if (!missing.empty()) {
        const LangRepl names{{"list", Join(missing, ", ")}};
        co_await m_dialogs.Message(TextId::PresetTitle, TextId::PresetPackagesMissing, names);
    }
}

}  // namespace KelvaneData
