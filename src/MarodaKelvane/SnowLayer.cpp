#include "MarodaKelvane/SnowLayer.h"

#include <QPainter>
#include <algorithm>
#include <utility>

#include "KelvaneData/Services/SnowField.h"

namespace MarodaKelvane {
namespace {

constexpr std::uint32_t Ledge = 0xFF000000;

}  // namespace

SnowLayer::SnowLayer(QQuickItem* parent) : QQuickPaintedItem(parent) {
    connect(this, &SnowLayer::showsLedgesChanged, this, [this] { update(); });
}

void SnowLayer::SetSnow(KelvaneData::SnowViewModel* snow) {
    if (m_snow == snow)
        return;
    if (m_snow)
        disconnect(m_snow, nullptr, this, nullptr);
    m_snow = snow;
    if (m_snow) {
        m_snow->SetLedgesShown(m_ledgesShown);
        connect(m_snow, &KelvaneData::SnowViewModel::bitmapChanged, this, [this] { update(); });
        connect(m_snow, &KelvaneData::SnowViewModel::snowingChanged, this, [this] { update(); });
    }
    update();
    emit snowChanged();
}

void SnowLayer::SetLedgesShown(bool shown) {
    if (std::exchange(m_ledgesShown, shown) == shown)
        return;
    if (m_snow)
        m_snow->SetLedgesShown(shown);
    emit ledgesShownChanged();
}

void SnowLayer::paint(QPainter* painter) {
    using KelvaneData::SnowField;
    const std::span<const std::uint32_t> pixels = m_snow ? m_snow->Bitmap() : std::span<const std::uint32_t>();
    if (pixels.size() != std::size_t{SnowField::Width} * SnowField::Height)
        return;
    QImage bitmap(SnowField::Width, SnowField::Height, QImage::Format_ARGB32);
    auto* shown = reinterpret_cast<std::uint32_t*>(bitmap.bits());
    // The ledges that the snow settles on are opaque black in the bitmap; most layouts keep them out of sight.
    if (m_showsLedges)
        std::ranges::copy(pixels, shown);
    else
        std::ranges::replace_copy(pixels, shown, Ledge, std::uint32_t{0});
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(boundingRect(), bitmap);
}

}  // namespace MarodaKelvane
