#include "VTKelvane/SelectKV.h"

#include <QQuickWindow>

#include "KelvaneDataCore/Foundation/Logging.h"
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
    std::unique_ptr<QQuickWindow> window = LoadWindow(engine, QString::fromStdString(module + "/MainWindow"));
    ShowFrameless(*window);
    return window;
}

}  // namespace VTKelvane::SelectKV
