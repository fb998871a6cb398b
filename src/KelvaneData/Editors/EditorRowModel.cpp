/*
 * Presents an editor's rows to the views as a searchable list and carries typed text back into
 * them. m_rows owns the rows, while m_shownRows points to those that match the search, in the same
 * order. Typed text waits in m_typing until FinishTyping applies it, and its row number counts
 * within the current search result, so it must be settled before that list changes.
 */
#include "KelvaneData/Editors/EditorRowModel.h"

#include <QLocale>
#include <utility>

#include "KelvaneData/QtText.h"
#include "KelvaneDataCore/Foundation/Text.h"

namespace KelvaneData {
namespace {

QString NameWithLeader(const EditorRow& row) {
    static const QString leader = QString("  .").repeated(80);
    return ToQString(row.Name) + leader;
}

// Names are compared from three characters on, and the dots of the leader are part of what is
// searched.
bool Matches(const EditorRow& row, const QString& search) {
    if (search.size() < 3)
        return search.size() != 1;
    return NameWithLeader(row).contains(search, Qt::CaseInsensitive);
}

/// A point always works, since the fields show one; the user's own way of writing numbers does too.
std::optional<double> ParseTyped(const QString& text) {
    if (const auto number = KelvaneDataCore::TryParseNumber<double>(text.toStdString()))
        return number;
    // Under a German locale "1,5" is read here as 1.5. Text that neither way can read gives
    // nothing.
    bool isNumber = false;
    const double number = QLocale().toDouble(text, &isNumber);
    return isNumber ? std::optional(number) : std::nullopt;
}

}  // namespace

void EditorRowModel::SetRows(EditorRows rows, std::vector<std::size_t> shownColumns) {
    // Dropped and not applied: Search would otherwise finish it with the new columns on a row of
    // the old list.
    m_typing.reset();
    rows.swap(m_rows);  // the old rows stay alive until the views have let go of them
    m_shownColumns = std::move(shownColumns);
    Search({});
}

void EditorRowModel::Search(const QString& text) {
    // Must come before the reset, while the pending row number still fits m_shownRows.
    FinishTyping();
    beginResetModel();
    m_shownRows.clear();
    for (const auto& row : m_rows) {
        if (Matches(*row, text))
            m_shownRows.push_back(row.get());
    }
    endResetModel();
}

void EditorRowModel::Type(int row, int column, const QString& text) {
    // Going to another cell applies the previous one. Further typing in the same cell only
    // replaces the text, so a half-typed number is not judged.
    if (m_typing && (m_typing->Row != row || m_typing->Column != column))
        FinishTyping();
    if (hasIndex(row, 0) && column >= 0 && column < std::ssize(m_shownColumns))
        m_typing = {row, column, text};
}

void EditorRowModel::FinishTyping() {
    // Emptied before the signal below, so a view that calls back finds nothing pending.
    const std::optional<Typing> typing = std::exchange(m_typing, std::nullopt);
    if (!typing)
        return;
    if (const auto number = ParseTyped(typing->Text))
        m_shownRows[typing->Row]->Set(m_shownColumns[typing->Column], *number);
    // Sent even when the text was refused, so that the view returns to the stored value: "abc"
    // vanishes, and 2.6 in an Int32 column turns into 3.
    emit dataChanged(index(typing->Row), index(typing->Row), {Values});
}

void EditorRowModel::MarkSaved() {
    // Rows hidden by the search are marked as well; the signal covers just the shown ones and
    // needs at least one to form a valid range.
    for (const auto& row : m_rows)
        row->MarkSaved();
    if (!m_shownRows.empty())
        emit dataChanged(index(0), index(rowCount() - 1), {Edited});
}

int EditorRowModel::rowCount(const QModelIndex& parent) const {
    // A flat list: an item has no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : static_cast<int>(m_shownRows.size());
}

QVariant EditorRowModel::data(const QModelIndex& index, int role) const {
    if (!hasIndex(index.row(), 0))
        return {};
    const EditorRow& row = *m_shownRows[index.row()];
    if (role == Name)
        return NameWithLeader(row);
    if (role == Edited)
        return row.Edited();
    if (role != Values)
        return {};
    QStringList texts;
    // The order of the shown columns, which is also how Type counts its column.
    for (const std::size_t column : m_shownColumns)
        texts += ToQString(row.Text(column));
    return texts;
}

QHash<int, QByteArray> EditorRowModel::roleNames() const {
    return {{Name, "name"}, {Edited, "edited"}, {Values, "values"}};
}

}  // namespace KelvaneData
