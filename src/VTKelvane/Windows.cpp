#include "VTKelvane/Windows.h"

#include <QDir>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QScreen>
#include <QThreadPool>
#include <algorithm>

#include <unistd.h>

namespace VTKelvane {
namespace {

/// The threads that share the software renderer's large fills.
constexpr int FillThreads = 2;

/// Whether a render node of the kernel's graphics drivers is there for this user: without one, Mesa draws in software.
bool HasGraphicsDevice() {
    if (qEnvironmentVariableIntValue("LIBGL_ALWAYS_SOFTWARE") != 0)
        return false;
    const QDir devices("/dev/dri");
    for (const QString& node : devices.entryList({"renderD*"}, QDir::System)) {
        if (access(devices.filePath(node).toLocal8Bit().constData(), R_OK | W_OK) == 0)
            return true;
    }
    return false;
}

}  // namespace

bool ChooseRenderer() {
    if (qEnvironmentVariableIsSet("QT_QUICK_BACKEND") || qEnvironmentVariableIsSet("QSG_RHI_BACKEND") ||
        HasGraphicsDevice())
        return false;
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    // Qt's painter splits each tall fill into a dozen pieces for the threads of its global pool. With a thread a core,
    // waking them all costs more than the pieces save: a window with snow falling took half as much again.
    QThreadPool::globalInstance()->setMaxThreadCount(std::min(QThread::idealThreadCount(), FillThreads));
    return true;
}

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
    // Without a window manager nobody else hands the new window the keyboard, and its shortcuts would wait for a click.
    window.requestActivate();
}

}  // namespace VTKelvane
