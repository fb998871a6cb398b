#pragma once

#include <QVariantMap>
#include <memory>

class QQmlEngine;
class QQuickWindow;

namespace VTKelvane {

/// Draws the windows with Qt Quick's own software renderer where the computer has no graphics device to draw with,
/// since OpenGL would then be emulated on the processor at several times the cost. Call it before the first window.
/// QT_QUICK_BACKEND and QSG_RHI_BACKEND still choose, when they are set. True when it chose the software renderer,
/// whose fills it then shares among fewer threads.
bool ChooseRenderer();

/// Builds the window that a QML document declares. `document` begins with its module's name and has no extension.
std::unique_ptr<QQuickWindow> LoadWindow(QQmlEngine& engine, const QString& document,
                                         const QVariantMap& properties = {});

/// Shows the window in the middle of its screen, without the system's title bar.
void ShowFrameless(QQuickWindow& window);

}  // namespace VTKelvane
