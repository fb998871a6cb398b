#include "VTKelvane/Windows.h"

#include <QQmlComponent>
#include <QQuickWindow>
#include <QScreen>

namespace VTKelvane {

std::unique_ptr<QQuickWindow> LoadWindow(QQmlEngine& engine, const QString& document, const QVariantMap& properties) {
    QQmlComponent component(&engine, QUrl("qrc:/qt/qml/" + document + ".qml"));
    std::unique_ptr<QQuickWindow> window(
        component.isReady() ? qobject_cast<QQuickWindow*>(component.createWithInitialProperties(properties)) : nullptr);
    if (!window)
        throw std::runtime_error(
            ("Cannot build the window " + document + ".\n" + component.errorString()).toStdString());
    return window;
}

void ShowFrameless(QQuickWindow& window) {
    const QRect screen = window.screen()->availableGeometry();
    // On a screen smaller than the window, such as a handheld's, the window shrinks to fit and keeps its shape.
    window.resize(window.size().scaled(window.size().boundedTo(screen.size()), Qt::KeepAspectRatio));
    const QSize spare = (screen.size() - window.size()).expandedTo({0, 0});
    window.setFlag(Qt::FramelessWindowHint);
    window.setPosition(screen.x() + spare.width() / 2, screen.y() + spare.height() / 2);
    window.setVisible(true);
}

}  // namespace VTKelvane
