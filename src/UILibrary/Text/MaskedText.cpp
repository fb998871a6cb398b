/*
 * Draws centred text with an optional shadow and rim, then cuts it with a picture's alpha.
 * Refresh() prepares the implicit size and the mask, and paint() uses them.
 */
#include "UILibrary/Text/MaskedText.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include "UILibrary/Drawing/PictureStore.h"

namespace UILibrary {

MaskedText::MaskedText(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    connect(this, &MaskedText::changed, this, &MaskedText::Refresh);
}

void MaskedText::Refresh() {
    const QSizeF size = QFontMetricsF(m_font).size(0, m_text);
    setImplicitSize(size.width(), size.height());
    // Waits for the decoding to finish, so the mask is ready when the repaint comes.
    m_maskPicture = m_mask.isEmpty() ? QImage() : PictureStore::Decode(PictureStore::PathOf(m_mask, this)).result();
    update();
}

void MaskedText::paint(QPainter* painter) {
    constexpr int Centred = Qt::AlignCenter | int{Qt::TextDontClip};
    painter->setFont(m_font);
    if (!m_shadow.isNull()) {
        painter->setPen(Qt::black);
        painter->drawText(boundingRect().translated(m_shadow), Centred, m_text);
    }
    if (m_rim) {
        // The outline of the glyphs, stroked twice as wide as the rim: the letters cover its inner half.
        const QFontMetricsF metrics(m_font);
        // A path's text starts at its baseline, not in a rectangle: with a height of 40, a line of
        // 20 and an ascent of 16, it lies at 10 + 16 = 26.
        const QPointF baseline((width() - metrics.horizontalAdvance(m_text)) / 2,
                               (height() - metrics.height()) / 2 + metrics.ascent());
        QPainterPath glyphs;
        glyphs.addText(baseline, m_font, m_text);
        painter->strokePath(glyphs, QPen(QColor(0, 0, 0, 0x90), 2));
        painter->fillPath(glyphs, m_color);
    } else {
        painter->setPen(m_color);
        painter->drawText(boundingRect(), Centred, m_text);
    }
    // Has to come last: it scales the alpha of what is already painted, shadow and rim included,
    // by that of the mask.
    painter->setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter->drawImage(boundingRect(), m_maskPicture);
}

}  // namespace UILibrary
