#include "QmlScene.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlExpression>
#include <QTest>

#include <gtest/gtest.h>

#include "UILibrary/Text/Fonts.h"

namespace TestSupport {
namespace {

/// Draws with the poorest backend there is: what shows here shows everywhere.
class SoftwareApplication : public testing::Environment {
    void SetUp() override {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        m_application = std::make_unique<QGuiApplication>(m_count, m_words);
        UILibrary::RegisterFonts();
    }

    void TearDown() override { m_application.reset(); }

    int m_count = 1;
    char* m_words[2] = {program_invocation_name, nullptr};
    std::unique_ptr<QGuiApplication> m_application;
};

const auto* const Application = testing::AddGlobalTestEnvironment(new SoftwareApplication);

}  // namespace

QmlScene::QmlScene(const QString& body, QSize size) {
    m_time.install();
    m_engine.addImportPath("qrc:/qt/qml");
    QObject::connect(&m_engine, &QQmlEngine::warnings, [](const QList<QQmlError>& warnings) {
        ADD_FAILURE() << warnings.first().toString().toStdString();
    });
    QQmlComponent component(&m_engine);
    component.setData(
        ("import QtQuick\nimport QtQuick.Templates as T\nimport StyleBase\nimport UILibrary\nItem {\n" + body + "\n}")
            .toUtf8(),
        QUrl("qrc:/Scene.qml"));
    m_root.reset(qobject_cast<QQuickItem*>(component.create()));
    if (!m_root)
        throw std::runtime_error(component.errorString().toStdString());
    m_root->setSize(size);
    m_root->setParentItem(m_window.contentItem());
    m_window.setColor(Qt::black);
    m_window.resize(size);
    m_window.show();
    m_window.requestActivate();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&m_window));
}

QQuickItem* QmlScene::Item(const QString& objectName) const {
    return m_root->findChild<QQuickItem*>(objectName);
}

QVariant QmlScene::Run(const QString& script) {
    QQmlExpression expression(qmlContext(m_root.get()), m_root.get(), script);
    QVariant result = expression.evaluate();
    EXPECT_FALSE(expression.hasError()) << expression.error().toString().toStdString();
    return result;
}

QRectF QmlScene::GeometryOf(const QString& id) {
    Grab();
    return Run(QString("Qt.rect(%1.x, %1.y, %1.width, %1.height)").arg(id)).toRectF();
}

QImage QmlScene::Grab() {
    return m_window.grabWindow();
}

void QmlScene::Advance(int milliseconds) {
    // Animations join the clock through queued calls, one of which may post the next: a wait of a fixed time misses
    // them on a busy machine, while a few rounds of the events that are due never do.
    for (int round = 0; round < 4; ++round)
        QCoreApplication::processEvents();
    m_time.Now += milliseconds;
    m_time.advance();
}

void QmlScene::ManualTime::start() {
    Now = 0;
    QAnimationDriver::start();
}

}  // namespace TestSupport
