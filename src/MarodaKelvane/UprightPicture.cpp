/*
 * Paints another item's texture, taken from its texture provider, over this item's rectangle.
 * updatePaintNode builds or refreshes the node when the item is updated, while the node's
 * preprocess picks up new content of the same texture before a frame, without the item taking
 * part.
 */
#include "UprightPicture.h"

#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTextureProvider>

namespace MarodaKelvane {

namespace {

/// Has the picture drawn anew before each frame where its source changed, as the source's own node would.
class PictureNode : public QSGNode {
public:
    explicit PictureNode(QSGImageNode* image) : m_image(image) {
        // Without this flag the renderer would not call preprocess.
        setFlag(UsePreprocess);
        appendChildNode(image);
    }

    QSGImageNode* Image() const { return m_image; }

    void preprocess() override {
        auto* picture = qobject_cast<QSGDynamicTexture*>(m_image->texture());
        // A texture that is not dynamic fails the cast, and one whose content is unchanged returns
        // false: in both cases the node stays as it is.
        if (!picture || !picture->updateTexture())
            return;
        m_image->setSourceRect(QRectF(QPointF(), picture->textureSize()));  // drawn anew at the window's size too
        m_image->markDirty(DirtyMaterial);
    }

private:
    QSGImageNode* m_image;
};

}  // namespace

UprightPicture::UprightPicture(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
}

void UprightPicture::SetSource(QQuickItem* source) {
    if (source == m_source)
        return;
    m_source = source;
    emit sourceChanged();
    update();
}

QSGNode* UprightPicture::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    QSGTextureProvider* provider = m_source && m_source->isTextureProvider() ? m_source->textureProvider() : nullptr;
    QSGTexture* picture = provider ? provider->texture() : nullptr;
    if (!picture) {
        // A node that is not returned has to be deleted here; its image child goes with it.
        delete old;
        return nullptr;
    }
    auto* node = old ? static_cast<PictureNode*>(old) : new PictureNode(window()->createImageNode());
    QSGImageNode* image = node->Image();
    if (image->texture() != picture) {
        image->setTexture(picture);
        // Another texture object reaches the node only through updatePaintNode, so the signal asks
        // for an update. The unique connection keeps repeated swaps from adding further ones.
        connect(provider, &QSGTextureProvider::textureChanged, this, &QQuickItem::update, Qt::UniqueConnection);
    }
    image->setFiltering(QSGTexture::Linear);
    image->setRect(boundingRect());
    image->setSourceRect(QRectF(QPointF(), picture->textureSize()));
    image->markDirty(QSGNode::DirtyMaterial);
    return node;
}

}  // namespace MarodaKelvane
