#include "VTKelvane/App.h"

#include <QIcon>

#include "KelvaneDataCore/Foundation/Helpers.h"
#include "KelvaneDataCore/Foundation/Logging.h"
#include "MarodaKelvane/KelvaneWindowBase.h"
#include "UILibrary/Text/Fonts.h"
#include "VTKelvane/Launcher/Launcher.h"
#include "VTKelvane/SelectKV.h"
#include "VTKelvane/Windows.h"

namespace VTKelvane {
namespace {

using namespace KelvaneDataCore;

QtMessageHandler g_qtMessages = nullptr;

/// Qt 6.4 stops its animation driver a second time when an animation ends in the frame in which the render thread has
/// stopped it, and says so, though nothing is wrong. Every other message of Qt passes on.
void PassQtMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message == QLatin1String("QUnifiedTimer::stopAnimationDriver: driver is not running"))
        return;
    g_qtMessages(type, context, message);
}

void LogBanner() {
    const std::string rule(65, '*');
    Logging::Write("");
    Logging::Write(rule);
    Logging::Write(Title);
    Logging::Write("  Starting new instance of Kelvane...");
    Logging::Write("  Current version: " + std::string(BuildVersion) + ", Codename: \"" + std::string(Codename) + '"');
    Logging::Write(rule);
}

}  // namespace

App::App(int& argc, char** argv) : QGuiApplication(argc, argv) {
    g_qtMessages = qInstallMessageHandler(PassQtMessages);
    m_softwareRenderer = ChooseRenderer();
    m_engine.addImportPath("qrc:/qt/qml");
    UILibrary::RegisterFonts();
    connect(&m_endingSignals, &EndingSignals::received, this, &App::EndOnRequest);
}

App::~App() = default;

bool App::OnStartup(const Arguments& arguments) {
    LogBanner();
    if (m_softwareRenderer)
        Logging::Write("Drawing with the software renderer of Qt Quick.");
    const auto gameName = arguments["game"];
    if (!gameName) {
        ShowLauncher(arguments);
        return true;
    }
    if (const auto game = GameTypeFromString(*gameName))
        m_editionWindow = SelectKV::Run(m_engine, *game);
    return m_editionWindow != nullptr;
}

bool App::notify(QObject* receiver, QEvent* event) {
    try {
        return QGuiApplication::notify(receiver, event);
    } catch (...) {
        std::terminate();  // the crash path, before the error unwinds through Qt, which is not made for that
    }
}

void App::ShowLauncher(const Arguments& arguments) {
    Logging::Write("Displaying startup window...");
    m_launcher = std::make_unique<Launcher>(Helpers::BaseDir(), arguments);
    // Queued, because opening an edition destroys the tile that asked for it.
    connect(m_launcher.get(), &Launcher::editionChosen, this, &App::OpenFromLauncher, Qt::QueuedConnection);
    m_launcherWindow =
        LoadWindow(m_engine, "VTKelvane/Launcher/StartupWnd", {{"launcher", QVariant::fromValue(m_launcher.get())}});
    m_launcherWindow->setIcon(QIcon(m_launcher->SavesMode() ? ":/assets/vtalt.ico" : ":/assets/vtkv.ico"));
    ShowFrameless(*m_launcherWindow);
}

void App::EndOnRequest(int signal) {
    Logging::Write(std::string("Asked to end by ") + EndingSignals::NameOf(signal) + ".");
    for (QWindow* window : topLevelWindows()) {
        // An edition's window tells the work that it stops what stopped it.
        if (auto* base = qobject_cast<MarodaKelvane::KelvaneWindowBase*>(window->property("base").value<QObject*>()))
            base->CloseFor(EndingSignals::NameOf(signal));
        else
            window->close();
    }
}

void App::OpenFromLauncher(GameType game) {
    if (!m_launcherWindow)
        return;  // a second click, made while the first was being answered
    const std::unique_ptr<QQuickWindow> launcherWindow = std::move(m_launcherWindow);
    m_editionWindow = SelectKV::Run(m_engine, game);
    launcherWindow->close();
}

}  // namespace VTKelvane
