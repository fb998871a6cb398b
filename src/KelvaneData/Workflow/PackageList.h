#pragma once

#include <array>
#include <filesystem>

#include "KelvaneData/Workflow/Category.h"
#include "KelvaneData/Workflow/ListButton.h"

namespace KelvaneDataCore {
class Package;
}

namespace KelvaneData {

class PanelState;
struct SettingsValues;

/// The rows of the package list: by category, as the result of a search, or only the packages in conflict.
class PackageList : public QObject {
    Q_OBJECT
    Q_PROPERTY(KelvaneData::ListButtonModel* rows READ Model CONSTANT)
    Q_PROPERTY(bool conflicting READ IsConflicting NOTIFY changed)
    Q_PROPERTY(bool noPackages READ HasNoPackages NOTIFY changed)
    /// Why the list shows nothing, and what to do: the scripts panel's, or a search's that finds no package. Empty
    /// while it lists anything, and for an empty packages folder, which the main panel has a notice of its own for.
    Q_PROPERTY(QString emptyText READ EmptyText NOTIFY changed)

public:
    /// Begins the ID of a header row and is followed by the category's position. A package row has the package's ID.
    static constexpr QStringView CategoryPrefix = u"category-";

    PackageList(const KelvaneDataCore::PackageSet& packages, std::filesystem::path packagesFolder,
                std::vector<Category>& categories, const SettingsValues& settings, const PanelState& panels)
        : m_packages(packages),
          m_packagesFolder(std::move(packagesFolder)),
          m_categories(categories),
          m_settings(settings),
          m_panels(panels) {}

    ListButtonModel* Model() { return &m_model; }
    /// Whether the conflicts button stands in the place of the pack button.
    bool IsConflicting() const { return m_conflicting; }
    /// Whether the notice about an empty packages folder is shown.
    bool HasNoPackages() const { return m_noPackages; }
    QString EmptyText() const;

    /// The package of a row; null for a header, and for an ID that no package has.
    const KelvaneDataCore::Package* FindPackage(const QString& rowId) const;

    /// Due whenever the packages have been replaced.
    void ShowNewPackages();
    /// Due when many packages or options have changed at once.
    void ShowNewSelection();
    void UpdateList();
    /// Brings the rows' marks up to date and leaves the rows as they are.
    void UpdateStates();
    /// Brings the conflicts button up to date.
    void ShowConflictingPackages();
    /// Collapses or expands the category at that position.
    void ListItemCategory(std::size_t position);

    Q_INVOKABLE void ToggleConflictsOnly();
    /// Takes the text of a search box after each change.
    Q_INVOKABLE void SearchPackages(const QString& text);

signals:
    void changed();
    void selectionReplaced();
    /// A text long enough to filter the list was entered.
    void searched(const QString& text);

private:
    /// In lower case.
    struct SearchTexts {
        std::string Name;
        std::string Description;
    };

    std::vector<ListButton> ConflictRows() const;
    std::vector<ListButton> CategoryRows() const;
    std::vector<ListButton> SearchRows() const;
    bool BelongsToOpenPanel(const KelvaneDataCore::Package& package) const;
    /// The text in the search box of the panel that is open.
    QString& SearchText();
    const QString& SearchText() const;

    const KelvaneDataCore::PackageSet& m_packages;
    const std::filesystem::path m_packagesFolder;
    std::vector<Category>& m_categories;
    const SettingsValues& m_settings;
    const PanelState& m_panels;

    ListButtonModel m_model{this};
    std::vector<std::vector<int>> m_members;  ///< the package IDs of each category
    std::vector<SearchTexts> m_searchTexts;   ///< by package ID
    /// Each panel's search box filters that panel's list only: the main one and the scripts one.
    std::array<QString, 2> m_panelSearches;
    bool m_conflictsOnly = false;
    bool m_conflicting = false;
    bool m_noPackages = false;
};

}  // namespace KelvaneData
