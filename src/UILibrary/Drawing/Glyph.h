#pragma once

#include <QQuickPaintedItem>

namespace UILibrary {

/// An SVG path, scaled uniformly into the item and drawn with smooth edges.
class Glyph : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString path MEMBER m_path NOTIFY changed)
    Q_PROPERTY(QColor color MEMBER m_color NOTIFY changed)
    /// When set, the path is not filled but drawn as a line of this thickness, in the path's units.
    Q_PROPERTY(qreal stroke MEMBER m_stroke NOTIFY changed)
    /// The area that is fitted into the item; the path's own bounds unless set.
    Q_PROPERTY(QRectF viewBox MEMBER m_viewBox NOTIFY changed)

public:
    explicit Glyph(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;

signals:
    void changed();

private:
    QByteArray Document() const;

    QString m_path;
    QColor m_color = Qt::white;
    qreal m_stroke = 0;
    QRectF m_viewBox;
};

}  // namespace UILibrary
