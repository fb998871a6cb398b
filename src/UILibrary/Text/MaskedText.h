#pragma once

#include <QFont>
#include <QImage>
#include <QQuickPaintedItem>

namespace UILibrary {

/// A centred title that shows only where a picture stretched over it is opaque, like worn print.
class MaskedText : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text MEMBER m_text NOTIFY changed)
    Q_PROPERTY(QFont font MEMBER m_font NOTIFY changed)
    Q_PROPERTY(QColor color MEMBER m_color NOTIFY changed)
    Q_PROPERTY(QUrl mask MEMBER m_mask NOTIFY changed)
    /// The offset of a black copy behind the text.
    Q_PROPERTY(QPointF shadow MEMBER m_shadow NOTIFY changed)
    /// A thin dark edge around the glyphs, even on every side.
    Q_PROPERTY(bool rim MEMBER m_rim NOTIFY changed)

public:
    explicit MaskedText(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;

signals:
    void changed();

private:
    void Refresh();

    QString m_text;
    QFont m_font;
    QColor m_color = Qt::white;
    QUrl m_mask;
    QPointF m_shadow;
    bool m_rim = false;
    QImage m_maskPicture;
};

}  // namespace UILibrary
