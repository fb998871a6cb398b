/*
 * Wraps the path in a one-element SVG document and lets Qt's SVG renderer draw it, fitted and
 * centred in the item. The document is built anew at each paint, so a changed property needs no
 * more than an update.
 */
#include "UILibrary/Drawing/Glyph.h"

#include <QPainter>
#include <QSvgRenderer>

namespace UILibrary {

Glyph::Glyph(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    connect(this, &Glyph::changed, this, [this] { update(); });
}

void Glyph::paint(QPainter* painter) {
    if (m_path.isEmpty())
        return;
    QSvgRenderer renderer(Document());
    // The name matches the id that Document gives the path.
    const QRectF area = m_viewBox.isEmpty() ? renderer.boundsOnElement("glyph") : m_viewBox;
    if (area.isEmpty())
        return;
    renderer.setViewBox(area);
    QRectF target({}, area.size().scaled(size(), Qt::KeepAspectRatio));
    target.moveCenter(boundingRect().center());
    // The colour's name in the document is #rrggbb without alpha, so opacity is applied here.
    painter->setOpacity(m_color.alphaF());
    renderer.render(painter, target);
}

QByteArray Glyph::Document() const {
    const QString ink = m_stroke > 0
                            ? QString("fill='none' stroke='%1' stroke-width='%2'").arg(m_color.name()).arg(m_stroke)
                            : QString("fill='%1' fill-rule='evenodd'").arg(m_color.name());
    // Both values go in with one call, so a percent sign in the path is not taken for a
    // placeholder.
    return QString("<svg><path id='glyph' %1 d='%2'/></svg>").arg(ink, m_path).toUtf8();
}

}  // namespace UILibrary
