#pragma once

#include <QObject>

class QQuickItem;
class QQuickWindow;

namespace MarodaKelvane {

/// Tells when the keyboard is to go back to the window's own keys: when the pointer is pressed anywhere outside the
/// text field that has the focus, and when the item that has the focus is no longer shown. A field that keeps the
/// keys after the player has moved on would take the shortcuts as typing, and a hidden one would take every key
/// unseen.
class KeyboardHome : public QObject {
    Q_OBJECT

public:
    explicit KeyboardHome(QQuickWindow& window);

signals:
    void keysReturned();
    /// The focus or what shows of it has changed: it is looked at once the events in hand have been handled.
    void focusMoved();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Follow(QQuickItem* focused);
    void ReturnUnlessShown();
    /// A pop-up, such as a field's edit menu or a picker, is open over the window: its presses are its own.
    bool PopupOpen() const;

    QQuickWindow& m_window;
    QMetaObject::Connection m_visibility;
};

}  // namespace MarodaKelvane
