#pragma once

#include <QAnimationDriver>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <memory>

namespace TestSupport {

/// A black window around a few lines of QML, with animation time in the test's hands. A QML warning fails the test.
class QmlScene {
public:
    /// `body` is the inside of an item of the given size that imports QtQuick, UILibrary and StyleBase.
    explicit QmlScene(const QString& body, QSize size = {200, 100});

    QQuickWindow* Window() { return &m_window; }
    QQuickItem* Item(const QString& objectName) const;

    /// Evaluates an expression or statement among the scene's ids.
    QVariant Run(const QString& script);

    QRectF GeometryOf(const QString& id);
    QImage Grab();
    void Advance(int milliseconds);

private:
    struct ManualTime : QAnimationDriver {
        qint64 elapsed() const override { return Now; }
        void start() override;
        qint64 Now = 0;
    };

    ManualTime m_time;
    QQmlEngine m_engine;
    QQuickWindow m_window;
    std::unique_ptr<QQuickItem> m_root;
};

}  // namespace TestSupport
