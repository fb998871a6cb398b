#pragma once

#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickWindow>
#include <memory>

#include "KelvaneDataCore/Foundation/Arguments.h"
#include "KelvaneDataCore/Game/GameProfile.h"
#include "VTKelvane/EndingSignals.h"

namespace VTKelvane {

class Launcher;

/// The application: it opens the launcher or an edition, and runs until the last window has closed.
class App : public QGuiApplication {
public:
    App(int& argc, char** argv);
    ~App() override;

    /// Opens the first window. False when there is none to open.
    bool OnStartup(const KelvaneDataCore::Arguments& arguments);

    bool notify(QObject* receiver, QEvent* event) override;

private:
    void ShowLauncher(const KelvaneDataCore::Arguments& arguments);
    void OpenFromLauncher(KelvaneDataCore::GameType game);
    /// Closes the windows as their close buttons do.
    void EndOnRequest(int signal);

    /// Ahead of the windows, so that it still hears while they close.
    EndingSignals m_endingSignals;
    bool m_softwareRenderer = false;
    QQmlEngine m_engine;
    std::unique_ptr<Launcher> m_launcher;
    std::unique_ptr<QQuickWindow> m_launcherWindow;
    std::unique_ptr<QQuickWindow> m_editionWindow;
};

}  // namespace VTKelvane
