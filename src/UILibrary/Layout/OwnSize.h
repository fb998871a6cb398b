#pragma once

#include <QQuickItem>

namespace UILibrary {

/// The axes on which an item has been given a size, as opposed to following its implicit one.
inline Qt::Orientations AxesWithOwnSize(const QQuickItem& item) {
    // Qt tells this to subclasses only.
    struct Subclass : QQuickItem {
        using QQuickItem::heightValid;
        using QQuickItem::widthValid;
    };
    Qt::Orientations axes;
    axes.setFlag(Qt::Horizontal, (item.*&Subclass::widthValid)());
    axes.setFlag(Qt::Vertical, (item.*&Subclass::heightValid)());
    return axes;
}

}  // namespace UILibrary
