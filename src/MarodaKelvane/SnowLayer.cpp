#include "MarodaKelvane/SnowLayer.h"

#include <QPainter>

#include "KelvaneData/Services/SnowField.h"

namespace MarodaKelvane {

using KelvaneData::SnowField;

SnowLayer::SnowLayer(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(false);
}

void SnowLayer::SetSnow(KelvaneData::SnowViewModel* snow) {
    if (snow == m_snow)
        return;
    if (m_snow)
        disconnect(m_snow, nullptr, this, nullptr);
    m_snow = snow;
    if (m_snow) {
        connect(m_snow, &KelvaneData::SnowViewModel::bitmapChanged, this, [this] { update(); });
        connect(m_snow, &KelvaneData::SnowViewModel::snowingChanged, this, [this] { update(); });
    }
    update();
    emit snowChanged();
}

void SnowLayer::paint(QPainter* painter) {
    if (!m_snow)
        return;
    const std::span<const std::uint32_t> pixels = m_snow->Bitmap();
    if (pixels.size() != static_cast<std::size_t>(SnowField::Width) * SnowField::Height)
        return;
    const QImage bitmap(reinterpret_cast<const uchar*>(pixels.data()), SnowField::Width, SnowField::Height,
                        QImage::Format_ARGB32);
    painter->drawImage(boundingRect(), bitmap);
}

}  // namespace MarodaKelvane
