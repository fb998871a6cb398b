#pragma once

#include <QAbstractListModel>

#include "KelvaneData/Editors/Editor.h"

namespace KelvaneData {

/// The rows of the open editor that match the search. Its roles are `name` (with its dotted leader), `edited` and
/// `values` (a text for each shown column).
class EditorRowModel : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role { Name = Qt::UserRole, Edited, Values };

    using QAbstractListModel::QAbstractListModel;

    void SetRows(EditorRows rows, std::vector<std::size_t> shownColumns);
    /// Whatever the search shows.
    const EditorRows& AllRows() const { return m_rows; }

    /// From three characters on, shows the rows whose name holds the text. One character shows none, two show all.
    Q_INVOKABLE void Search(const QString& text);

    /// Notes what a field holds while the user types in it.
    Q_INVOKABLE void Type(int row, int column, const QString& text);
    /// Takes what was typed last, if it is a number that its column can hold.
    Q_INVOKABLE void FinishTyping();
    /// The rows have been written into the user's package: those that went into it show as edited from now on.
    void MarkSaved();

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    struct Typing {
        int Row;
        int Column;
        QString Text;
    };

    EditorRows m_rows;
    std::vector<EditorRow*> m_shownRows;
    std::vector<std::size_t> m_shownColumns;
    std::optional<Typing> m_typing;
};

}  // namespace KelvaneData
