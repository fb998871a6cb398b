#pragma once

#include <QAbstractListModel>
#include <vector>

namespace KelvaneData {

/// The rows of the option panel. Its roles are `optionName`, `valueName`, `markCount` and `selected`.
class PackageOptionUI : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    static constexpr std::size_t MaxRows = 100;

    enum Role { OptionName = Qt::UserRole, ValueName, MarkCount, Selected };

    struct Row {
        QString OptionName;
        QString ValueName;
        /// The values that have a mark of their own: the first ten, twelve in VTSM and 24 in VT6. A selected value
        /// beyond them lights no mark.
        int MarkCount = 0;
        int Selected = 0;
    };

    const std::vector<Row>& Rows() const { return m_rows; }

    /// Shows the first MaxRows of them.
    void SetRows(std::vector<Row> rows);
    void SetRow(int position, Row row);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    std::vector<Row> m_rows;
};

}  // namespace KelvaneData
