/*
 * Places the visible children one after another in updatePolish(), which Qt runs before a frame.
 * Changes to children or direction merely call polish(), so several of them in one frame cost one
 * pass. Slots come from each child's Place, if it has one; other children keep their size and sit
 * at the slot's top left corner.
 */
#include "UILibrary/Layout/Stack.h"

#include "UILibrary/Layout/Place.h"

namespace UILibrary {
namespace {

QSizeF DesiredSize(const QQuickItem* child) {
    const Place* place = Place::Of(child);
    return place ? place->DesiredSize() : child->size();
}

void ArrangeIn(QQuickItem* child, const QRectF& slot) {
    if (Place* place = Place::Of(child))
        place->ArrangeIn(slot);
    else
        child->setPosition(slot.topLeft());
}

}  // namespace

Stack::Stack(QQuickItem* parent) : QQuickItem(parent) {
    connect(this, &Stack::horizontalChanged, this, &Stack::Arrange);
}

void Stack::Arrange() {
    polish();
}

void Stack::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemChildAddedChange) {
        for (const auto changed : {&QQuickItem::widthChanged, &QQuickItem::heightChanged, &QQuickItem::visibleChanged,
                                   &QQuickItem::implicitWidthChanged, &QQuickItem::implicitHeightChanged})
            connect(data.item, changed, this, &Stack::Arrange);
        Arrange();
    } else if (change == ItemChildRemovedChange) {
        // Otherwise a child that has moved elsewhere would still trigger passes here.
        data.item->disconnect(this);
        Arrange();
    }
}

QList<QQuickItem*> Stack::ShownChildren() const {
    QList<QQuickItem*> children = childItems();
    children.removeIf([](const QQuickItem* child) { return !child->isVisible(); });
    return children;
}

void Stack::updatePolish() {
    qreal along = 0;
    qreal across = 0;
    const QList<QQuickItem*> children = ShownChildren();
    for (const QQuickItem* child : children)
        across = std::max(across, m_horizontal ? DesiredSize(child).height() : DesiredSize(child).width());
    // Set before the children are arranged, because a stack without a size of its own takes its
    // extent across the line from this, and the slots below use it. In a vertical stack, children
    // of 100 by 20 and 60 by 30 give an implicit size of 100 by 50, with the second slot at y =
    // 20.
    m_horizontal ? setImplicitHeight(across) : setImplicitWidth(across);

    for (QQuickItem* child : children) {
        const qreal length = m_horizontal ? DesiredSize(child).width() : DesiredSize(child).height();
        ArrangeIn(child, m_horizontal ? QRectF(along, 0, length, height()) : QRectF(0, along, width(), length));
        along += length;
    }
    m_horizontal ? setImplicitWidth(along) : setImplicitHeight(along);
}

}  // namespace UILibrary
