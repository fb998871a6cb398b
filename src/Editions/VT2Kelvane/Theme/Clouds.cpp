#include "Clouds.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <algorithm>
#include <cmath>
#include <iterator>

#include "UILibrary/Drawing/PictureStore.h"

namespace VT2Kelvane {
namespace {

/// The size a picture is shown at as the tiles of a layer: scaled down, in its own proportions, to fit the tile, and
/// never up.
QSize TileSize(QSize picture, QSizeF tile) {
    qreal ratio = 0;
    if (tile.width() > 0 && tile.width() < picture.width())
        ratio = tile.width() / picture.width();
    if (tile.height() > 0 && tile.height() < picture.height()) {
        const qreal byHeight = tile.height() / picture.height();
        ratio = ratio == 0 ? byHeight : std::min(ratio, byHeight);
    }
    return ratio > 0 ? QSize(qRound(picture.width() * ratio), qRound(picture.height() * ratio)) : picture;
}

/// Where the tiles of a layer begin in an item of `size`. The tiles lie in a rectangle that starts a whole tile
/// before the layer's and reaches a tile past the item, centred in it.
QPointF TilesBegin(const CloudLayer& layer, QSizeF size, QSizeF tileSize) {
    const QRectF tile = layer.Tile();
    const qreal x = tile.x() - tile.width() * std::ceil(tile.x() / tile.width());
    const qreal y = tile.y() - tile.height() * std::ceil(tile.y() / tile.height()) - layer.Rise();
    const qreal width = size.width() - x + tile.width();
    const qreal height = size.height() - y + tile.height() + layer.Rise();
    return {x + (width - tileSize.width()) / 2, y + (height - tileSize.height()) / 2};
}

/// Whether the item lies on whole pixels of its window and shows `pixels` of them. Its picture is copied there as it
/// is: smooth filtering would change no pixel, but the software renderer's painter would take its slower path, spread
/// over threads at about twice the work, in every frame.
bool OnOwnPixels(const QQuickItem& item, QSize pixels) {
    bool mapped = false;
    const QTransform toScene = item.itemTransform(nullptr, &mapped);
    if (!item.window() || !mapped || toScene.type() > QTransform::TxScale)
        return false;
    const qreal ratio = item.window()->effectiveDevicePixelRatio();
    const QRectF shown = toScene.mapRect(item.boundingRect());
    const auto same = [](qreal a, qreal b) { return std::abs(a - b) < 1.0 / 64; };
    return same(shown.x() * ratio, std::round(shown.x() * ratio)) &&
           same(shown.y() * ratio, std::round(shown.y() * ratio)) && same(shown.width() * ratio, pixels.width()) &&
           same(shown.height() * ratio, pixels.height());
}

/// `value` modulo `period`, never negative.
qreal Wrapped(qreal value, qreal period) {
    const qreal rest = std::fmod(value, period);
    return rest < 0 ? rest + period : rest;
}

}  // namespace

Clouds::Clouds(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    connect(this, &Clouds::sourceChanged, this, &Clouds::Load);
    connect(this, &Clouds::visibleChanged, this, &Clouds::Load);
    connect(this, &Clouds::widthChanged, this, &Clouds::Redraw);
    connect(this, &Clouds::heightChanged, this, &Clouds::Redraw);
    // The window's size scales the item's pixels.
    connect(this, &QQuickItem::windowChanged, this, [this](QQuickWindow* window) {
        for (const auto& connection : m_windowSize)
            disconnect(connection);
        m_windowSize.clear();
        if (window) {
            m_windowSize.push_back(connect(window, &QWindow::widthChanged, this, &QQuickItem::update));
            m_windowSize.push_back(connect(window, &QWindow::heightChanged, this, &QQuickItem::update));
        }
    });
    connect(&m_decoding, &QFutureWatcher<QImage>::finished, this, [this] {
        m_picture = m_decoding.result();
        m_tiles.clear();
        Redraw();
    });
}

QQmlListProperty<CloudLayer> Clouds::Layers() {
    const auto append = [](QQmlListProperty<CloudLayer>* list, CloudLayer* layer) {
        auto* clouds = static_cast<Clouds*>(list->object);
        // A layer's animations run while the clouds show.
        layer->setParent(clouds);
        connect(layer, &CloudLayer::changed, clouds, &Clouds::Redraw);
        clouds->m_layers.push_back(layer);
        clouds->Redraw();
    };
    const auto count = [](QQmlListProperty<CloudLayer>* list) {
        return static_cast<qsizetype>(static_cast<Clouds*>(list->object)->m_layers.size());
    };
    const auto at = [](QQmlListProperty<CloudLayer>* list, qsizetype index) {
        return static_cast<Clouds*>(list->object)->m_layers.at(static_cast<std::size_t>(index));
    };
    return {this, nullptr, append, count, at, nullptr};
}

void Clouds::Load() {
    const QString path = UILibrary::PictureStore::PathOf(m_source, this);
    if (!isVisible() || path == m_decoded)
        return;
    m_decoded = path;
    m_picture = {};
    m_tiles.clear();
    if (!path.isEmpty())
        m_decoding.setFuture(UILibrary::PictureStore::Decode(path));
    Redraw();
}

void Clouds::Redraw() {
    m_redrawn = false;
    update();
}

QImage Clouds::Drawn(QSize pixels) const {
    QImage drawn(pixels, QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    QPainter painter(&drawn);
    // At the item's own size the tiles are copied one by one, on the painter's fast path, where a tiled fill would
    // take the slower one. Scaled, they are filled smoothly, so that no seam shows between them.
    const bool ownPixels = QSizeF(pixels) == size();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, !ownPixels);
    painter.scale(pixels.width() / width(), pixels.height() / height());
    for (const CloudLayer* layer : m_layers) {
        if (layer->Opacity() <= 0 || layer->Tile().isEmpty())
            continue;
        const QSize tileSize = TileSize(m_picture.size(), layer->Tile().size());
        auto tile = std::ranges::find(m_tiles, tileSize, &QPixmap::size);
        if (tile == m_tiles.end()) {
            m_tiles.push_back(
                QPixmap::fromImage(m_picture.scaled(tileSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
            tile = std::prev(m_tiles.end());
        }
        const QPointF begin = TilesBegin(*layer, size(), tileSize);
        const QPointF offset(Wrapped(-begin.x(), tileSize.width()), Wrapped(-begin.y(), tileSize.height()));
        painter.setOpacity(layer->Opacity());
        if (!ownPixels) {
            painter.drawTiledPixmap(boundingRect(), *tile, offset);
            continue;
        }
        const QPoint first = (-offset).toPoint();
        for (int y = first.y(); y < pixels.height(); y += tileSize.height())
            for (int x = first.x(); x < pixels.width(); x += tileSize.width())
                painter.drawPixmap(x, y, *tile);
    }
    return drawn;
}

QSGNode* Clouds::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    // In the window's pixels, as the tiles would be drawn.
    const QSize pixels = mapRectToScene(boundingRect()).size().toSize() * window()->effectiveDevicePixelRatio();
    if (m_picture.isNull() || pixels.isEmpty()) {
        delete old;
        return nullptr;
    }
    auto* node = old ? static_cast<QSGImageNode*>(old) : window()->createImageNode();
    if (!m_redrawn || m_drawnAt != pixels || !old) {
        m_redrawn = true;
        m_drawnAt = pixels;
        node->setTexture(window()->createTextureFromImage(Drawn(pixels)));
        node->setOwnsTexture(true);
    }
    node->setFiltering(OnOwnPixels(*this, pixels) ? QSGTexture::Nearest : QSGTexture::Linear);
    node->setRect(boundingRect());
    return node;
}

}  // namespace VT2Kelvane
