/*
 * Turns the package set into rows for the list and picks one of three views: packages in conflict,
 * search hits, or categories that fold. ShowNewPackages has to run when the set is replaced, since
 * it fills the search texts by package ID and the members by category position, and the views
 * index both without a check. UpdateList rebuilds the rows from these, while UpdateStates only
 * refreshes the states of rows already there. The open panel decides whether search and categories
 * list script packages or the others, and each panel keeps its own search text.
 */
#include "KelvaneData/Workflow/PackageList.h"

#include "KelvaneData/Localisation/Languages.h"
#include "KelvaneData/Settings/SettingsValues.h"
#include "KelvaneData/Workflow/PanelState.h"
#include "KelvaneDataCore/Foundation/Logging.h"
#include "KelvaneDataCore/Foundation/Text.h"
#include "KelvaneDataCore/Packages/PackageSet.h"

using namespace KelvaneDataCore;

namespace KelvaneData {
namespace {

// Counts what was typed, a "*" included, so "ab*" already searches while "ab" does not.
constexpr qsizetype ShortestSearch = 3;

// A plain cast: the two enumerations have to keep their values in step, or rows show the wrong
// state.
ListButton::State RowState(const Package& package) {
    return static_cast<ListButton::State>(package.State);
}

ListButton PackageRow(const Package& package, const QString& suffix = {}) {
    return {ToQString(package.Name) + suffix, QString::number(package.ID), RowState(package)};
}

ListButton HeaderRow(const Category& category, std::size_t position) {
    return {.ButtonContent = ToQString(category.Name),
            .ButtonID = PackageList::CategoryPrefix.toString() + QString::number(position),
            .ButtonStyle = ListButton::Style::ListButtonHeader,
            .ButtonIsCollapsed = category.IsCollapsed};
}

QString DebugSuffix(const Package& package) {
    return QString(package.DefaultInclude ? " - DEFAULT" : "") + (package.OnlyOne.empty() ? "" : " - ONLYONE");
}

}  // namespace

// Package IDs are also indexes into Packages. A row ID that is no plain number gives null, as does
// one past the end: with 5 packages, "4" is found and "5" is not.
const Package* PackageList::FindPackage(const QString& rowId) const {
    bool isNumber = false;
    const std::size_t id = rowId.toUInt(&isNumber);
    return isNumber && id < m_packages.Packages.size() ? &m_packages.Packages[id] : nullptr;
}

void PackageList::ShowNewPackages() {
    m_searchTexts.clear();
    m_members.assign(m_categories.size(), {});
    for (const Package& package : m_packages.Packages) {
        // Appended in the order of the set, so that SearchRows finds the texts at the package's
        // ID.
        m_searchTexts.push_back({ToLower(package.Name), ToLower(package.Description)});
        // The loop goes on after a match: a package that fits one category by ID and another by
        // name is listed under both.
        for (std::size_t position = 0; position < m_categories.size(); ++position) {
            if (package.Category == m_categories[position].ID || package.OwnCategory == m_categories[position].Name)
                m_members[position].push_back(package.ID);
        }
    }
    m_noPackages = m_packages.Packages.empty();
    emit changed();
    UpdateList();
    ShowConflictingPackages();
}

void PackageList::ShowNewSelection() {
    UpdateList();
    ShowConflictingPackages();
    emit selectionReplaced();
}

void PackageList::UpdateList() {
    Logging::Write("Updating list of packages...");
    if (m_conflictsOnly)
        m_model.SetRows(ConflictRows());
    else
        m_model.SetRows(SearchText().size() < ShortestSearch ? CategoryRows() : SearchRows());
    emit changed();
    Logging::Write("Updating list of packages completed.");
}

QString PackageList::EmptyText() const {
    if (m_model.rowCount() > 0)
        return {};
    if (m_panels.ScriptsPanelOpen()) {
        // Tells a search without hits from a set without any script packages, where the text names
        // the packages folder instead.
        const bool anyScripts = std::ranges::any_of(
            m_packages.Packages, [&](const Package& package) { return BelongsToOpenPanel(package); });
        if (anyScripts)
            return Languages::GetString(TextId::ScriptsNoMatch, {{"search", SearchText()}});
        return Languages::GetString(TextId::ScriptsNone, {{"folder", ToQString(m_packagesFolder)}});
    }
    if (m_noPackages || m_conflictsOnly || SearchText().size() < ShortestSearch)
        return {};
    return Languages::GetString(TextId::PackagesNoMatch, {{"search", SearchText()}});
}

void PackageList::UpdateStates() {
    // Header rows have no package and are passed over; no row is added or removed here.
    for (int row = 0; row < m_model.rowCount(); ++row) {
        if (const Package* package = FindPackage(m_model.Rows()[row].ButtonID))
            m_model.SetState(row, RowState(*package));
    }
}

void PackageList::ShowConflictingPackages() {
    // In the conflicts view the button has to stay, since it is the way back.
    if (m_panels.ScriptsPanelOpen() || m_conflictsOnly)
        return;
    m_conflicting = !m_packages.PackagesVerified;
    emit changed();
    Logging::Write(m_conflicting ? "Button for packages conflict is visible."
                                 : "Button for packages conflict is hidden.");
}

void PackageList::ListItemCategory(std::size_t position) {
    if (position >= m_categories.size())
        return;
    m_categories[position].IsCollapsed = !m_categories[position].IsCollapsed;
    UpdateList();
}

void PackageList::ToggleConflictsOnly() {
    if (m_panels.ScriptsPanelOpen())
        return;
    m_conflictsOnly = !m_conflictsOnly;
    UpdateList();
    // While the view was open, ShowConflictingPackages left the button alone, so conflicts solved
    // meanwhile hide it only now.
    if (!m_conflictsOnly && m_packages.PackagesVerified) {
        m_conflicting = false;
        emit changed();
    }
    Logging::Write(m_conflictsOnly ? "Packages in conflict are shown." : "Packages in conflict are hidden.");
}

void PackageList::SearchPackages(const QString& text) {
    const bool filters = text.size() >= ShortestSearch;
    QString& searchText = SearchText();
    // Short text leaves the list alone, except on the step back: "abc" cut to "ab" is stored and
    // brings the categories back, while "a" and "ab" typed into an empty search rebuild nothing.
    const bool deletedBack = text.size() == ShortestSearch - 1 && searchText.size() > text.size();
    if (filters || deletedBack || text.isEmpty()) {
        searchText = text;
        UpdateList();
    }
    if (filters)
        emit searched(text);
}

std::vector<ListButton> PackageList::ConflictRows() const {
    const QString missingMark = " " + Languages::GetString(TextId::RequirementMissingMark);
    std::vector<ListButton> rows;
    for (const Package& package : m_packages.Packages) {
        if (package.IsNamed() && package.State == PackageState::Problem)
            rows.push_back(PackageRow(package, package.ReplaceMissingFile ? missingMark : QString()));
    }
    return rows;
}

std::vector<ListButton> PackageList::CategoryRows() const {
    std::vector<ListButton> rows;
    for (std::size_t position = 0; position < m_members.size(); ++position) {
        const Category& category = m_categories[position];
        bool hasHeader = false;
        for (const int id : m_members[position]) {
            const Package& package = m_packages.Packages[id];
            if (!BelongsToOpenPanel(package))
                continue;
            // The header goes in ahead of the first package of the open panel, so a category with
            // none gets no header, and a collapsed one gets only its header.
            if (!std::exchange(hasHeader, true))
                rows.push_back(HeaderRow(category, position));
            if (!category.IsCollapsed)
                rows.push_back(PackageRow(package, m_settings.Debug ? DebugSuffix(package) : QString()));
        }
    }
    return rows;
}

std::vector<ListButton> PackageList::SearchRows() const {
    const bool wide = SearchText().endsWith('*');
    // "Fog*" becomes "fog" and is looked for in descriptions too. Both marks are removed wherever
    // they stand, so "***" leaves an empty query, which find matches in every text.
    const std::string query = ToLower(QString(SearchText()).remove('*').remove('/').toStdString());
    const auto matches = [&](const std::string& text) { return text.find(query) != std::string::npos; };

    std::vector<ListButton> rows;
    for (const Package& package : m_packages.Packages) {
        const SearchTexts& texts = m_searchTexts[package.ID];
        if (BelongsToOpenPanel(package) && (matches(texts.Name) || (wide && matches(texts.Description))))
            rows.push_back(PackageRow(package));
    }
    return rows;
}

bool PackageList::BelongsToOpenPanel(const Package& package) const {
    // A package without a name belongs to neither panel.
    return package.IsNamed() && package.IsScriptPackage == m_panels.ScriptsPanelOpen();
}

QString& PackageList::SearchText() {
    return m_panelSearches[m_panels.ScriptsPanelOpen() ? 1 : 0];
}

const QString& PackageList::SearchText() const {
    return m_panelSearches[m_panels.ScriptsPanelOpen() ? 1 : 0];
}

}  // namespace KelvaneData
