#pragma once

#include <QFutureWatcher>
#include <QImage>
#include <QPixmap>
#include <QQmlListProperty>
#include <QQuickItem>
#include <vector>

#include <QtQml/qqmlregistration.h>

namespace VT2Kelvane {

/// One layer of `Clouds`: the picture repeated in tiles from the top left, in the way a tiled brush repeats it.
class CloudLayer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QRectF tile MEMBER m_tile NOTIFY changed)
    Q_PROPERTY(qreal opacity MEMBER m_opacity NOTIFY changed)
    /// Moves the tiles up by as much, for a layer that drifts.
    Q_PROPERTY(qreal rise MEMBER m_rise NOTIFY changed)

public:
    using QObject::QObject;

    QRectF Tile() const { return m_tile; }
    qreal Opacity() const { return m_opacity; }
    qreal Rise() const { return m_rise; }

signals:
    void changed();

private:
    QRectF m_tile;
    qreal m_opacity = 1;
    qreal m_rise = 0;
};

/// Layers of clouds over the whole item, drawn together into one picture whenever one of them changes: drawn on the
/// processor, each layer would cost a blend over the whole window in every frame, those of the falling snow too. The
/// picture is decoded only once the clouds show, and off the UI thread: they stay hidden behind dialogs that may never
/// open.
class Clouds : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source MEMBER m_source NOTIFY sourceChanged)
    Q_PROPERTY(QQmlListProperty<VT2Kelvane::CloudLayer> layers READ Layers CONSTANT)
    Q_CLASSINFO("DefaultProperty", "layers")

public:
    explicit Clouds(QQuickItem* parent = nullptr);

    QQmlListProperty<CloudLayer> Layers();

signals:
    void sourceChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    void Load();
    void Redraw();
    /// The layers drawn together, `pixels` in size.
    QImage Drawn(QSize pixels) const;

    QUrl m_source;
    std::vector<CloudLayer*> m_layers;
    QFutureWatcher<QImage> m_decoding;
    QString m_decoded;
    QImage m_picture;
    /// The picture at each layer's size of tile, made once.
    mutable std::vector<QPixmap> m_tiles;
    std::vector<QMetaObject::Connection> m_windowSize;
    bool m_redrawn = false;
    QSize m_drawnAt;
};

}  // namespace VT2Kelvane
