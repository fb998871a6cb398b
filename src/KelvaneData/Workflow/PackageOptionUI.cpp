/*
 * Hands the option panel's rows to a Qt view: SetRows swaps the whole set inside a model reset,
 * SetRow replaces a single row in place, and the view reads them back by role through data.
 */
#include "KelvaneData/Workflow/PackageOptionUI.h"

namespace KelvaneData {

void PackageOptionUI::SetRows(std::vector<Row> rows) {
    // This can only shorten the list: 130 rows become 100, while 7 stay 7.
    rows.resize(std::min(rows.size(), MaxRows));
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
    emit countChanged();
}

void PackageOptionUI::SetRow(int position, Row row) {
    // A position outside the rows throws here, before dataChanged could name it.
    m_rows.at(position) = std::move(row);
    emit dataChanged(index(position), index(position));
}

int PackageOptionUI::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant PackageOptionUI::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const Row& row = m_rows[index.row()];
    switch (role) {
        case OptionName: return row.OptionName;
        case ValueName: return row.ValueName;
        case MarkCount: return row.MarkCount;
        case Selected: return row.Selected;
        default: return {};
    }
}

QHash<int, QByteArray> PackageOptionUI::roleNames() const {
    return {{OptionName, "optionName"}, {ValueName, "valueName"}, {MarkCount, "markCount"}, {Selected, "selected"}};
}

}  // namespace KelvaneData
