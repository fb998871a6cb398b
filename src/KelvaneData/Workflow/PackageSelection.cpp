/*
 * Turns clicks on the package list, the option panel and a dependency link into changes to the
 * package set. Each public coroutine returns at once while the activity is busy, and otherwise
 * holds an Activity::Scope to its end, even while a dialog waits for an answer. After a change to
 * a package's Include or to an option, the selection is verified first, then the list is brought
 * up to date, then the settings are saved.
 */
#include "KelvaneData/Workflow/PackageSelection.h"

#include "KelvaneData/Settings/SettingsStore.h"
#include "KelvaneData/Workflow/Activity.h"
#include "KelvaneData/Workflow/Dependencies.h"
#include "KelvaneData/Workflow/Dialogs.h"
#include "KelvaneData/Workflow/PackageDetails.h"
#include "KelvaneData/Workflow/PackageList.h"
#include "KelvaneData/Workflow/PackageUnpacker.h"
#include "KelvaneData/Workflow/ScriptsPanel.h"
#include "KelvaneDataCore/Foundation/Logging.h"
#include "KelvaneDataCore/Packages/Verification.h"

using namespace KelvaneDataCore;

namespace KelvaneData {
namespace {

DialogTexts AdultQuestion() {
    using Languages::GetString;
    return {GetString(TextId::AdultTitle), GetString(TextId::AdultQuestion), GetString(TextId::AdultConfirm),
            GetString(TextId::No)};
}

}  // namespace

QCoro::Task<> PackageSelection::HandlePkgSelect(QString rowId, bool unpack) {
    if (m_activity.IsBusy())
        co_return;
    const Activity::Scope busy(m_activity);

    const Package* package = m_list.FindPackage(rowId);
    if (rowId.startsWith(PackageList::CategoryPrefix)) {
        // The rest of the ID is the category's position, so "category-3" toggles category 3.
        m_list.ListItemCategory(rowId.mid(PackageList::CategoryPrefix.size()).toUInt());
        co_await m_settings.SaveSettings();
    } else if (package && unpack) {
        co_await m_unpacker.UnpackPkgFromBin(*package);
    } else if (package) {
        co_await ListItemSelect(package->ID);
    }
}

QCoro::Task<> PackageSelection::ListItemSelect(int packageId) {
    Package& package = m_packages.Packages[packageId];
    // Asked only on the way in: a package that is already included is deselected without a
    // question.
    if (package.Plus18 && !package.Include) {
        auto question = m_dialogs.ShowDialog(AdultQuestion());
        const bool wanted = co_await question;
        if (!wanted)
            co_return;
    }
    if (package.IsScriptPackage) {
        co_await m_scripts.ScriptsInstall(package);
        co_await m_settings.SaveSettings();
    } else {
        package.Include = !package.Include;
        co_await VerifyAndSave();
    }
}

QCoro::Task<> PackageSelection::OptionChangeSelected(Step step, int optionIndex) {
    const std::optional<int> packageId = m_details.OptionsPackageId();
    if (m_activity.IsBusy() || !packageId)
        co_return;
    const Activity::Scope busy(m_activity);

    Package& package = m_packages.Packages[*packageId];
    try {
        PackageOption& option = package.Options().at(optionIndex);
        // An option without value names counts as having one, which keeps the remainder below from
        // dividing by zero.
        const int count = std::max(1, static_cast<int>(option.ValueNames.size()));
        // Adding count - 1 steps back without going negative. With 4 values, Previous at 0 gives
        // (0 + 3) % 4 = 3, and Next at 3 gives 4 % 4 = 0.
        option.Select((option.SelectedIndex() + (step == Step::Next ? 1 : count - 1)) % count);
        m_details.OptionChanged(optionIndex);
        co_await VerifyAndSave();
    } catch (const std::exception& error) {
        Logging::WriteCaught("Error in option selection for " + package.LoadData.FileName +
                                 ", Pkgs: " + std::to_string(m_packages.Packages.size()) +
                                 ", Fwd: " + std::to_string(static_cast<int>(step)),
                             error);
    }
}

QCoro::Task<> PackageSelection::SelectDependencyPackages(QString link) {
    if (m_activity.IsBusy())
        co_return;
    const Activity::Scope busy(m_activity);

    const bool wanted = co_await m_dialogs.Confirm(TextId::SelectDependenciesTitle, TextId::SelectDependenciesQuestion);
    if (!wanted)
        co_return;
    SelectLinkedPackages(link.toStdString(), m_packages);
    VerifySelectedPackages(m_packages, m_game);
    // Following a link may select several packages at once, so the list is told of a new selection
    // instead of only refreshing its marks.
    m_list.ShowNewSelection();
    co_await m_settings.SaveSettings();
}

// Not a coroutine itself: verifying and updating the list are finished when the call returns, and
// the caller awaits only the saving.
QCoro::Task<> PackageSelection::VerifyAndSave() {
    VerifySelectedPackages(m_packages, m_game);
    m_list.UpdateStates();
    m_list.ShowConflictingPackages();
    return m_settings.SaveSettings();
}

}  // namespace KelvaneData
