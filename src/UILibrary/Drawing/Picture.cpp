/*
 * Brings a picture from file to screen in three stages. Load finds the size and starts the decode,
 * updatePolish picks the part and place to show and has ShowPart prepare the pixels, and
 * updatePaintNode uploads them. The stages meet in m_shown, m_shownPart and m_shownAt, which
 * polishing writes and the scene graph node reads. A change of source or visibility starts at
 * Load; a change of size or look starts at polishing.
 */
#include "UILibrary/Drawing/Picture.h"

#include <QQuickWindow>
#include <QSGImageNode>

#include "UILibrary/Drawing/Effects.h"
#include "UILibrary/Drawing/PictureStore.h"

namespace UILibrary {
namespace {

/// Pixels kept per unit of the item's size: sharp on a dense screen, yet few enough for plain filtering.
constexpr qreal Density = 2;

QRectF Aligned(const QSizeF& size, const QSizeF& room, Qt::Alignment alignment) {
    const auto share = [alignment](Qt::AlignmentFlag start, Qt::AlignmentFlag end) {
        return alignment.testFlag(start) ? 0.0 : alignment.testFlag(end) ? 1.0 : 0.5;
    };
    // With 40 units to spare, the picture starts at 0, 20 or 40 for left, centre or right.
    const QSizeF spare = room - size;
    return {
        {spare.width() * share(Qt::AlignLeft, Qt::AlignRight), spare.height() * share(Qt::AlignTop, Qt::AlignBottom)},
        size};
}

}  // namespace

Picture::Picture(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
}

void Picture::SetSource(const QUrl& source) {
    if (std::exchange(m_source, source) != source)
        emit sourceChanged();
}

void Picture::componentComplete() {
    QQuickItem::componentComplete();
    // Connected after creation, so that the properties set in the declaration lead to one Load,
    // not one each.
    connect(this, &Picture::sourceChanged, this, &Picture::Load);
    connect(this, &Picture::visibleChanged, this, &Picture::Load);
    connect(this, &Picture::lookChanged, this, &Picture::polish);
    Load();
}

void Picture::Load() {
    const QString path = PictureStore::PathOf(m_source, this);
    // The size is known before the pixels are, so the layout is settled without waiting for the
    // decode.
    m_pixels = path.isEmpty() ? m_image.size() : PictureStore::SizeOf(path);
    m_decoded.reset();
    if (isVisible() && !path.isEmpty())
        m_decoded = PictureStore::Decode(path);
    FollowProportions();
    polish();
}

void Picture::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (now.size() == before.size() || !isComponentComplete())
        return;
    FollowProportions();
    polish();
}

void Picture::FollowProportions() {
    if (m_pixels.isEmpty())
        return;
    const qreal ratio = static_cast<qreal>(m_pixels.width()) / m_pixels.height();
    // A 200 by 100 picture in an item with only a height of 50 set gets an implicit width of 100.
    setImplicitSize(heightValid() ? height() * ratio : m_pixels.width(),
                    widthValid() ? width() / ratio : m_pixels.height());
}

void Picture::updatePolish() {
    if (!isVisible())
        return;
    // result() waits for the decode to finish, so the picture appears in this very frame. A failed
    // decode gives a null image and nothing is shown.
    const QImage picture = m_decoded ? m_decoded->result() : m_image;
    m_shown = {};
    update();
    if (picture.isNull() || size().isEmpty())
        return;

    m_shownAt = boundingRect();
    QRect part = picture.rect();
    if (m_stretch == Uniform)
        m_shownAt = Aligned(QSizeF(picture.size()).scaled(size(), Qt::KeepAspectRatio), size(), m_alignment);
    // Cuts out the largest part with the item's proportions: for a square item and a 400 by 200
    // picture, the middle 200 by 200.
    if (m_stretch == UniformToFill)
        part = Aligned(size().scaled(picture.size(), Qt::KeepAspectRatio), picture.size(), m_alignment).toRect();
    ShowPart(picture, part);
}

void Picture::ShowPart(const QImage& picture, const QRect& part) {
    // With a blur there is one pixel per unit, so the radius means the same in both. The lower
    // bound keeps a very thin item from asking for an empty image.
    const QSize enough = (m_shownAt.size() * (m_blur > 0 ? 1 : Density)).toSize().expandedTo({1, 1});
    // Without a blur, pictures are reduced but not enlarged: in a 100 by 100 item, 400 by 400
    // becomes 200 by 200, while 30 by 30 stays and the filter stretches it.
    const QSize wanted = m_blur > 0 ? enough : part.size().boundedTo(enough);
    if (wanted == part.size() && !m_tint.isValid() && m_mask.isEmpty()) {
        // Shown as decoded: the texture takes the part it needs, and no copy of a large picture is made.
        m_shown = picture;
        m_shownPart = part;
        return;
    }
    QImage shown = part == picture.rect() ? picture : picture.copy(part);
    if (wanted != shown.size())
        shown = shown.scaled(wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (m_tint.isValid())
        shown = Tinted(std::move(shown), m_tint);
    if (!m_mask.isEmpty())
        shown = Masked(std::move(shown), PictureStore::Decode(PictureStore::PathOf(m_mask, this)).result());
    if (const int radius = qRound(m_blur); radius > 0) {
        shown = Blurred(shown, radius);
        // Blurred adds the radius on every side, so the rectangle grows alike and the picture
        // itself keeps its place and scale.
        m_shownAt += QMarginsF() + radius;
    }
    m_shown = std::move(shown);
    m_shownPart = m_shown.rect();
}

QSGNode* Picture::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    if (m_shown.isNull()) {
        delete old;
        return nullptr;
    }
    auto* node = old ? static_cast<QSGImageNode*>(old) : window()->createImageNode();
    // The cache key changes with the image, so moving or resizing the item without new pixels
    // costs no upload. A new node needs its texture in either case.
    if (std::exchange(m_uploaded, m_shown.cacheKey()) != m_shown.cacheKey() || !old) {
        node->setTexture(window()->createTextureFromImage(m_shown));
        // The node then deletes the texture when it is replaced or the node goes.
        node->setOwnsTexture(true);
    }
    node->setFiltering(QSGTexture::Linear);
    node->setSourceRect(m_shownPart);
    node->setRect(m_shownAt);
    return node;
}

}  // namespace UILibrary
