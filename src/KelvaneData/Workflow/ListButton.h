#pragma once

#include <QAbstractListModel>
#include <vector>

namespace KelvaneData {

/// One row of a list: a package, a category's header, a help page, a language, a save.
struct ListButton {
    enum class State { Plain = 0, Completed = 1, Disabled = 2 };
    enum class Style { ListButton, ListButtonHeader };

    QString ButtonContent;
    QString ButtonID;
    State ButtonState = State::Plain;
    Style ButtonStyle = Style::ListButton;
    bool ButtonIsCollapsed = false;
    QString ButtonOtherData;

    bool operator==(const ListButton&) const = default;
};

/// The rows of a list. Its roles are `buttonContent`, `buttonID`, `stlCompleted` and `stlDisabled` (0 or 1),
/// `buttonStyle` ("ListButton" or "ListButtonHeader") and `buttonIsCollapsed`.
class ListButtonModel : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role { ButtonContent = Qt::UserRole, ButtonID, StlCompleted, StlDisabled, ButtonStyle, ButtonIsCollapsed };

    using QAbstractListModel::QAbstractListModel;

    const std::vector<ListButton>& Rows() const { return m_rows; }

    /// Rows that keep their ID at the head or the tail of the list are updated in place, so a view stays where it is.
    void SetRows(std::vector<ListButton> rows);
    void SetState(int row, ListButton::State state);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    std::vector<ListButton> m_rows;
};

}  // namespace KelvaneData
