#pragma once

#include <QQuickItem>

namespace UILibrary {

/// Lines its visible children up. Each keeps its `Place.margin`, and its `Place` alignment across the line.
class Stack : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool horizontal MEMBER m_horizontal NOTIFY horizontalChanged)

public:
    explicit Stack(QQuickItem* parent = nullptr);

    Qt::Orientation Axis() const { return m_horizontal ? Qt::Horizontal : Qt::Vertical; }

    /// Asks for the children to be lined up again before the next frame.
    void Arrange();

signals:
    void horizontalChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void updatePolish() override;

private:
    QList<QQuickItem*> ShownChildren() const;

    bool m_horizontal = false;
};

}  // namespace UILibrary
