#pragma once

#include <QPointer>
#include <QQuickItem>

#include <QtQml/qqmlregistration.h>

namespace MarodaKelvane {

class SnowLayer;

/// Draws a part of a still scene live above the scene's picture while it moves in the falling snow, such as a list's
/// row that glows under the pointer: inside the picture, each of its steps would draw the whole picture again, and the
/// window never rests. Meanwhile the part lies in the scene's live place, in a stand-in for its parent of the same
/// place and size that follows the parent as it moves (a list's rows scroll), so that it is laid out as before; then
/// it goes back to its parent, where it stood among its siblings. Nothing else of the scene may lie over it, and what
/// moves in it should step in the snow's frames (see SnowLayer.pace), or each step draws a frame of its own.
class LivePart : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* item READ Item WRITE SetItem NOTIFY changed)
    /// The StillScene that the item is part of.
    Q_PROPERTY(QQuickItem* scene READ Scene WRITE SetScene NOTIFY changed)
    /// What cuts the item off where it ends, as a list does its rows, if anything does.
    Q_PROPERTY(QQuickItem* clip READ Clip WRITE SetClip NOTIFY changed)
    /// Whether the item moves now.
    Q_PROPERTY(bool moving READ IsMoving WRITE SetMoving NOTIFY changed)

public:
    using QObject::QObject;
    ~LivePart() override;

    QQuickItem* Item() const { return m_item; }
    void SetItem(QQuickItem* item);
    QQuickItem* Scene() const { return m_scene; }
    void SetScene(QQuickItem* scene);
    QQuickItem* Clip() const { return m_clip; }
    void SetClip(QQuickItem* clip);
    bool IsMoving() const { return m_moving; }
    void SetMoving(bool moving);

signals:
    void changed();

private:
    SnowLayer* Snow() const;
    /// Takes the item live or back, as it moves in the snow or not.
    void Follow();
    void GoLive(QQuickItem* place);
    void GoBack();
    /// Puts the stand-in where the item's parent is.
    void Place();

    QPointer<QQuickItem> m_item;
    QPointer<QQuickItem> m_scene;
    QPointer<QQuickItem> m_clip;
    bool m_moving = false;
    QPointer<SnowLayer> m_watchedSnow;
    /// While live: the item's own parent, the sibling it stood before, the stand-in for the parent, and the
    /// stand-in's own, which cuts it off where the clip does.
    QPointer<QQuickItem> m_home;
    QPointer<QQuickItem> m_next;
    QPointer<QQuickItem> m_standIn;
    QPointer<QQuickItem> m_frame;
};

}  // namespace MarodaKelvane
