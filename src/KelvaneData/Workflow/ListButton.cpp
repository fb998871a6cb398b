/*
 * Holds the rows of a list for Qt views and reports changes as narrowly as it can. SetRows
 * compares old and new rows by ID and replaces just the stretch between the common head and tail.
 * SetState changes one row, and data derives the values of the roles from the stored row.
 */
#include "KelvaneData/Workflow/ListButton.h"

#include <algorithm>

namespace KelvaneData {

void ListButtonModel::SetRows(std::vector<ListButton> rows) {
    const auto sameId = [](const ListButton& a, const ListButton& b) { return a.ButtonID == b.ButtonID; };
    const auto [oldFirst, newFirst] = std::mismatch(m_rows.begin(), m_rows.end(), rows.begin(), rows.end(), sameId);
    // The backward search stops where the head ended, so no row counts for both ends. From A B C D
    // to A X D the head is A and the tail D: rows 1 to 2 are removed and X is inserted at 1.
    const auto [oldLast, newLast] = std::mismatch(m_rows.rbegin(), std::reverse_iterator(oldFirst), rows.rbegin(),
                                                  std::reverse_iterator(newFirst), sameId);
    const auto head = static_cast<int>(oldFirst - m_rows.begin());

    if (const auto removed = static_cast<int>(oldLast.base() - oldFirst)) {
        beginRemoveRows({}, head, head + removed - 1);
        m_rows.erase(oldFirst, oldLast.base());
        endRemoveRows();
    }
    if (const auto added = static_cast<int>(newLast.base() - newFirst)) {
        beginInsertRows({}, head, head + added - 1);
        // The erase made `oldFirst` invalid, so the position is counted anew from `head`;
        // `newFirst` points into `rows` and still holds.
        m_rows.insert(m_rows.begin() + head, newFirst, newLast.base());
        endInsertRows();
    }
    // The IDs agree by now, but a kept row may have new content or state. Lists that differ here
    // have equal length and are not empty, so both indexes exist.
    if (m_rows != rows) {
        m_rows = std::move(rows);
        emit dataChanged(index(0), index(rowCount() - 1));
    }
}

void ListButtonModel::SetState(int row, ListButton::State state) {
    // Setting the present state again emits nothing. Both roles are named because both derive from
    // the state; a row out of range throws from at().
    if (std::exchange(m_rows.at(row).ButtonState, state) != state)
        emit dataChanged(index(row), index(row), {StlCompleted, StlDisabled});
}

int ListButtonModel::rowCount(const QModelIndex& parent) const {
    // Rows have no children, so a valid parent has none to count.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant ListButtonModel::data(const QModelIndex& index, int role) const {
    // Also turns away indexes of another model or past the end, so the row access below needs no
    // test of its own.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const ListButton& row = m_rows[index.row()];
    switch (role) {
        case ButtonContent: return row.ButtonContent;
        case ButtonID: return row.ButtonID;
        case StlCompleted: return row.ButtonState == ListButton::State::Completed ? 1.0 : 0.0;
        case StlDisabled: return row.ButtonState == ListButton::State::Disabled ? 1.0 : 0.0;
        case ButtonStyle: return row.ButtonStyle == ListButton::Style::ListButton ? "ListButton" : "ListButtonHeader";
        case ButtonIsCollapsed: return row.ButtonIsCollapsed;
        default: return {};
    }
}

QHash<int, QByteArray> ListButtonModel::roleNames() const {
    // These names replace the base class's, so a view can use just these six; ButtonOtherData has
    // no role and is reached through Rows().
    return {{ButtonContent, "buttonContent"}, {ButtonID, "buttonID"},       {StlCompleted, "stlCompleted"},
            {StlDisabled, "stlDisabled"},     {ButtonStyle, "buttonStyle"}, {ButtonIsCollapsed, "buttonIsCollapsed"}};
}

}  // namespace KelvaneData
