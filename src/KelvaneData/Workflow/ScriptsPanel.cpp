/*
 * Opens and closes the script list, marks the package whose script the game has, and installs a
 * chosen one. Installing runs WriteScript on a worker, which reports an Outcome instead of
 * throwing; the marks and the message follow from that. Marking compares the game's script with
 * each script package, first by digest and then, for packages with options, by matching the
 * template. Both ways end in MarkScripts, which resets all script packages together.
 */
#include "KelvaneData/Workflow/ScriptsPanel.h"

#include <algorithm>

#include "KelvaneData/Description/DescriptionPane.h"
#include "KelvaneData/Workflow/Activity.h"
#include "KelvaneData/Workflow/Dialogs.h"
#include "KelvaneData/Workflow/PackageDetails.h"
#include "KelvaneData/Workflow/PackageList.h"
#include "KelvaneData/Workflow/PanelState.h"
#include "KelvaneData/Workflow/ProfileTexts.h"
#include "KelvaneData/Workflow/ScriptTemplate.h"
#include "KelvaneDataCore/CoreClass.h"
#include "KelvaneDataCore/Formats/Digest.h"
#include "KelvaneDataCore/Foundation/DurableFile.h"
#include "KelvaneDataCore/Foundation/Logging.h"
#include "KelvaneDataCore/Packages/InstalledPackages.h"
#include "KelvaneDataCore/Packages/PackageArchive.h"

namespace fs = std::filesystem;
using namespace KelvaneDataCore;

