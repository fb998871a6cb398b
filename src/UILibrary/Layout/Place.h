#pragma once

#include <QMarginsF>
#include <QQuickItem>
#include <optional>

namespace UILibrary {

/// Attached to an item, places it inside its parent by alignment and margin.
///
/// An axis that names no alignment stretches, unless the item has a size of its own on that axis: then it is centred
/// in what the margins leave, so a one-sided margin moves it by half.
class Place : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Place is only available as an attached property.")
    QML_ATTACHED(UILibrary::Place)
    Q_PROPERTY(Alignment h MEMBER m_h NOTIFY changed)
    Q_PROPERTY(Alignment v MEMBER m_v NOTIFY changed)
    /// Left, top, right and bottom, or one number for all four.
    Q_PROPERTY(QVariant margin MEMBER m_margin NOTIFY changed)
    /// A whole placement as one value, for geometry kept in tables: any of h, v, margin, width and height.
    Q_PROPERTY(QVariantMap at MEMBER m_at NOTIFY changed)

public:
    enum Alignment { Stretch, Left, Top, Center, Right, Bottom };
    Q_ENUM(Alignment)

    static Place* qmlAttachedProperties(QObject* object);

    /// The item's placement, or null when it states none.
    static Place* Of(const QQuickItem* item);

    QMarginsF Margins() const;

    /// The room that the item asks for, margins included.
    QSizeF DesiredSize() const;

    /// Places the item inside `slot`, given in its parent's coordinates.
    void ArrangeIn(const QRectF& slot);

signals:
    void changed();

private slots:
    void Begin();

private:
    explicit Place(QQuickItem* item);

    void FollowParent();
    void Arrange();
    void ArrangeAxis(Qt::Orientation axis, qreal start, qreal room);
    Alignment AlignmentOn(Qt::Orientation axis) const;
    std::optional<qreal> GivenLength(Qt::Orientation axis) const;
    bool Stretches(Qt::Orientation axis) const;
    qreal DesiredLength(Qt::Orientation axis) const;

    QQuickItem* m_item;
    QPointer<QQuickItem> m_container;
    Alignment m_h = Stretch;
    Alignment m_v = Stretch;
    QVariant m_margin;
    QVariantMap m_at;
    Qt::Orientations m_ownSize;    // the axes on which the item's declaration sets a size
    Qt::Orientations m_sizedHere;  // the axes on which this placement has set one
    bool m_begun = false;
    bool m_arranging = false;
};

}  // namespace UILibrary
