#pragma once

#include <QQuickPaintedItem>

namespace UILibrary {

/// A rectangle filled or framed with a gradient in any direction.
class Shade : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList colors MEMBER m_colors NOTIFY changed)
    /// Where each colour lies between `start` (0) and `end` (1), or beyond. Without them the colours are spread evenly.
    Q_PROPERTY(QList<qreal> offsets MEMBER m_offsets NOTIFY changed)
    /// As fractions of the item's size; from top to bottom unless set.
    Q_PROPERTY(QPointF start MEMBER m_start NOTIFY changed)
    Q_PROPERTY(QPointF end MEMBER m_end NOTIFY changed)
    /// Runs from the centre (0) to the ellipse that touches the edges (1).
    Q_PROPERTY(bool radial MEMBER m_radial NOTIFY changed)
    /// When set, only a frame of this thickness is drawn.
    Q_PROPERTY(qreal thickness MEMBER m_thickness NOTIFY changed)
    Q_PROPERTY(qreal radius MEMBER m_radius NOTIFY changed)

public:
    explicit Shade(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;

signals:
    void changed();

private:
    qreal OffsetOf(qsizetype color) const;
    QBrush Brush() const;

    QVariantList m_colors;
    QList<qreal> m_offsets;
    QPointF m_start{0.5, 0};
    QPointF m_end{0.5, 1};
    bool m_radial = false;
    qreal m_thickness = 0;
    qreal m_radius = 0;
};

}  // namespace UILibrary
