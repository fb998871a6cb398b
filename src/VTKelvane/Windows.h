#pragma once

#include <QVariantMap>
#include <memory>

class QQmlEngine;
class QQuickWindow;

namespace VTKelvane {

/// Builds the window that a QML document declares. `document` begins with its module's name and has no extension.
std::unique_ptr<QQuickWindow> LoadWindow(QQmlEngine& engine, const QString& document,
                                         const QVariantMap& properties = {});

/// Shows the window in the middle of its screen, without the system's title bar.
void ShowFrameless(QQuickWindow& window);

}  // namespace VTKelvane
