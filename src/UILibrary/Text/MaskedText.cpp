#include "UILibrary/Text/MaskedText.h"

#include <QFontMetricsF>
#include <QPainter>

#include "UILibrary/Drawing/PictureStore.h"

namespace UILibrary {

MaskedText::MaskedText(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    connect(this, &MaskedText::changed, this, &MaskedText::Refresh);
}

void MaskedText::Refresh() {
    const QSizeF size = QFontMetricsF(m_font).size(0, m_text);
    setImplicitSize(size.width(), size.height());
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
    painter->setPen(m_color);
    painter->drawText(boundingRect(), Centred, m_text);
    painter->setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter->drawImage(boundingRect(), m_maskPicture);
}

}  // namespace UILibrary
