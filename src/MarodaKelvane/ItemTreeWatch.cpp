/*
 * Reports child changes anywhere in the tree below one QQuickItem through a single treeChanged
 * signal. Each watched item has an entry with its connection and its last known children; a change
 * compares that list with the current one, drops the subtrees that left and watches those that
 * joined.
 */
#include "MarodaKelvane/ItemTreeWatch.h"

#include <QSet>
#include <utility>

namespace MarodaKelvane {

ItemTreeWatch::ItemTreeWatch(QObject* parent) : QObject(parent) {}

ItemTreeWatch::~ItemTreeWatch() {
    UnwatchAll();
}

void ItemTreeWatch::SetItem(QQuickItem* item) {
    if (m_item == item)
        return;
    UnwatchAll();
    m_item = item;
    if (m_item) {
        // A destroyed item lets its children go without a word: the tree goes with it.
        m_itemDestroyed = connect(m_item, &QObject::destroyed, this, &ItemTreeWatch::UnwatchAll);
        Watch(m_item);
    }
    emit itemChanged();
}

void ItemTreeWatch::Watch(QQuickItem* item) {
    // Children that stayed are passed in again after each change; this keeps them at one
    // connection each.
    if (m_watched.contains(item))
        return;
    const QList<QQuickItem*> kids = item->childItems();
    m_watched.insert(
        item, {connect(item, &QQuickItem::childrenChanged, this, [this, item] { OnChildrenChanged(item); }), kids});
    for (QQuickItem* kid : kids)
        Watch(kid);
}

void ItemTreeWatch::Unwatch(QQuickItem* item) {
    const auto watched = m_watched.find(item);
    if (watched == m_watched.end())
        return;
    disconnect(watched->Children);
    const QList<QQuickItem*> kids = std::move(watched->Kids);
    // Erased before the recursion, which removes further entries and could invalidate the
    // iterator.
    m_watched.erase(watched);
    for (QQuickItem* kid : kids)
        Unwatch(kid);
}

// Works from the stored connections alone and dereferences no item, so it can run while the root
// is being destroyed.
void ItemTreeWatch::UnwatchAll() {
    disconnect(m_itemDestroyed);
    for (const Watched& watched : std::as_const(m_watched)) {
        disconnect(watched.Children);
    }
    m_watched.clear();
}

void ItemTreeWatch::OnChildrenChanged(QQuickItem* parent) {
    const auto watched = m_watched.find(parent);
    if (watched == m_watched.end())
        return;
    const QList<QQuickItem*> after = parent->childItems();
    // The new list is stored before Watch inserts entries, which could invalidate the iterator.
    const QList<QQuickItem*> before = std::exchange(watched->Kids, after);
    // A child that moves within the tree leaves its old parent before it joins the new one.
    const QSet<QQuickItem*> staying(after.begin(), after.end());
    for (QQuickItem* kid : before) {
        if (!staying.contains(kid))
            Unwatch(kid);
    }
    for (QQuickItem* kid : after)
        Watch(kid);
    emit treeChanged();
}

}  // namespace MarodaKelvane
