// The yardstick for Kelvane's windows: a Qt Quick window with nothing in it. Usage: EmptyWindow WIDTH HEIGHT
#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char** argv) {
    const QGuiApplication application(argc, argv);
    const QStringList size = QGuiApplication::arguments().mid(1);
    QQmlApplicationEngine engine;
    engine.loadData(QString("import QtQuick\nWindow { visible: true; width: %1; height: %2 }")
                        .arg(size.value(0), size.value(1))
                        .toUtf8());
    return QGuiApplication::exec();
}
