#pragma once

#include <QFuture>
#include <QImage>
#include <QQuickItem>

namespace UILibrary {

/// A picture that can be tinted, masked and blurred. Given only a height or only a width, it keeps its proportions.
/// Its file is decoded in the background, and not before the item is shown.
class Picture : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source MEMBER m_source NOTIFY sourceChanged)
    /// Shown when there is no source.
    Q_PROPERTY(QImage image MEMBER m_image NOTIFY sourceChanged)
    /// A second picture, stretched over the first, which shows only where the mask is opaque.
    Q_PROPERTY(QUrl mask MEMBER m_mask NOTIFY sourceChanged)
    Q_PROPERTY(Stretch stretch MEMBER m_stretch NOTIFY lookChanged)
    /// Where the picture lies when it has other proportions than the item.
    Q_PROPERTY(Qt::Alignment alignment MEMBER m_alignment NOTIFY lookChanged)
    /// When set, only the picture's shape is drawn, in this colour.
    Q_PROPERTY(QColor tint MEMBER m_tint NOTIFY lookChanged)
    /// How far the picture spreads beyond its edges. A tinted, blurred copy behind a picture is its glow.
    Q_PROPERTY(qreal blur MEMBER m_blur NOTIFY lookChanged)

public:
    enum Stretch { Uniform, Fill, UniformToFill };
    Q_ENUM(Stretch)

    explicit Picture(QQuickItem* parent = nullptr);

    void SetSource(const QUrl& source);

signals:
    void sourceChanged();
    void lookChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void updatePolish() override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    void Load();
    void FollowProportions();
    /// Makes `part` of `picture` what is drawn, scaled to the room it is shown in and with the effects applied.
    void ShowPart(const QImage& picture, const QRect& part);

    QUrl m_source;
    QImage m_image;
    QUrl m_mask;
    Stretch m_stretch = Uniform;
    Qt::Alignment m_alignment = Qt::AlignCenter;
    QColor m_tint;
    qreal m_blur = 0;

    QSize m_pixels{0, 0};
    std::optional<QFuture<QImage>> m_decoded;
    QImage m_shown;
    QRect m_shownPart;
    QRectF m_shownAt;
    qint64 m_uploaded = 0;
};

}  // namespace UILibrary
