#include "VTKelvane/SelectKV.h"

#include <QIcon>
#include <QQmlFile>
#include <QQuickWindow>

#include "KelvaneDataCore/Foundation/Logging.h"
#include "MarodaKelvane/KelvaneWindowBase.h"
#include "VTKelvane/InstanceLock.h"
#include "VTKelvane/Windows.h"

namespace VTKelvane::SelectKV {

using namespace KelvaneDataCore;

std::unique_ptr<QQuickWindow> Run(QQmlEngine& engine, GameType game) {
    const GameProfile& profile = GameProfile::Of(game);
    const std::string title = "Vantrel " + profile.GameLabel + " Kelvane";
    const std::string module = profile.EditionTag + "Kelvane";

    if (!TakeInstanceLock(module + "Instance")) {
        Logging::Write(title + " is already running. Two instances of same Kelvane can't be launched.");
        return nullptr;
    }
    Logging::Write("Directly launching " + title + "...");
    auto* base = new MarodaKelvane::KelvaneWindowBase(game);
    std::unique_ptr<QQuickWindow> window;
    try {
        window =
            LoadWindow(engine, QString::fromStdString(module + "/MainWindow"), {{"base", QVariant::fromValue(base)}});
    } catch (...) {
        delete base;
        throw;
    }
    base->setParent(window.get());
    // A start that failed while the layout was being built ends here, before the window shows and before the
    // event loop that would have heard the request runs.
    if (base->ExitRequested())
        return nullptr;
    base->Attach(*window);
    if (const QUrl icon = window->property("icon").toUrl(); !icon.isEmpty())
        window->setIcon(QIcon(QQmlFile::urlToLocalFileOrQrc(icon)));
    ShowFrameless(*window);
    return window;
}

}  // namespace VTKelvane::SelectKV