namespace KelvaneData {
namespace {

constexpr std::string_view LoaderFileName = "Script Loader.a3";

enum class Outcome { Installed, NoGame, NoLoader, NoScriptForOptions, Failed };

fs::path ScriptPath(const Game& game) {
    return (game.Profile.Type == GameType::VT4 ? game.Root() / "bin" : game.Root()) / "script.lua";
}

// The template copies the text it needs from the archive but only views the options, so it may be
// used only while the package's options exist.
ScriptTemplate ReadScript(const CoreClass& core, const Package& package, const PackageScriptFile& file) {
    const PackageArchive archive = PackageArchive::LoadArchive(package.LoadData, core.BaseDir, core.Secrets);
    const PackageArchiveEntry* entry = archive.FindByName(file.Source);
    if (!entry)
        throw FormatError(package.LoadData.FileName + " has no " + file.Source + ".");
    return {AsText(archive.Read(*entry, PackageArchive::MaxDocumentSize)), package.Options()};
}

// With no record of installed packages the loader counts as missing.
bool IsLoaderInstalled(const Game& game) {
    const std::optional<Selection> record = InstalledPackages::Read(game);
    return record && std::ranges::count(*record, LoaderFileName, &SelectedPackage::FileName) > 0;
}

// The checks run from the general to the particular, so the player hears of a missing game before
// a missing loader. Exceptions are logged and become Failed.
Outcome WriteScript(const CoreClass& core, const Package& package) {
    try {
        if (!fs::is_regular_file(core.Game.PatchFatPath))
            return Outcome::NoGame;
        if (!IsLoaderInstalled(core.Game))
            return Outcome::NoLoader;
        // The first fitting file wins. Without OptionForFileExist that is simply the first in the
        // list; an empty list gives NoScriptForOptions.
        const auto file = std::ranges::find_if(package.ScriptFiles, [&](const PackageScriptFile& candidate) {
            return !package.OptionForFileExist || package.OptionConditions(candidate);
        });
        if (file == package.ScriptFiles.end())
            return Outcome::NoScriptForOptions;
        // The filled text is complete before ReplaceFile is called, so a missing entry or value
        // throws while the old script is still in place.
        ReplaceFile(ScriptPath(core.Game), AsBytes(ReadScript(core, package, *file).Fill()));
        return Outcome::Installed;
    } catch (const std::exception& error) {
        Logging::WriteCaught("Can't write script to game dir!", error);
        return Outcome::Failed;
    }
}

/// The digests made on loading cover one filled marker at a time; any other form takes the script itself to tell.
bool HasScript(const CoreClass& core, const Package& package, ByteView script, const std::string& digest) {
    try {
        // The digest is tried first because the other test has to open the package's archive. An
        // error there counts as no match for this package alone, and the remaining ones are still
        // compared.
        return std::ranges::any_of(package.ScriptFiles, [&](const PackageScriptFile& file) {
            return std::ranges::count(file.Hash, digest) > 0 ||
                   (!package.Options().empty() && ReadScript(core, package, file).Matches(AsText(script)));
        });
    } catch (const std::exception& error) {
        Logging::WriteCaught("Error when reading the script of " + package.LoadData.FileName, error);
        return false;
    }
}

// Sets every script package, not just the matching one, so that an earlier mark is cleared. Other
// packages keep their state.
void MarkScripts(PackageSet& packages, const std::function<bool(const Package&)>& isInstalled) {
    for (Package& package : packages.Packages) {
        if (package.IsScriptPackage) {
            package.Include = isInstalled(package);
            package.State = package.Include ? PackageState::Selected : PackageState::NotSelected;
        }
    }
}

TextId OutcomeText(Outcome outcome) {
    switch (outcome) {
        case Outcome::Installed: return TextId::ScriptInstalled;
        case Outcome::NoGame: return TextId::ChooseGameExe;
        case Outcome::NoLoader: return TextId::ScriptLoaderMissing;
        // Stands for Failed; NoScriptForOptions does not get here, as ScriptsInstall returns
        // before asking for a text.
        default: return TextId::ScriptFailed;
    }
}

}  // namespace

void ScriptsPanel::ScriptsToggle() {
    Logging::Write("Script menu toggle...");
    // The options shown are those of a package of the list that goes; a package of the new list brings its own.
    m_details.Forget();
    m_description.Clear();
    m_panels.ChangeUI(PanelState::Layout::Base);
    // Must come before the marking, which reads the new row and does nothing when the panel has
    // just closed.
    m_panels.Show(m_panels.ScriptsPanelOpen() ? PanelState::ActionRow::Main : PanelState::ActionRow::Scripts);
    MarkInstalledScript();
    m_list.ShowNewSelection();
    Logging::Write("Script menu toggle finished.");
}

void ScriptsPanel::MarkInstalledScript() {
    try {
        // Leaves the marks as they are when there is nothing to compare with.
        if (!m_panels.ScriptsPanelOpen() || !m_core.Game.IsLocated() || !fs::exists(ScriptPath(m_core.Game)))
            return;
        const Bytes script = ReadAllBytes(ScriptPath(m_core.Game));
        const std::string digest = Md5(script);
        MarkScripts(m_core.Packages,
                    [&](const Package& package) { return HasScript(m_core, package, script, digest); });
    } catch (const std::exception& error) {
        Logging::WriteCaught("Error when reading the game's script!", error);
    }
}

// `package` is held by reference across the waits and used by the worker, so the caller must keep
// it alive until the task ends.
QCoro::Task<> ScriptsPanel::ScriptsInstall(const Package& package) {
    Logging::Write("Script installing...");
    auto writing = m_activity.OnWorker([&] { return WriteScript(m_core, package); });
    const Outcome outcome = co_await writing;
    // Ends without a message, and the marks stay as they were.
    if (outcome == Outcome::NoScriptForOptions)
        co_return;
    if (outcome == Outcome::Installed) {
        MarkScripts(m_core.Packages, [&](const Package& other) { return other.ID == package.ID; });
        m_list.UpdateStates();
    }
    const LangRepl game = ProfileTexts(m_core.Game.Profile);
    co_await m_dialogs.Message(TextId::ScriptsTitle, OutcomeText(outcome), game);
    if (outcome == Outcome::Installed)
        Logging::Write("Script installation finished.");
}

}  // namespace KelvaneData
