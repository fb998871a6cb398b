/*
 * Computes an item's position, and where needed its size, from the slot it is given. Nothing
 * happens until the item's declaration is complete; Begin() then notes which sizes the item has of
 * its own and starts listening to the item, its parent and the placement's properties. Each change
 * leads to Arrange(), which uses the whole parent as the slot, unless the parent is a Stack: that
 * one asks for DesiredSize() and calls ArrangeIn() with a slot itself.
 */
#include "UILibrary/Layout/Place.h"

#include <QQmlComponent>
#include <QQmlInfo>
#include <QScopedValueRollback>

#include "UILibrary/Layout/OwnSize.h"
#include "UILibrary/Layout/Stack.h"

namespace UILibrary {

Place* Place::qmlAttachedProperties(QObject* object) {
    if (auto* item = qobject_cast<QQuickItem*>(object))
        return new Place(item);
    qmlWarning(object) << "Only an item can be placed.";
    return nullptr;
}

Place* Place::Of(const QQuickItem* item) {
    // False keeps the lookup from creating a placement for an item that has none.
    return qobject_cast<Place*>(qmlAttachedPropertiesObject<Place>(item, false));
}

Place::Place(QQuickItem* item) : QObject(item), m_item(item) {
    // Whether the item has a size of its own is known only once its whole declaration has been read.
    connect(qmlAttachedPropertiesObject<QQmlComponent>(item), SIGNAL(completed()), this, SLOT(Begin()));
}

void Place::Begin() {
    m_begun = true;
    // Must be read before the first arranging: a width set by ArrangeAxis() would look like the
    // item's own from then on.
    m_ownSize = AxesWithOwnSize(*m_item);
    connect(this, &Place::changed, this, &Place::Arrange);
    for (const auto resized : {&QQuickItem::widthChanged, &QQuickItem::heightChanged})
        connect(m_item, resized, this, &Place::Arrange);
    connect(m_item, &QQuickItem::parentChanged, this, &Place::FollowParent);
    FollowParent();
}

void Place::FollowParent() {
    // Without this, the former parent's resizing would still move the item.
    if (m_container)
        m_container->disconnect(this);
    m_container = m_item->parentItem();
    if (!m_container)
        return;
    for (const auto resized : {&QQuickItem::widthChanged, &QQuickItem::heightChanged})
        connect(m_container, resized, this, &Place::Arrange);
    Arrange();
}

void Place::Arrange() {
    if (auto* stack = qobject_cast<Stack*>(m_container))
        stack->Arrange();
    else if (m_container)
        ArrangeIn({{0, 0}, m_container->size()});
}

void Place::ArrangeIn(const QRectF& slot) {
    // Setting the item's size below signals back into Arrange(); the flag ends that recursion. A
    // Stack may also call before Begin(), when the item's own sizes are not known yet.
    if (!m_begun || m_arranging)
        return;
    const QScopedValueRollback guard(m_arranging, true);
    const QRectF room = slot.marginsRemoved(Margins());
    const qreal heightBefore = m_item->height();
    ArrangeAxis(Qt::Horizontal, room.x(), room.width());
    ArrangeAxis(Qt::Vertical, room.y(), room.height());
    if (m_item->height() != heightBefore)  // a picture's width follows its height
        ArrangeAxis(Qt::Horizontal, room.x(), room.width());
}

void Place::ArrangeAxis(Qt::Orientation axis, qreal start, qreal room) {
    const bool horizontal = axis == Qt::Horizontal;
    // Without a length from here, a size set by an earlier pass is reset, so that the item follows
    // its implicit size again.
    const std::optional<qreal> length = Stretches(axis) ? std::max(room, 0.0) : GivenLength(axis);
    if (length)
        horizontal ? m_item->setWidth(*length) : m_item->setHeight(*length);
    else if (m_sizedHere.testFlag(axis))
        horizontal ? m_item->resetWidth() : m_item->resetHeight();
    m_sizedHere.setFlag(axis, length.has_value());

    // With room for 200 and an item of 50, the spare 150 moves it by 150 for Right and by 75 for
    // Center. Stretch gets here with spare room when the item keeps its own size, and is then
    // centred. Rounding keeps the offset whole.
    const qreal spare = room - (horizontal ? m_item->width() : m_item->height());
    const Alignment alignment = AlignmentOn(axis);
    if (alignment == Right || alignment == Bottom)
        start += spare;
    else if (alignment == Center || alignment == Stretch)
        start += std::round(spare / 2);
    horizontal ? m_item->setX(start) : m_item->setY(start);
}

QMarginsF Place::Margins() const {
    // An entry in the `at` map wins over the separate property, here as in AlignmentOn().
    const QVariant margin = m_at.value("margin", m_margin);
    const QVariantList sides = margin.toList();
    if (sides.size() == 4)
        return {sides[0].toReal(), sides[1].toReal(), sides[2].toReal(), sides[3].toReal()};
    return QMarginsF() + margin.toReal();
}

QSizeF Place::DesiredSize() const {
    // ArrangeIn() takes the margins off again: an item of 100 by 20 with margins of 4 asks for 108
    // by 28, and has 100 by 20 left in a slot of that size.
    return QSizeF(DesiredLength(Qt::Horizontal), DesiredLength(Qt::Vertical)).grownBy(Margins());
}

Place::Alignment Place::AlignmentOn(Qt::Orientation axis) const {
    const QVariant alignment = axis == Qt::Horizontal ? m_at.value("h", int{m_h}) : m_at.value("v", int{m_v});
    return static_cast<Alignment>(alignment.toInt());
}

std::optional<qreal> Place::GivenLength(Qt::Orientation axis) const {
    const QVariant length = m_at.value(axis == Qt::Horizontal ? "width" : "height");
    return length.isValid() ? std::optional(length.toReal()) : std::nullopt;
}

bool Place::Stretches(Qt::Orientation axis) const {
    const auto* stack = qobject_cast<Stack*>(m_container);
    // Along a Stack's line the slot's length comes from the item, so stretching to it would be
    // circular.
    return AlignmentOn(axis) == Stretch && !m_ownSize.testFlag(axis) && !GivenLength(axis) &&
           !(stack && stack->Axis() == axis);
}

qreal Place::DesiredLength(Qt::Orientation axis) const {
    const bool horizontal = axis == Qt::Horizontal;
    // A stretched item's current size is just the last slot's, so the implicit size tells what it
    // needs.
    if (Stretches(axis))
        return horizontal ? m_item->implicitWidth() : m_item->implicitHeight();
    return GivenLength(axis).value_or(horizontal ? m_item->width() : m_item->height());
}

}  // namespace UILibrary
