#include "MarodaKelvane/KeyboardHome.h"

#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>

namespace MarodaKelvane {
namespace {

bool IsTextField(const QQuickItem* item) {
    return item && (item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit"));
}

}  // namespace

KeyboardHome::KeyboardHome(QQuickWindow& window) : QObject(&window), m_window(window) {
    window.installEventFilter(this);
    connect(&window, &QQuickWindow::activeFocusItemChanged, this, [this] { Follow(m_window.activeFocusItem()); });
    // Every look is queued, so that a focus that moves on within one change is judged where it comes to rest.
    connect(this, &KeyboardHome::focusMoved, this, &KeyboardHome::ReturnUnlessShown, Qt::QueuedConnection);
    connect(&window, &QWindow::activeChanged, this, &KeyboardHome::focusMoved);
}

bool KeyboardHome::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        QQuickItem* focused = m_window.activeFocusItem();
        const QPointF point = static_cast<QMouseEvent*>(event)->scenePosition();
        // Before the press is delivered, so that a field it lands on can still take the focus.
        if (IsTextField(focused) && !PopupOpen() && !focused->contains(focused->mapFromScene(point)))
            emit keysReturned();
    }
    return QObject::eventFilter(watched, event);
}

void KeyboardHome::Follow(QQuickItem* focused) {
    disconnect(m_visibility);
    if (focused)
        m_visibility = connect(focused, &QQuickItem::visibleChanged, this, &KeyboardHome::focusMoved);
    emit focusMoved();
}

void KeyboardHome::ReturnUnlessShown() {
    if (!m_window.isActive())
        return;  // the window gives the focus back to where it was once it is active again
    const QQuickItem* focused = m_window.activeFocusItem();
    if (!focused || focused == m_window.contentItem() || !focused->isVisible())
        emit keysReturned();
}

bool KeyboardHome::PopupOpen() const {
    for (const QQuickItem* layer : m_window.contentItem()->childItems()) {
        if (!layer->inherits("QQuickOverlay"))
            continue;
        const QList<QQuickItem*> popups = layer->childItems();
        return std::ranges::any_of(popups, [](const QQuickItem* popup) { return popup->isVisible(); });
    }
    return false;
}

}  // namespace MarodaKelvane
