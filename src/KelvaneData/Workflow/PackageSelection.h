#pragma once

#include <QString>

#include "KelvaneData/Workflow/Tasks.h"

namespace KelvaneDataCore {
struct Game;
struct PackageSet;
}  // namespace KelvaneDataCore

namespace KelvaneData {

class Activity;
class Dialogs;
class PackageDetails;
class PackageList;
class PackageUnpacker;
class ScriptsPanel;
class SettingsStore;

/// The user's changes to which packages are selected, and with which option values.
class PackageSelection {
public:
    PackageSelection(KelvaneDataCore::PackageSet& packages, const KelvaneDataCore::Game& game, PackageList& list,
                     PackageDetails& details, ScriptsPanel& scripts, PackageUnpacker& unpacker, SettingsStore& settings,
                     Dialogs& dialogs, Activity& activity)
        : m_packages(packages),
          m_game(game),
          m_list(list),
          m_details(details),
          m_scripts(scripts),
          m_unpacker(unpacker),
          m_settings(settings),
          m_dialogs(dialogs),
          m_activity(activity) {}

    /// A click on a row of the package list. With `unpack` a package is written out of its mod pack, not selected.
    QCoro::Task<> HandlePkgSelect(QString rowId, bool unpack);

    enum class Step { Next = 1, Previous = 2 };

    /// Steps the option in that row of the option panel, going round at either end.
    QCoro::Task<> OptionChangeSelected(Step step, int optionIndex);

    /// A click on the link in a package's dependency box.
    QCoro::Task<> SelectDependencyPackages(QString link);

private:
    QCoro::Task<> ListItemSelect(int packageId);
    QCoro::Task<> VerifyAndSave();

    KelvaneDataCore::PackageSet& m_packages;
    const KelvaneDataCore::Game& m_game;
    PackageList& m_list;
    PackageDetails& m_details;
    ScriptsPanel& m_scripts;
    PackageUnpacker& m_unpacker;
    SettingsStore& m_settings;
    Dialogs& m_dialogs;
    Activity& m_activity;
};

}  // namespace KelvaneData
