#include "MarodaKelvane/SnowLayer.h"

#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRendererInterface>
#include <algorithm>
#include <utility>

#include "KelvaneData/Services/SnowField.h"

namespace MarodaKelvane {
namespace {

using KelvaneData::SnowField;

constexpr std::uint32_t Ledge = 0xFF000000;

/// The bitmap pixel as shown: premultiplied, and clear where it is a ledge that does not show.
std::uint32_t Shown(std::uint32_t argb, bool showsLedges) {
    // The ledges that the snow settles on are opaque black in the bitmap; most layouts keep them out of sight.
    if (argb == 0 || (argb == Ledge && !showsLedges))
        return 0;
    const std::uint32_t alpha = argb >> 24;
    const auto channel = [&](int shift) { return ((argb >> shift) & 0xFF) * alpha / 255 << shift; };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}

/// Pixel (x, y) of twice the bitmap's size, as smooth scaling makes it: the four pixels around its centre in the
/// bitmap, weighted 9, 3, 3 and 1 by their nearness. Pixels beyond the edges repeat the edge.
std::uint32_t Doubled(std::span<const std::uint32_t> bitmap, int x, int y) {
    const int left = std::max((x - 1) / 2, 0);
    const int right = std::min((x + 1) / 2, SnowField::Width - 1);
    const int top = std::max((y - 1) / 2, 0);
    const int bottom = std::min((y + 1) / 2, SnowField::Height - 1);
    // Of the two columns, the nearer is the one at x / 2.
    const std::uint32_t leftWeight = x % 2 == 0 ? 1 : 3;
    const std::uint32_t topWeight = y % 2 == 0 ? 1 : 3;
    std::uint32_t redBlue = 0x00080008;  // rounds to nearest
    std::uint32_t alphaGreen = 0x00080008;
    const auto add = [&](int column, int row, std::uint32_t weight) {
        const std::uint32_t pixel = bitmap[row * SnowField::Width + column];
        redBlue += (pixel & 0x00FF00FF) * weight;
        alphaGreen += (pixel >> 8 & 0x00FF00FF) * weight;
    };
    add(left, top, leftWeight * topWeight);
    add(right, top, (4 - leftWeight) * topWeight);
    add(left, bottom, leftWeight * (4 - topWeight));
    add(right, bottom, (4 - leftWeight) * (4 - topWeight));
    return (redBlue >> 4 & 0x00FF00FF) | (alphaGreen >> 4 & 0x00FF00FF) << 8;
}

}  // namespace

SnowLayer::SnowLayer(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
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

void SnowLayer::Premultiply(std::span<const std::uint32_t> bitmap) {
    m_premultiplied.resize(bitmap.size());
    m_drawn.clear();
    for (std::size_t i = 0; i < bitmap.size(); ++i) {
        m_premultiplied[i] = Shown(bitmap[i], m_showsLedges);
        if (m_premultiplied[i] != 0)
            m_drawn.push_back(static_cast<int>(i));
    }
}

QImage& SnowLayer::NextImage(bool software) {
    QImage& image = m_images[m_next];
    std::vector<int>& drawnBefore = m_drawnIn[m_next];
    m_next = 1 - m_next;
    const int scale = software ? 2 : 1;
    if (image.width() != SnowField::Width * scale) {
        image = QImage(SnowField::Width * scale, SnowField::Height * scale,
                       software ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGBA8888_Premultiplied);
        image.fill(0);
        drawnBefore.clear();
    }
    for (const int index : drawnBefore)
        software ? DrawDoubled(image, index, true) : DrawAsIs(image, index, true);
    for (const int index : m_drawn)
        software ? DrawDoubled(image, index, false) : DrawAsIs(image, index, false);
    drawnBefore = m_drawn;
    return image;
}

void SnowLayer::DrawDoubled(QImage& image, int index, bool clear) const {
    auto* shown = reinterpret_cast<std::uint32_t*>(image.bits());
    const int width = image.width();
    const int column = index % SnowField::Width;
    const int row = index / SnowField::Width;
    for (int y = std::max(row * 2 - 1, 0); y <= std::min(row * 2 + 2, image.height() - 1); ++y) {
        for (int x = std::max(column * 2 - 1, 0); x <= std::min(column * 2 + 2, width - 1); ++x)
            shown[y * width + x] = clear ? 0 : Doubled(m_premultiplied, x, y);
    }
}

void SnowLayer::DrawAsIs(QImage& image, int index, bool clear) const {
    const std::uint32_t pixel = clear ? 0 : m_premultiplied[index];
    reinterpret_cast<std::uint32_t*>(image.bits())[index] =
        (pixel & 0xFF00FF00) | (pixel >> 16 & 0xFF) | (pixel & 0xFF) << 16;
}

QSGNode* SnowLayer::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    const std::span<const std::uint32_t> bitmap = m_snow ? m_snow->Bitmap() : std::span<const std::uint32_t>();
    if (bitmap.size() != std::size_t{SnowField::Width} * SnowField::Height) {
        delete old;
        return nullptr;
    }
    Premultiply(bitmap);
    // A graphics device scales the bitmap smoothly for nothing. Drawn on the processor, the smooth scaling of the whole
    // window would cost most of each frame: the snow is doubled here, where there is any, as smooth scaling would.
    const bool software = window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
    auto* node = old ? static_cast<QSGImageNode*>(old) : window()->createImageNode();
    node->setTexture(window()->createTextureFromImage(NextImage(software)));
    node->setOwnsTexture(true);
    node->setFiltering(software ? QSGTexture::Nearest : QSGTexture::Linear);
    node->setRect(boundingRect());
    return node;
}

}  // namespace MarodaKelvane
