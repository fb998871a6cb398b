#pragma once

#include <QHash>
#include <QPointer>
#include <QQuickItem>

#include <QtQml/qqmlregistration.h>

namespace MarodaKelvane {

/// Tells when an item comes into the tree under `item` or leaves it, however that happens: created, destroyed (as the
/// rows of a list filled anew are, or a loader's item) or reparented. It listens to each item of the tree, and so costs
/// nothing while the tree stands still.
class ItemTreeWatch : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* item READ Item WRITE SetItem NOTIFY itemChanged)

public:
    explicit ItemTreeWatch(QObject* parent = nullptr);
    ~ItemTreeWatch() override;

    QQuickItem* Item() const { return m_item; }
    void SetItem(QQuickItem* item);

signals:
    void itemChanged();
    /// An item came into the tree or left it.
    void treeChanged();

private:
    struct Watched {
        QMetaObject::Connection Children;
        /// The item's children when it was last looked at, which it may already have let go.
        QList<QQuickItem*> Kids;
    };

    void Watch(QQuickItem* item);
    /// Only the records are read: the item may already be on its way out.
    void Unwatch(QQuickItem* item);
    void UnwatchAll();
    void OnChildrenChanged(QQuickItem* parent);

    QPointer<QQuickItem> m_item;
    QMetaObject::Connection m_itemDestroyed;
    QHash<QQuickItem*, Watched> m_watched;
};

}  // namespace MarodaKelvane
