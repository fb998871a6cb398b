#pragma once

#include <QTimer>
#include <chrono>
#include <optional>

#include "KelvaneData/Workflow/PackageOptionUI.h"
#include "KelvaneData/Workflow/Tasks.h"
#include "KelvaneDataCore/Game/GameProfile.h"

namespace KelvaneDataCore {
class Package;
struct PackageSet;
}  // namespace KelvaneDataCore

namespace KelvaneData {

class Activity;
class DescriptionPane;
class Dialogs;
class PackageList;
class PanelState;

/// Shows the description and the options of the package on which the pointer rests.
class PackageDetails : public QObject {
    Q_OBJECT

public:
    /// The pointer rests on a package once it has stayed for `hoverDelay`.
    PackageDetails(KelvaneDataCore::GameType type, const KelvaneDataCore::PackageSet& packages, const PackageList& list,
                   DescriptionPane& description, PanelState& panels, Dialogs& dialogs, Activity& activity,
                   std::chrono::milliseconds hoverDelay);

    PackageOptionUI OptionRows;

    /// The package whose options OptionRows holds.
    std::optional<int> OptionsPackageId() const { return m_optionsPackageId; }

    /// The pointer entered that row of the package list.
    Q_INVOKABLE void BuildPackageDescription(const QString& rowId);

    /// Shows the new value of that option, and the dependencies that go with it.
    void OptionChanged(int optionIndex);
    /// Drops the description under way and the options shown. Due when the packages have been replaced, since their
    /// IDs now mean other packages, and when the list turns to other packages.
    void Forget();

private:
    struct Request {
        int PackageId = 0;
        bool SkipOptions = false;
    };

    void Schedule(Request request);
    QCoro::Task<> Show(Request request);
    void ShowOptions(const KelvaneDataCore::Package& package);
    void UpdateOptionRows();

    KelvaneDataCore::GameType m_type;
    const KelvaneDataCore::PackageSet& m_packages;
    const PackageList& m_list;
    DescriptionPane& m_description;
    PanelState& m_panels;
    Dialogs& m_dialogs;
    Activity& m_activity;

    QTimer m_hover;
    Request m_request;
    unsigned m_descriptionToken = 0;  ///< changes whenever a description under way is no longer wanted
    std::optional<int> m_optionsPackageId;
};

}  // namespace KelvaneData
