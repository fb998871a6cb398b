/*
 * Fills a rounded rectangle, or the frame left by a smaller one inside it, with a gradient brush.
 * Brush maps the offsets, which may lie outside 0 to 1, onto the range that Qt accepts.
 */
#include "UILibrary/Drawing/Shade.h"

#include <QPainter>
#include <QPainterPath>

namespace UILibrary {

Shade::Shade(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    connect(this, &Shade::changed, this, [this] { update(); });
}

void Shade::paint(QPainter* painter) {
    if (m_colors.isEmpty())
        return;
    QPainterPath shape;
    shape.addRoundedRect(boundingRect(), m_radius, m_radius);
    if (m_thickness > 0) {
        const qreal innerRadius = std::max(m_radius - m_thickness, 0.0);
        // The path fills by the odd-even rule, so the inner rectangle becomes a hole.
        shape.addRoundedRect(boundingRect() - (QMarginsF() + m_thickness), innerRadius, innerRadius);
    }
    painter->fillPath(shape, Brush());
}

qreal Shade::OffsetOf(qsizetype color) const {
    // Three colours without offsets lie at 0, 0.5 and 1. The lower bound of 1 avoids a division by
    // zero for a single colour.
    return m_offsets.value(color,
                           static_cast<qreal>(color) / static_cast<qreal>(std::max<qsizetype>(m_colors.size() - 1, 1)));
}

QBrush Shade::Brush() const {
    // Qt takes stops from 0 to 1 only, so the line is lengthened to reach those outside.
    const qreal first = std::min(OffsetOf(0), 0.0);
    // Only the first and last colours are looked at, so offsets beyond the range have to be at the
    // ends of the list.
    const qreal last = std::max(OffsetOf(m_colors.size() - 1), 1.0);
    const QLineF line(m_start.x() * width(), m_start.y() * height(), m_end.x() * width(), m_end.y() * height());
    QGradient gradient = QLinearGradient(line.pointAt(first), line.pointAt(last));
    if (m_radial) {
        gradient = QRadialGradient(0.5, 0.5, last / 2);
        // In units of the filled shape, a radius of 0.5 touches all four edges, as an ellipse if
        // the item isn't square.
        gradient.setCoordinateMode(QGradient::ObjectMode);
    }
    // With offsets from -0.5 to 1, the colour at 0 gets the stop 0.5 / 1.5, a third of the
    // lengthened line.
    for (qsizetype i = 0; i < m_colors.size(); ++i)
        gradient.setColorAt((OffsetOf(i) - first) / (last - first), m_colors[i].value<QColor>());
    return gradient;
}

}  // namespace UILibrary
